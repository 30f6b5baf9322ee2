#pragma once

#include "geometry/body_measures.h"

class QPagedPaintDevice;

// The development of every piece of the body, and of the discs that close it, each on an A4
// page of its own at 1 grid cell = 1 cm (smaller where it does not fit, with its scale),
// with glue tabs and its dimensions: cut out, folded and glued, the pages make a paper
// model of the body.
void paintDevelopments(QPagedPaintDevice& pages, const zl::BodyMeasures& body);
