#pragma once

#include "geometry/readout.h"

namespace Ui {
class TForm2;
}

// Writes each read-out of the geometry into its control of the main window. Labels size
// themselves to their new text.
class MainReadouts : public zl::ReadoutSink {
public:
    explicit MainReadouts(Ui::TForm2& ui) : m_ui(ui) {}
    void show(zl::Readout readout, std::string_view text) override;

private:
    Ui::TForm2& m_ui;
};
