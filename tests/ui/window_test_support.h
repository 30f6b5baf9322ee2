#pragma once

#include "modal_closer.h"
#include "tests/temp_dir.h"

#include <QApplication>
#include <QMessageBox>

#include <filesystem>
#include <string>
#include <vector>

// A message box the test closed, as the pupil would have seen it.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
};

// Accepts every message or error box as soon as it opens and remembers what it showed.
class BoxCloser {
public:
    std::vector<SeenBox> seen;

private:
    ModalCloser<QMessageBox> m_closer{[this](QMessageBox& box) {
        seen.push_back({box.windowTitle(), box.text(), box.icon()});
        box.accept();
    }};
};

// A fresh content directory of the test's own, holding the shipped language file unless
// the test leaves it out; the windows are given its path. Removed with everything in it.
class ContentDirectory : public zl::test::TempDir {
public:
    explicit ContentDirectory(bool withLanguageFile = true) : TempDir("zl_ui")
    {
        if (withLanguageFile) {
            std::filesystem::copy_file(std::filesystem::path(ZL_CONTENT_DIR) / "language.mod",
                                       path() / "language.mod");
        }
    }
};
