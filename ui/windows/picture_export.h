#pragma once

#include "geometry/body_picture.h"

#include <QImage>

#include <filesystem>

class QPainter;
class QWidget;

// The picture of the surface in a file, by the file's extension: ".png" the surface's
// pixels exactly as they are shown; ".pdf" and ".svg" the body at its current view as
// vectors (the grid, the axes and the body's segments in their colours). Written whole or
// not at all; throws zl::Error naming the file.
void exportPicture(const std::filesystem::path& file, const QImage& surface, const zl::BodyPicture& body);

// An image in a PNG file, written whole or not at all; throws zl::Error naming the file.
void exportPng(const std::filesystem::path& file, const QImage& image);

// The PNG file the pupil chooses, with ".png" added where it has none, or nothing when the
// dialog was cancelled.
[[nodiscard]] std::filesystem::path choosePngFile(QWidget* parent, const std::filesystem::path& near);

// Draws the body's vectors with `painter`, the surface's pixels mapped onto `target`.
void paintBodyPicture(QPainter& painter, const zl::BodyPicture& body, const QRectF& target);

// The file the pupil chooses to export into, with ".png" added where it has none of the
// three extensions, or nothing when the dialog was cancelled.
[[nodiscard]] std::filesystem::path choosePictureFile(QWidget* parent, const std::filesystem::path& near);
