// The test window fed with any test file: the file's texts go through the loader into the
// window's fields and buttons, where Qt lays them out and fits them to their room. A text
// that stalls the layout is a finding (libFuzzer's -timeout), as is any crash.

#include "fuzz_support.h"
#include "quiz/random_source.h"
#include "tests/ui/modal_closer.h"
#include "ui/resources_init.h"
#include "ui/windows/Unit4.h"
#include "ui/windows/Unit5.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

struct Windows {
    Windows() { test.setResultsWindow(results); }
    TForm5 results;
    TForm4 test;
};

zlfuzz::ScratchDir* scratch = nullptr;
Windows* windows = nullptr;

QAbstractButton* button(const char* name)
{
    return windows->test.findChild<QAbstractButton*>(QString::fromLatin1(name));
}

void checkShown(const char* memo)
{
    const QString text =
        windows->test.findChild<QPlainTextEdit*>(QString::fromLatin1(memo))->toPlainText();
    const std::string utf8 = text.toStdString();
    ZL_FUZZ_CHECK(!zlfuzz::hasControlCharacter(utf8));
    ZL_FUZZ_CHECK(text.size() <= 4096);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "quiz_window_fuzz";
    static char* argv[] = {name, nullptr};
    // The application, the directory and the windows live for the whole run, as in the
    // program, where the test window is made once and shown again for every test.
    new QApplication(argc, argv);
    zl::initResources();
    scratch = new zlfuzz::ScratchDir("quiz_window");
    windows = new Windows;
    windows->test.setRandomSource(std::make_unique<zl::SeededRandomSource>(1));
    windows->test.setTestDirectory(scratch->path().string());
    windows->test.setTestNumber(1);
    // A character that Windows-1251 lacks stops the load with an error box, which a pupil
    // would close.
    new ModalCloser<QMessageBox>([](QMessageBox& box) {
        ZL_FUZZ_CHECK(box.icon() == QMessageBox::Critical);
        ZL_FUZZ_CHECK(zlfuzz::isUtf8(box.text().toStdString()));
        box.accept();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zlfuzz::writeFile(scratch->path() / "1.murv", data, size);
    windows->test.show();   // loads the file and puts up the first question
    checkShown("Memo1");
    checkShown("Memo2");
    // Answers every question with the first button until the run ends in the results
    // window; a file without questions leaves the window open with nothing to answer.
    for (int asked = 0; asked < 99 && windows->test.isVisible(); ++asked) {
        if (!button("xpButton6")->isEnabled() && !button("xpButton1")->isEnabled()) break;
        button("xpButton1")->click();
        button("xpButton6")->click();
        checkShown("Memo1");
    }
    windows->test.close();
    windows->results.hide();
    return 0;
}
