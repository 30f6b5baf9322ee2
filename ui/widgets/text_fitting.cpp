#include "ui/widgets/text_fitting.h"

#include "ui/widgets/literal_text.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

namespace {

// The height of `text` wrapped into lines of `width` pixels, as the question field lays
// it out.
int wrappedHeight(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += line.height();
    }
    layout.endLayout();
    return static_cast<int>(std::ceil(height));
}

} // namespace

QFont narrowedToFit(QFont font, const std::function<bool(const QFont&)>& fits)
{
    constexpr int kNarrowest = 60;   // percent of the letters' own width
    font.setStretch(QFont::AnyStretch);
    if (fits(font)) return font;
    // A narrower font fits whatever a wider one fits, so the widest stretch that fits is
    // found by halving the range: at most seven layouts of the text, however long it is.
    int fitting = kNarrowest;   // used when even the narrowest does not fit
    int low = kNarrowest + 1;
    int high = 100;
    while (low <= high) {
        const int middle = (low + high) / 2;
        font.setStretch(middle);
        if (fits(font)) {
            fitting = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    font.setStretch(fitting);
    return font;
}

bool questionFits(const QPlainTextEdit& field, const QFont& font, const QString& question)
{
    const int margin = static_cast<int>(std::ceil(field.document()->documentMargin()));
    const QRect room = field.contentsRect().adjusted(margin, margin, -margin, -margin);
    return wrappedHeight(question, font, room.width() - field.cursorWidth()) <= room.height();
}

bool captionFits(const QAbstractButton& button, const QFont& font, const QString& caption)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    // The style keeps its button margin clear on both sides of a caption.
    const QStyle& style = *button.style();
    const int room = style.subElementRect(QStyle::SE_PushButtonContents, &option, &button).width() -
                     2 * style.pixelMetric(QStyle::PM_ButtonMargin, &option, &button);
    return QFontMetrics(font).horizontalAdvance(caption) <= room;
}

bool lineFits(const QLabel& label, const QFont& font)
{
    return QFontMetrics(font).horizontalAdvance(label.text()) <= label.contentsRect().width();
}

void setFittedCaption(QAbstractButton& button, const QFont& designFont, const QString& caption)
{
    button.setFont(narrowedToFit(designFont, [&](const QFont& font) { return captionFits(button, font, caption); }));
    button.setText(literalCaption(caption));
}

void setFittedQuestion(QPlainTextEdit& field, const QFont& designFont, const QString& question)
{
    field.setFont(narrowedToFit(designFont, [&](const QFont& font) { return questionFits(field, font, question); }));
    field.setPlainText(question);
}

void fitLabelText(QLabel& label, const QFont& designFont)
{
    label.setFont(narrowedToFit(designFont, [&](const QFont& font) { return lineFits(label, font); }));
}
