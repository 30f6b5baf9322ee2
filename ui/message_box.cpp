#include "ui/message_box.h"

#include "common/error_text.h"
#include "common/messages.h"
#include "geometry/work_file.h"
#include "ui/words/error_words.h"
#include "ui/words/work_file_words.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>

namespace zl {

QString applicationTitle() { return QString::fromUtf8(kApplicationTitle); }

namespace {

// Room that a window manager's title bar takes beside the caption: the window's icon and
// up to three buttons.
constexpr int kTitleBarButtons = 120;

// Qt sizes a message box to its text and its button, with little room for the caption; a
// window manager cuts a caption that does not fit ("З... д"). The box is made wide enough
// to show the caption whole, as the platform's own message boxes are.
void makeRoomForCaption(QMessageBox& box)
{
    QFont captionFont = QApplication::font();
    captionFont.setBold(true);
    const int width = QFontMetrics(captionFont).horizontalAdvance(box.windowTitle()) + kTitleBarButtons;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

void showBox(QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, applicationTitle(), text, QMessageBox::Ok);
    // A message may carry a text from a file (the language file's prefix, a file's name):
    // it shows as written, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setObjectName(icon == QMessageBox::Critical ? QStringLiteral("ErrorBox")
                                                    : QStringLiteral("MessageBox"));
    makeRoomForCaption(box);
    box.exec();
}

} // namespace

void showMessage(const QString& text) { showBox(QMessageBox::NoIcon, text); }

void programmingError(const char* what)
{
    qCritical("Зорелад: programming error: %s", what);
    Q_ASSERT_X(false, "Зорелад", what);
}

void showOutOfMemoryBox()
{
    showErrorBox(outOfMemoryText());
}

QString errorText(const Error& e)
{
    if (const auto* work = dynamic_cast<const WorkFileError*>(&e)) return workFileErrorText(*work);
    return errorWords(e.details());
}

void showErrorBox(const QString& message)
{
    showBox(QMessageBox::Critical, QString::fromStdString(errorBoxText(message.toStdString())));
}

} // namespace zl
