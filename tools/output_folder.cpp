/*
 * Turns a failed step of a picture generator into one stderr line and an exit code, 2 for a wrong
 * call and EXIT_FAILURE for a failed write, so callers of these helpers have no result to check.
 */
#include "tools/output_folder.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace zl {

QDir outputFolderOrExit(int argc, char** argv, const char* folderName)
{
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s %s\n", argv[0], folderName);
        std::exit(2);
    }
    return QDir(QString::fromLocal8Bit(argv[1]));
}

void exitCannotWrite(const QString& path)
{
    std::fprintf(stderr, "Cannot write %s\n", qPrintable(path));
    std::exit(EXIT_FAILURE);
}

void writeFileOrExit(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // QFile buffers what it is given, so a full disk may show only at flush(). The || order stops
    // write and flush from running on a file that did not open.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()
        || !file.flush()) {
        std::fprintf(stderr, "Cannot write %s: %s\n", qPrintable(path),
                     qPrintable(file.errorString()));
        std::exit(EXIT_FAILURE);
    }
}

void savePngOrExit(const QImage& picture, const QString& path)
{
    if (!picture.save(path, "PNG")) exitCannotWrite(path);
}

} // namespace zl
