#pragma once

#include <QPushButton>

// A push button whose caption colour can be set; it repaints at once when the colour
// changes, so nothing has to move the focus around to show a new colour.
class XpButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QColor captionColour READ captionColour WRITE setCaptionColour)
public:
    explicit XpButton(QWidget* parent = nullptr);

    [[nodiscard]] QColor captionColour() const;
    void setCaptionColour(const QColor& colour);
};
