#include "ui/windows/work_files.h"

#include "common/error.h"
#include "common/messages.h"
#include "ui/qt_path.h"

#include <QFileDialog>
#include <QMenu>
#include <QSaveFile>
#include <QString>

namespace {

using zl::qtPath;
using zl::stdPath;

QString extension()
{
    return QString::fromLatin1(zl::kWorkFileExtension.data(), static_cast<qsizetype>(zl::kWorkFileExtension.size()));
}

const QString& filter()
{
    static const QString text = QStringLiteral("Тіла обертання Зорелада (*%1)").arg(extension());
    return text;
}

QAction* addItem(QMenu* menu, QAction* before, const char* text, const char* name, QKeySequence keys)
{
    auto* item = new QAction(QString::fromUtf8(text), menu);
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcut(keys);
    menu->insertAction(before, item);
    return item;
}

} // namespace

WorkFileMenu addWorkFileMenu(QMenu* fileMenu, QAction* exit)
{
    WorkFileMenu m;
    m.open = addItem(fileMenu, exit, "Відкрити…", "OpenWorkItem", QKeySequence::Open);
    m.save = addItem(fileMenu, exit, "Зберегти", "SaveWorkItem", QKeySequence::Save);
    m.saveAs = addItem(fileMenu, exit, "Зберегти як…", "SaveWorkAsItem", QKeySequence::SaveAs);
    fileMenu->insertSeparator(exit);
    m.exportPicture = addItem(fileMenu, exit, "Експортувати зображення…", "ExportPictureItem", QKeySequence());
    m.print = addItem(fileMenu, exit, "Друкувати…", "PrintItem", QKeySequence::Print);
    fileMenu->insertSeparator(exit);
    return m;
}

void writeWorkFile(const std::filesystem::path& path, const zl::PupilWork& work)
{
    const std::string text = zl::workFileText(work);
    QSaveFile file(qtPath(path));
    const bool written = file.open(QIODevice::WriteOnly)
                      && file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size())
                      && file.commit();
    if (!written) throw zl::Error(zl::workNotSavedMessage(zl::pathText(path), file.errorString().toStdString()));
}

std::filesystem::path chooseWorkToOpen(QWidget* parent, const std::filesystem::path& current)
{
    const QString chosen = QFileDialog::getOpenFileName(parent, QStringLiteral("Відкрити тіло"),
                                                        qtPath(current.parent_path()), filter());
    return chosen.isEmpty() ? std::filesystem::path() : stdPath(chosen);
}

std::filesystem::path chooseWorkToSave(QWidget* parent, const std::filesystem::path& current)
{
    QString chosen = QFileDialog::getSaveFileName(parent, QStringLiteral("Зберегти тіло"), qtPath(current), filter());
    if (chosen.isEmpty()) return {};
    if (!chosen.endsWith(extension(), Qt::CaseInsensitive)) chosen += extension();
    return stdPath(chosen);
}
