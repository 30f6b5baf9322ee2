#pragma once

#include "lang/language_file.h"

namespace Ui {
class TForm2;
}

// The main window's translatable captions, in the order of the rows of a language
// section.
class MainCaptions : public zl::LanguageTarget {
public:
    explicit MainCaptions(Ui::TForm2& ui) : m_ui(ui) {}
    void applyRow(int row, std::string_view text) override;
    void showMessage(std::string_view text) override;

private:
    Ui::TForm2& m_ui;
};
