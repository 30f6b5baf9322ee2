#include "ui/windows/main_readouts.h"

#include "ui/windows/main_accessibility.h"
#include "ui_Unit2.h"

void MainReadouts::show(zl::Readout readout, std::string_view text)
{
    const QString s = QString::fromUtf8(text);
    QLabel* label = nullptr;
    switch (readout) {
    // A text field leaves its cursor at the end of a new text and scrolls to it; the
    // fields show the start of what the program writes, as a number is read.
    case zl::Readout::ProfileShape: m_ui.Edit3->setText(s); m_ui.Edit3->home(false); break;
    case zl::Readout::StepAngle: m_ui.Edit2->setText(s); m_ui.Edit2->home(false); break;
    case zl::Readout::PointCount: label = m_ui.Label5; break;
    case zl::Readout::LastPointNumberByY: label = m_ui.Label14; break;
    case zl::Readout::LastPointNumberByZ: label = m_ui.Label15; break;
    case zl::Readout::LastPointY: label = m_ui.Label3; break;
    case zl::Readout::LastPointZ: label = m_ui.Label4; break;
    case zl::Readout::BodyVertexCount: label = m_ui.Label9; break;
    case zl::Readout::CursorY: label = m_ui.Label10; break;
    case zl::Readout::CursorZ: label = m_ui.Label11; break;
    }
    if (label != nullptr) {
        label->setText(s);
        label->adjustSize();
    }
    m_accessibility.readoutShown(readout);
}
