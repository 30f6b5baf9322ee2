#include "ui/message_box.h"

#include "common/error_text.h"

#include <QApplication>
#include <QMessageBox>

namespace zl {

QString applicationTitle() { return QStringLiteral("Зорелад"); }

namespace {

void showBox(QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, applicationTitle(), text, QMessageBox::Ok);
    box.setObjectName(icon == QMessageBox::Critical ? QStringLiteral("ErrorBox")
                                                    : QStringLiteral("MessageBox"));
    box.exec();
}

} // namespace

void showMessage(const QString& text) { showBox(QMessageBox::NoIcon, text); }

void showErrorBox(const QString& message)
{
    showBox(QMessageBox::Critical, QString::fromStdString(errorBoxText(message.toStdString())));
}

} // namespace zl
