#pragma once

#include "geometry/work_file.h"

#include <QWidget>

#include <filesystem>

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QVariantAnimation;
class SolidPicture;

// "Тіло в об'ємі": the body of the pupil's work as a lit solid that turns under the hand.
// The slider sweeps it from 0° to 360° (the play button in about three seconds), "Розріз"
// cuts the front half away, "Диски" shows it as n discs beside its volume. Non-modal; the
// main window gives it the work whenever the work changes.
class SolidWindow : public QWidget {
    Q_OBJECT
public:
    explicit SolidWindow(QWidget* parent = nullptr);

    void showWork(const zl::PupilWork& work);
    [[nodiscard]] const zl::PupilWork& work() const { return m_work; }
    // The view as it is shown.
    [[nodiscard]] QImage picture() const;
    // The view in a PNG file; throws zl::Error naming the file.
    void savePicture(const std::filesystem::path& file) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void showPlayCaption();
    void optionsChanged();
    void playClick();
    void saveClick();

    zl::PupilWork m_work;
    SolidPicture* m_picture = nullptr;
    QLabel* m_angleTitle = nullptr;
    QSlider* m_sweepAngle = nullptr;
    QLabel* m_sweepAngleValue = nullptr;
    QPushButton* m_play = nullptr;
    QCheckBox* m_cut = nullptr;
    QCheckBox* m_discs = nullptr;
    QSpinBox* m_discCount = nullptr;
    QLabel* m_discSum = nullptr;
    QPushButton* m_save = nullptr;
    QVariantAnimation* m_sweeping = nullptr;
};
