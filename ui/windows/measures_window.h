#pragma once

class QPagedPaintDevice;
class QPushButton;

#include "geometry/work_file.h"

#include "geometry/body_measures.h"

#include <QWidget>

#include <memory>

namespace Ui {
class MeasuresWindow;
}

// "Виміри тіла": the volume, the areas, the axial section and the developments of the body
// the pupil drew. Non-modal; it shows the body it was last given and follows the main
// window's commands while it is open. Every figure comes from the geometry.
class MeasuresWindow : public QWidget {
    Q_OBJECT
public:
    explicit MeasuresWindow(QWidget* parent = nullptr);
    ~MeasuresWindow() override;

    // The body of the pupil's work: its profile revolved about the axis of its sweep.
    void showBody(const zl::PupilWork& work);
    // The developments of the body shown, each on a page of its own (the button
    // "Друкувати розгортку…" prints them through the print dialog).
    void printDevelopments(QPagedPaintDevice& pages) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void printDevelopmentsClick();
    void showMeasures(zl::BodyMeasures body);
    void piecesTableSelectionChanged();
    void showPieces(const std::string& decimalSeparator);

    std::unique_ptr<Ui::MeasuresWindow> m_ui;
    zl::BodyMeasures m_body;
    QPushButton* m_printDevelopments = nullptr;
};
