/*
 * Keeps the caption's control in a dynamic property of the label, so that setCaptionText can drop
 * the buddy and later find it again from the label alone.
 */
#include "ui/accessible_caption.h"

#include <QLabel>
#include <QVariant>

namespace zl {

namespace {

constexpr const char* kCaptionOfProperty = "zlCaptionOf";

QWidget* tiedControl(const QLabel& caption)
{
    return qobject_cast<QWidget*>(caption.property(kCaptionOfProperty).value<QObject*>());
}

} // namespace

void tieCaption(QLabel& caption, QWidget& control)
{
    caption.setProperty(kCaptionOfProperty, QVariant::fromValue(static_cast<QObject*>(&control)));
    setCaptionText(caption, caption.text());
}

void setCaptionText(QLabel& caption, const QString& text)
{
    caption.setTextFormat(Qt::PlainText);
    if (text.contains(QLatin1Char('&'))) {
        // Dropped before the text is set, so QLabel makes no shortcut of the new "&".
        caption.setBuddy(nullptr);
        caption.setText(text);
        return;
    }
    caption.setText(text);
    caption.setBuddy(tiedControl(caption));
}

} // namespace zl
