/*
 * Turns the rows of a language section into texts on the main window's controls: a row's number is
 * looked up in kCaptionRows, and the control name found there is searched for among the window's
 * children by type.
 */
#include "ui/windows/main_captions.h"

#include "ui/accessible_caption.h"
#include "ui/message_box.h"
#include "ui/words/error_words.h"
#include "ui/widgets/literal_text.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>

#include <algorithm>

void MainCaptions::sectionFound(std::string_view LanguageCode) { m_ownWords.choose(LanguageCode); }

void MainCaptions::applyRow(int row, std::string_view text)
{
    const auto shown = std::find_if(kCaptionRows.begin(), kCaptionRows.end(),
                                    [row](const CaptionRow& r) { return r.row == row; });
    // A row without an entry, such as 21, changes nothing here.
    if (shown == kCaptionRows.end()) return;
    const QString caption = QString::fromUtf8(text);
    // Row 12, for example, gives "Label19".
    const QString name = QString::fromLatin1(shown->control);
    // A text from the file shows exactly as written: no "&" taken for a shortcut, no
    // markup taken for rich text.
    if (auto* action = m_window.findChild<QAction*>(name)) {
        // Actions are tried first, then buttons, then labels; a name that matches none of them is
        // passed over without a message.
        action->setText(literalCaption(caption));
    } else if (auto* button = m_window.findChild<QAbstractButton*>(name)) {
        button->setText(literalCaption(caption));
    } else if (auto* label = m_window.findChild<QLabel*>(name)) {
        zl::setCaptionText(*label, caption);
        label->adjustSize();   // labels size themselves to their text
    }
}

void MainCaptions::showMessage(std::string_view text)
{
    zl::showMessage(QString::fromUtf8(text));
}

void MainCaptions::sectionMissing(std::string_view LanguageCode)
{
    zl::showMessage(zl::missingLanguageSectionText(LanguageCode));
}
