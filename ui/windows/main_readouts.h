#pragma once

#include "geometry/readout.h"

namespace Ui {
class TForm2;
}

class MainAccessibility;

// Writes each read-out of the geometry into its control of the main window. Labels size
// themselves to their new text, and the read-out's name for assistive technology follows it.
class MainReadouts : public zl::ReadoutSink {
public:
    MainReadouts(Ui::TForm2& ui, MainAccessibility& accessibility) : m_ui(ui), m_accessibility(accessibility) {}
    void show(zl::Readout readout, std::string_view text) override;

private:
    Ui::TForm2& m_ui;
    MainAccessibility& m_accessibility;
};
