#pragma once

#include <QWidget>

#include <memory>

namespace Ui { class TForm5; }

// The results window of a test run. It has no handlers of its own: the end of a run fills
// its fields and shows it, and they keep the last results until the next run ends. It
// takes the keyboard focus itself, having no control that could; Escape closes it.
class TForm5 : public QWidget {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
    ~TForm5() override;   // in the .cpp, where Ui::TForm5 is complete

    void setTotalText(const QString& text);
    void setRightText(const QString& text);
    void setWrongText(const QString& text);
    void setGradeText(const QString& text);

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void nameFields();

    std::unique_ptr<Ui::TForm5> m_ui;
};
