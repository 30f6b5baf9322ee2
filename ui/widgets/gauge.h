#pragma once

#include <QColor>
#include <QWidget>

// A horizontal progress bar filling from the left, with the percentage in its middle.
// Any progress given to it is clamped into its range. A screen reader finds it as a progress
// bar with its value.
class Gauge : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int value READ progress WRITE setProgress)
public:
    explicit Gauge(QWidget* parent = nullptr);

    [[nodiscard]] int progress() const { return m_progress; }
    void setProgress(int value);
    [[nodiscard]] int minValue() const { return m_min; }
    [[nodiscard]] int maxValue() const { return m_max; }
    [[nodiscard]] int percentDone() const;
    // The percentage as the gauge shows it in its middle, "35%".
    [[nodiscard]] static QString percentText(int percent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_min = 0;
    int m_max = 100;
    int m_progress = 0;
    QColor m_foreColour{0, 0, 255};
    QColor m_backColour{255, 255, 255};
};
