#pragma once

#include "lang/language_file.h"
#include "ui/word_catalogue.h"

#include <array>

class QWidget;

// A row of a language section and the control of the main window that shows it, by the
// control's name (a menu's name is also its action's). Row 21 is no caption: it is the
// prefix of the missing-file message (zl::kMissingFilePrefixRow).
struct CaptionRow {
    int row;
    const char* control;
};

inline constexpr std::array<CaptionRow, 24> kCaptionRows{{
    {1, "N1"},          {2, "N2"},          {3, "N3"},       {4, "N5"},       {5, "N6"},
    {6, "N7"},          {7, "N8"},          {8, "N4"},       {9, "N9"},       {10, "xpButton10"},
    {11, "xpButton11"}, {12, "Label19"},    {13, "Label17"}, {14, "Label16"}, {15, "Label8"},
    {16, "Label18"},    {17, "N15"},        {18, "N16"},     {19, "N21"},     {20, "N31"},
    {22, "N17"},        {23, "N19"},        {24, "N18"},     {25, "N20"},
}};

// The main window's translatable captions: each row read goes to its control of
// kCaptionRows. The program's own words follow the section as soon as it is found, so
// that they change exactly when the captions begin to: a file or a section that is missing
// leaves both as they were.
class MainCaptions : public zl::LanguageTarget {
public:
    explicit MainCaptions(QWidget& window) : m_window(window) {}
    void sectionFound(std::string_view LanguageCode) override;
    void applyRow(int row, std::string_view text) override;
    void showMessage(std::string_view text) override;
    void sectionMissing(std::string_view LanguageCode) override;

private:
    QWidget& m_window;
    zl::WordCatalogue m_ownWords;
};
