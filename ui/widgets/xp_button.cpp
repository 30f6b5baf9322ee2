/*
 * Keeps the caption colour in the button's own palette, under the ButtonText role.
 */
#include "ui/widgets/xp_button.h"

XpButton::XpButton(QWidget* parent) : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
}

QColor XpButton::captionColour() const { return palette().color(QPalette::ButtonText); }

void XpButton::setCaptionColour(const QColor& colour)
{
    QPalette p = palette();
    // The Disabled group is not touched, so a disabled caption keeps its own colour.
    p.setColor(QPalette::Active, QPalette::ButtonText, colour);
    p.setColor(QPalette::Inactive, QPalette::ButtonText, colour);
    setPalette(p);
    update();
}
