#pragma once

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QString>

namespace zl {

// What the generators share about the folder they write into. Each takes that folder as its
// only argument; whatever it cannot write ends it with a message and exit code 1, so a
// half-written folder is never taken for a finished one.

// The folder named on the command line. With any other number of arguments it prints
// "Usage: <program> <folderName>" and ends the program with exit code 2. A generator that
// starts a QGuiApplication calls this after it, which has taken Qt's own arguments away.
[[nodiscard]] QDir outputFolderOrExit(int argc, char** argv,
                                      const char* folderName = "<output folder>");

// Prints "Cannot write <path>" and ends the program with exit code 1.
[[noreturn]] void exitCannotWrite(const QString& path);

// Writes the bytes, replacing the file; the message also says why the system refused.
void writeFileOrExit(const QString& path, const QByteArray& bytes);

// Saves the picture as PNG, replacing the file.
void savePngOrExit(const QImage& picture, const QString& path);

} // namespace zl
