/*
 * Shows UTF-8 text in the edit or label that a readout value selects, replacing what stood there.
 */
#include "ui/main_readouts.h"

#include "ui_Unit2.h"

void MainReadouts::Show(zl::Readout readout, std::string_view text)
{
    const QString s = QString::fromUtf8(text);
    QLabel* label = nullptr;
    switch (readout) {
    // The edits are finished here and skip the resizing; a case that breaks must set label, which
    // is used below without a null check.
    case zl::Readout::Edit3: m_ui.Edit3->setText(s); return;
    case zl::Readout::Edit2: m_ui.Edit2->setText(s); return;
    case zl::Readout::Label5: label = m_ui.Label5; break;
    case zl::Readout::Label14: label = m_ui.Label14; break;
    case zl::Readout::Label15: label = m_ui.Label15; break;
    case zl::Readout::Label3: label = m_ui.Label3; break;
    case zl::Readout::Label4: label = m_ui.Label4; break;
    case zl::Readout::Label9: label = m_ui.Label9; break;
    case zl::Readout::Label10: label = m_ui.Label10; break;
    case zl::Readout::Label11: label = m_ui.Label11; break;
    }
    label->setText(s);
    label->adjustSize();
}
