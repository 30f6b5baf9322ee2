#include "tools/jpeg_encode.h"

#include <algorithm>
#include <cstdio> // jpeglib.h uses FILE and size_t without declaring them
#include <initializer_list>
#include <vector>

#include <jpeglib.h>

namespace zl {

QByteArray encodeJpegSamples(const unsigned char* samples, int width, int height,
                             JpegSamples kind, const JpegOptions& options)
{
    // The generators are run by hand; libjpeg's default error handler, which prints the
    // message and ends the program, is what they need.
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);

    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&cinfo, &out, &outSize);

    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    switch (kind) {
    case JpegSamples::Grey:
        cinfo.input_components = 1;
        cinfo.in_color_space = JCS_GRAYSCALE;
        break;
    case JpegSamples::Rgb:
        cinfo.input_components = 3;
        cinfo.in_color_space = JCS_RGB;
        break;
    case JpegSamples::Cmyk:
        cinfo.input_components = 4;
        cinfo.in_color_space = JCS_CMYK;
        break;
    }
    jpeg_set_defaults(&cinfo); // picks YCbCr for RGB, CMYK with the Adobe marker for CMYK
    jpeg_set_quality(&cinfo, options.quality, TRUE);
    cinfo.optimize_coding = TRUE;
    if (options.fullColour) {
        for (int c = 0; c < cinfo.num_components; ++c) {
            cinfo.comp_info[c].h_samp_factor = 1;
            cinfo.comp_info[c].v_samp_factor = 1;
        }
    }
    if (options.progressive) {
        jpeg_simple_progression(&cinfo);
    }
    std::vector<jpeg_scan_info> scans;
    if (options.passesPerCoefficient > 0) {
        const int passes = options.passesPerCoefficient;
        const auto add = [&](std::initializer_list<int> components, int ss, int se, int ah, int al) {
            jpeg_scan_info scan{};
            scan.comps_in_scan = int(components.size());
            int i = 0;
            for (int c : components) scan.component_index[i++] = c;
            scan.Ss = ss;
            scan.Se = se;
            scan.Ah = ah;
            scan.Al = al;
            scans.push_back(scan);
        };
        // DC of all components together, then each AC coefficient of each component alone;
        // a second pass refines the bit that the first left out.
        for (int pass = 0; pass < passes; ++pass) {
            const int ah = pass == 0 ? 0 : passes - pass;
            const int al = passes - pass - 1;
            if (cinfo.num_components == 1) add({0}, 0, 0, ah, al);
            else if (cinfo.num_components == 3) add({0, 1, 2}, 0, 0, ah, al);
            else add({0, 1, 2, 3}, 0, 0, ah, al);
            for (int k = 1; k < DCTSIZE2; ++k) {
                for (int c = 0; c < cinfo.num_components; ++c) add({c}, k, k, ah, al);
            }
        }
        cinfo.scan_info = scans.data();
        cinfo.num_scans = int(scans.size());
    }

    jpeg_start_compress(&cinfo, TRUE);
    // A segment's length field counts itself: 65535 - 2 bytes of text at most.
    constexpr qsizetype kSegmentBytes = 65533;
    for (qsizetype at = 0; at < options.comment.size();) {
        qsizetype n = std::min(kSegmentBytes, options.comment.size() - at);
        // Back off to the start of a character: a UTF-8 continuation byte is 10xxxxxx.
        while (at + n < options.comment.size() && n > 1
               && (static_cast<unsigned char>(options.comment[at + n]) & 0xC0) == 0x80) {
            --n;
        }
        jpeg_write_marker(&cinfo, JPEG_COM,
                          reinterpret_cast<const JOCTET*>(options.comment.constData() + at),
                          static_cast<unsigned int>(n));
        at += n;
    }
    const auto rowBytes = static_cast<size_t>(width) * size_t(cinfo.input_components);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<unsigned char*>(samples + cinfo.next_scanline * rowBytes);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);

    QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(outSize));
    std::free(out); // jpeg_mem_dest allocates with malloc
    return bytes;
}

QByteArray encodeJpeg(const QImage& image, const JpegOptions& options)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    // Format_RGB888 rows are padded to four bytes; the encoder wants them packed.
    QByteArray packed;
    packed.reserve(qsizetype(rgb.width()) * rgb.height() * 3);
    for (int y = 0; y < rgb.height(); ++y) {
        packed.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
    }
    return encodeJpegSamples(reinterpret_cast<const unsigned char*>(packed.constData()),
                             rgb.width(), rgb.height(), JpegSamples::Rgb, options);
}

} // namespace zl
