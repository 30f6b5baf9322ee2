/*
 * A check box whose background Qt fills before it paints.
 */
#include "ui/widgets/xp_check_box.h"

XpCheckBox::XpCheckBox(QWidget* parent) : QCheckBox(parent)
{
    setAutoFillBackground(true);
}
