/*
 * Puts the translated captions of a language section on the main window's widgets, one row per
 * call. A row number selects one action, button or label; the other two pointers stay null, and
 * that decides which setter runs at the end.
 */
#include "ui/main_captions.h"

#include "ui/message_box.h"
#include "ui_Unit2.h"

void MainCaptions::applyRow(int row, std::string_view text)
{
    const QString s = QString::fromUtf8(text);
    // Rows 1..25 of a section; row 21 is the message prefix and never reaches here.
    QAction* action = nullptr;
    QAbstractButton* button = nullptr;
    QLabel* label = nullptr;
    switch (row) {
    // A menu's title is the text of its menuAction, so menus and plain items share one path.
    case 1: action = m_ui.N1->menuAction(); break;
    case 2: action = m_ui.N2; break;
    case 3: action = m_ui.N3->menuAction(); break;
    case 4: action = m_ui.N5->menuAction(); break;
    case 5: action = m_ui.N6; break;
    case 6: action = m_ui.N7; break;
    case 7: action = m_ui.N8; break;
    case 8: action = m_ui.N4->menuAction(); break;
    case 9: action = m_ui.N9; break;
    case 10: button = m_ui.xpButton10; break;
    case 11: button = m_ui.xpButton11; break;
    case 12: label = m_ui.Label19; break;
    case 13: label = m_ui.Label17; break;
    case 14: label = m_ui.Label16; break;
    case 15: label = m_ui.Label8; break;
    case 16: label = m_ui.Label18; break;
    case 17: action = m_ui.N15->menuAction(); break;
    case 18: action = m_ui.N16; break;
    case 19: action = m_ui.N21; break;
    case 20: action = m_ui.N31; break;
    case 22: action = m_ui.N17->menuAction(); break;
    case 23: action = m_ui.N19; break;
    case 24: action = m_ui.N18; break;
    case 25: action = m_ui.N20; break;
    // An unknown row, such as 0 or 26, changes nothing.
    default: return;
    }
    if (action != nullptr) action->setText(s);
    if (button != nullptr) button->setText(s);
    if (label != nullptr) {
        label->setText(s);
        // setText alone keeps the old size, which could cut off a longer translation.
        label->adjustSize();
    }
}

void MainCaptions::showMessage(std::string_view text)
{
    // Without zl:: the name would find this member function instead.
    zl::showMessage(QString::fromUtf8(text));
}
