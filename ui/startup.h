#pragma once

#include "ui/forms.h"

#include <filesystem>
#include <memory>

class MeasuresWindow;

namespace zl {

// The program's six windows, made once at start-up and destroyed at the end in reverse.
struct Windows {
    Windows();
    ~Windows();
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm2> form2;
    std::unique_ptr<TForm6> form6;
    std::unique_ptr<TForm3> form3;
    std::unique_ptr<TForm4> form4;
    std::unique_ptr<TForm5> form5;
    // Ours beside the six; a child of the main window, so it goes first.
    std::unique_ptr<MeasuresWindow> measures;
};

// Makes the windows in the fixed order Form1, Form2, Form6, Form3, Form4, Form5. The
// splash window is shown as soon as it exists and painted once the window system has put it
// on the screen, before the others are made; they stay hidden.
// The windows read the shipped content (the language file, the tests and the textbook's
// pictures) from `contentDirectory`; an empty one is the working directory.
std::unique_ptr<Windows> createWindows(const std::filesystem::path& contentDirectory = {});

} // namespace zl
