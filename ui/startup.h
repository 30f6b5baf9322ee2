#pragma once

#include "ui/forms.h"

#include <QObject>

#include <filesystem>
#include <memory>

class MeasuresWindow;

namespace zl {

// The program's windows and its run from the splash to the end, made once at start-up by
// createWindows. Each window has one owner: the splash, the main window and the test window
// are held here; the windows that belong to the main window (the textbook, About, results and
// measures windows here, see setOwner, and the solid view, which it makes itself) are its Qt
// children, which it destroys with itself, and are named here only. Destroyed in the reverse
// of the order below: the test window, the main window with the windows it owns, the splash.
class Windows : public QObject {
    Q_OBJECT
public:
    Windows();
    ~Windows() override;
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm2> form2;
    TForm6* form6 = nullptr;   // owned by form2
    TForm3* form3 = nullptr;   // owned by form2
    std::unique_ptr<TForm4> form4;
    TForm5* form5 = nullptr;   // owned by form2
    MeasuresWindow* measures = nullptr;   // ours beside the six; owned by form2

signals:
    // The run is over: the splash window was closed before it handed over, or the main
    // window was closed (and the splash with it). The program ends here.
    void programEnded();
};

// Makes the windows in the fixed order Form1, Form2, Form6, Form3, Form4, Form5. The
// splash window is shown as soon as it exists and painted once the window system has put it
// on the screen, before the others are made; they stay hidden. The run is wired: when the
// splash hands over, the main window shows maximised on its work area; when the main window
// closes, the splash closes; when the splash closes, programEnded is raised.
// The windows read the shipped content (the language file, the tests and the textbook's
// pictures) from `contentDirectory`; an empty one is the working directory.
std::unique_ptr<Windows> createWindows(const std::filesystem::path& contentDirectory = {});

} // namespace zl
