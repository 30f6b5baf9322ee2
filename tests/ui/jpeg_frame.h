#pragma once

#include <QByteArray>

#include <gtest/gtest.h>

namespace zl::test {

// Offset of the frame header (SOF0 baseline, SOF2 progressive), found by walking the marker
// segments from the start marker; -1 if there is none.
inline qsizetype frameHeaderOffset(const QByteArray& jpeg)
{
    qsizetype at = 2;
    while (at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xFF) {
        const uchar marker = uchar(jpeg[at + 1]);
        if (marker == 0xC0 || marker == 0xC2) {
            return at;
        }
        at += 2 + (uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]));
    }
    return -1;
}

// The same file with another size in its frame header; the scan data stays as it was.
inline QByteArray withFrameSize(QByteArray jpeg, int width, int height)
{
    const qsizetype sof = frameHeaderOffset(jpeg);
    EXPECT_GE(sof, 0);
    jpeg[sof + 5] = char(height >> 8);
    jpeg[sof + 6] = char(height & 0xFF);
    jpeg[sof + 7] = char(width >> 8);
    jpeg[sof + 8] = char(width & 0xFF);
    return jpeg;
}

} // namespace zl::test
