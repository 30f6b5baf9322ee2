#pragma once

#include "geometry/body_measures.h"

#include <QWidget>

// The axial section of the body to scale, with the axis of the sweep: the half-section and
// its mirror image in the axis. For OX, the flat ring the profile sweeps.
class SectionPicture : public QWidget {
    Q_OBJECT
public:
    explicit SectionPicture(QWidget* parent = nullptr);
    void setBody(const zl::BodyMeasures& body);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    zl::BodyMeasures m_body;
};
