// Damaged and hostile content files against the real windows (offscreen): how long the
// command that reads the file takes, and how much the program's peak memory grows.
//   hostile_files <case> <size in MB>
// prints one line: the case, the file's size, the seconds until the command returned or
// its message came up, the peak memory growth in MB, and what the pupil is shown. Each case
// runs in a process of its own, so that one case's peak does not hide another's.

#include "tests/ui/modal_closer.h"
#include "tools/jpeg_encode.h"
#include "ui/picture/jpeg_decoder.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit4.h"
#include "ui/windows/Unit6.h"
#include "ui/application.h"
#include "ui/forms.h"
#include "ui/resources_init.h"
#include "ui/startup.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr long long kMegabyte = 1 << 20;

// The peak resident memory of the process since the last reset, in bytes.
long long peakMemory()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stoll(line.substr(6)) * 1024;
    }
    return 0;
}

// Sets the peak back to what the process holds now (Linux 4.0 and later).
void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Writes `count` copies of `byte` in blocks, never holding the whole run in memory.
void writeRun(std::ofstream& out, char byte, long long count)
{
    const std::string block(kMegabyte, byte);
    for (; count >= kMegabyte; count -= kMegabyte) out.write(block.data(), kMegabyte);
    out.write(block.data(), count);
}

// Writes `count` bytes of `pattern` repeated, in blocks.
void writePattern(std::ofstream& out, const std::string& pattern, long long count)
{
    std::string block;
    while (static_cast<long long>(block.size()) < kMegabyte) block += pattern;
    block.resize(kMegabyte);
    for (; count >= kMegabyte; count -= kMegabyte) out.write(block.data(), kMegabyte);
    out.write(block.data(), count);
}

// A grey picture; passesPerCoefficient -1 is libjpeg's standard progression (6 scans).
QByteArray testPicture(int width, int height, int passesPerCoefficient)
{
    std::vector<unsigned char> grey(std::size_t(width) * std::size_t(height));
    for (std::size_t i = 0; i < grey.size(); ++i) grey[i] = static_cast<unsigned char>((i * 7) ^ (i >> 9));
    zl::JpegOptions options;
    options.progressive = passesPerCoefficient < 0;
    options.passesPerCoefficient = std::max(passesPerCoefficient, 0);
    return zl::encodeJpegSamples(grey.data(), width, height, zl::JpegSamples::Grey, options);
}

// A colour picture of smooth bands with a fine texture; CMYK values are given as stored,
// inverted the way Photoshop writes them. `fine` adds noise that costs the encoder bytes.
QByteArray colourPicture(int width, int height, zl::JpegSamples kind, bool fine)
{
    const int channels = kind == zl::JpegSamples::Cmyk ? 4 : 3;
    std::vector<unsigned char> samples(std::size_t(width) * std::size_t(height) * std::size_t(channels));
    std::size_t i = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned noise = fine ? ((unsigned(x) * 2654435761u) ^ (unsigned(y) * 40503u)) >> 27 : 0;
            for (int c = 0; c < channels; ++c) {
                samples[i++] = static_cast<unsigned char>((x / 31 + y / 47 + c * 64) + noise);
            }
        }
    }
    zl::JpegOptions options;
    options.progressive = true;
    options.fullColour = true;
    return zl::encodeJpegSamples(samples.data(), width, height, kind, options);
}

void writePicture(const QByteArray& picture)
{
    QFile f(QStringLiteral("cil.jpg"));
    f.open(QIODevice::WriteOnly);
    f.write(picture);
}

// The widest square the decoder accepts.
int largestSquareSide()
{
    int side = 1;
    while (static_cast<long long>(side + 1) * (side + 1) <= zl::kMaxJpegPixels && side + 1 <= zl::kMaxJpegSide) ++side;
    return side;
}

struct Case {
    // Writes the damaged file into the working directory.
    std::function<void(long long bytes)> write;
    // The menu command that reads it.
    const char* command;
    // How often the command runs: a page opened again decodes while the first is shown.
    int times = 1;
};

const std::map<std::string, Case>& cases()
{
    static const std::map<std::string, Case> all = {
        {"test_nul", {[](long long n) { std::ofstream f("1.murv", std::ios::binary); writeRun(f, '\0', n); }, "N16"}},
        {"test_question_0x01",
         {[](long long n) {
              std::ofstream f("1.murv", std::ios::binary);
              f << "Topic\r\n";
              writeRun(f, '\x01', n);
              f << "\r\nRight\r\nWrong\r\nWrong\r\nWrong\r\nWrong\r\n";
          },
          "N16"}},
        {"test_answer_x",
         {[](long long n) {
              std::ofstream f("1.murv", std::ios::binary);
              f << "Topic\r\nQuestion?\r\n";
              writeRun(f, 'x', n);
              f << "\r\nWrong\r\nWrong\r\nWrong\r\nWrong\r\n";
          },
          "N16"}},
        {"test_utf8_question",
         {[](long long n) {
              // Saved by an editor in UTF-8: every letter is decoded on the way in.
              std::ofstream f("1.murv", std::ios::binary);
              f << "\xEF\xBB\xBF\xD0\xA2\xD0\xB5\xD0\xBC\xD0\xB0\r\n";
              writePattern(f, "\xD1\x8F", n);
              f << "\r\nRight\r\nWrong\r\nWrong\r\nWrong\r\nWrong\r\n";
          },
          "N16"}},
        {"language_row",
         {[](long long n) {
              std::ofstream f("language.mod", std::ios::binary);
              f << "Rus\r\n";
              writeRun(f, '\x01', n);
              f << "\r\n";
              for (int row = 2; row <= 25; ++row) f << "row " << row << "\r\n";
          },
          "N6"}},
        {"language_no_line_end",
         {[](long long n) { std::ofstream f("language.mod", std::ios::binary); f << "Rus"; writeRun(f, 'x', n); }, "N6"}},
        {"picture_sparse_tail",
         {[](long long n) {
              const QByteArray picture = testPicture(620, 900, 0);
              QFile f(QStringLiteral("cil.jpg"));
              f.open(QIODevice::WriteOnly);
              f.write(picture);
              f.resize(n);
          },
          "N19"}},
        {"picture_zeros",
         {[](long long n) { QFile f(QStringLiteral("cil.jpg")); f.open(QIODevice::WriteOnly); f.resize(n); }, "N19"}},
        {"picture_128_scans_64mp",
         {[](long long) {
              QFile f(QStringLiteral("cil.jpg"));
              f.open(QIODevice::WriteOnly);
              f.write(testPicture(8000, 8000, 2));
          },
          "N19"}},
        {"picture_6_scans_64mp",
         {[](long long) {
              QFile f(QStringLiteral("cil.jpg"));
              f.open(QIODevice::WriteOnly);
              f.write(testPicture(8000, 8000, -1));
          },
          "N19"}},
        {"picture_64_scans_64mp",
         {[](long long) {
              QFile f(QStringLiteral("cil.jpg"));
              f.open(QIODevice::WriteOnly);
              f.write(testPicture(8000, 8000, 1));
          },
          "N19"}},
        // Pictures within the file size limit whose decoding costs the most memory: every
        // progressive scan is kept as coefficients until the last one has been read.
        {"picture_cmyk_8000",
         {[](long long) { writePicture(colourPicture(8000, 8000, zl::JpegSamples::Cmyk, false)); }, "N19"}},
        {"picture_cmyk_8000_twice",
         {[](long long) { writePicture(colourPicture(8000, 8000, zl::JpegSamples::Cmyk, false)); }, "N19", 2}},
        {"picture_444_8000",
         {[](long long) { writePicture(colourPicture(8000, 8000, zl::JpegSamples::Rgb, true)); }, "N19"}},
        {"picture_444_8000_twice",
         {[](long long) { writePicture(colourPicture(8000, 8000, zl::JpegSamples::Rgb, true)); }, "N19", 2}},
        {"picture_cmyk_largest",
         {[](long long) {
              const int side = largestSquareSide();
              writePicture(colourPicture(side, side, zl::JpegSamples::Cmyk, true));
          },
          "N19"}},
        {"picture_cmyk_largest_twice",
         {[](long long) {
              const int side = largestSquareSide();
              writePicture(colourPicture(side, side, zl::JpegSamples::Cmyk, true));
          },
          "N19", 2}},
    };
    return all;
}

// What the command left for the pupil to see, in a few words.
std::string shown(const std::string& box)
{
    if (!box.empty()) return "box: " + box.substr(0, 70);
    if (Form4->isVisible()) {
        const auto topic = Form4->findChild<QPlainTextEdit*>(QStringLiteral("Memo2"))->toPlainText();
        const auto question = Form4->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
        return "test window: topic " + std::to_string(topic.size()) + " chars, question "
               + std::to_string(question.size()) + " chars";
    }
    if (Form6->isVisible()) {
        const auto* image = Form6->findChild<QLabel*>(QStringLiteral("Image1"));
        return "textbook: picture " + std::to_string(image->width()) + " x " + std::to_string(image->height());
    }
    const auto* label = Form2->findChild<QLabel*>(QStringLiteral("Label19"));
    return "main window: Label19 " + std::to_string(label->text().size()) + " chars";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || cases().count(argv[1]) == 0) {
        std::fprintf(stderr, "usage: hostile_files <case> <size in MB>; cases:");
        for (const auto& [name, c] : cases()) std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    const std::string name = argv[1];
    const long long bytes = std::stoll(argv[2]) * kMegabyte;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    zl::Application app(argc, argv);
    zl::initResources();

    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    QFile::copy(QStringLiteral(ZL_CONTENT_DIR "/language.mod"), QStringLiteral("language.mod"));
    const auto windows = zl::createWindows();
    Form1->hide();
    Form2->show();
    cases().at(name).write(bytes);
    const qint64 size = QFileInfo(name.rfind("language", 0) == 0 ? QStringLiteral("language.mod")
                                  : name.rfind("test", 0) == 0   ? QStringLiteral("1.murv")
                                                                 : QStringLiteral("cil.jpg"))
                            .size();

    // A message or error box stops the command until the pupil closes it: the time counts
    // until it comes up.
    QElapsedTimer clock;
    double seconds = -1;
    std::string box;
    const ModalCloser<QMessageBox> closer(
        [&](QMessageBox& b) {
            if (seconds < 0) seconds = double(clock.nsecsElapsed()) / 1e9;
            box = b.text().toStdString();
            b.accept();
        },
        std::chrono::milliseconds(1));

    QApplication::processEvents();
    resetPeakMemory();
    const long long before = peakMemory();
    clock.start();
    for (int i = 0; i < cases().at(name).times; ++i) {
        Form2->findChild<QAction*>(QString::fromLatin1(cases().at(name).command))->trigger();
        QApplication::processEvents();
    }
    if (seconds < 0) seconds = double(clock.nsecsElapsed()) / 1e9;
    const long long growth = peakMemory() - before;

    std::printf("%-24s %8.1f MB %8.3f s %8.1f MB  %s\n", name.c_str(), double(size) / kMegabyte,
                seconds, double(growth) / kMegabyte, shown(box).c_str());
    return 0;
}
