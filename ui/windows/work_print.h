#pragma once

#include "geometry/body_measures.h"
#include "geometry/body_picture.h"
#include "geometry/work_file.h"

#include <QImage>

class QPagedPaintDevice;

// One A4 page of the pupil's work, for the printer or a PDF: the body's picture (beside it
// the solid, where one is given), the profile's points and the measures of the body.
void paintWorkPage(QPagedPaintDevice& page, const zl::BodyPicture& picture, const zl::PupilWork& work,
                   const zl::BodyMeasures& measures, const QImage& solid = {});
