/*
 * Puts the work's items into the file menu, asks for file paths and writes the work to disk.
 * Choosing and writing are separate steps: the dialogs only return a path, empty when cancelled,
 * and the caller passes it on to writeWorkFile. The menu items come back without any connection to
 * a slot, so the caller has to connect them.
 */
#include "ui/windows/work_files.h"

#include "common/error.h"
#include "common/messages.h"
#include "ui/qt_path.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMenu>
#include <QSaveFile>
#include <QString>

namespace {

using zl::qtPath;
using zl::stdPath;

// Built from pointer and length, so it does not count on a closing null character.
QString extension()
{
    return QString::fromLatin1(zl::kWorkFileExtension.data(), static_cast<qsizetype>(zl::kWorkFileExtension.size()));
}

// The words of the work's files: the items, the dialogs' titles and the filter.
struct WorkFiles {
    // Gives free functions a tr(). The name WorkFiles is the context under which translations are
    // looked up, so renaming it loses them.
    Q_DECLARE_TR_FUNCTIONS(WorkFiles)
};

// The dialog matches files by the pattern in the parentheses, so a translation has to keep
// "(*%1)".
QString filter()
{
    //: The file dialogs' filter; %1 the extension, ".zorelad"
    return WorkFiles::tr("Тіла обертання Зорелада (*%1)").arg(extension());
}

// The menu owns the item, so the pointer is good only as long as the menu lives. An empty key
// sequence means no shortcut.
QAction* addItem(QMenu* menu, QAction* before, const char* name, QKeySequence keys)
{
    auto* item = new QAction(menu);
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcut(keys);
    menu->insertAction(before, item);
    return item;
}

} // namespace

// Each insertion lands directly above `exit`, so the order of the calls is the order in the menu.
// The items have no captions until retranslateWorkFileMenu runs at the end.
WorkFileMenu addWorkFileMenu(QMenu* fileMenu, QAction* exit)
{
    WorkFileMenu m;
    m.open = addItem(fileMenu, exit, "OpenWorkItem", QKeySequence::Open);
    m.save = addItem(fileMenu, exit, "SaveWorkItem", QKeySequence::Save);
    m.saveAs = addItem(fileMenu, exit, "SaveWorkAsItem", QKeySequence::SaveAs);
    fileMenu->insertSeparator(exit);
    m.exportPicture = addItem(fileMenu, exit, "ExportPictureItem", QKeySequence());
    m.print = addItem(fileMenu, exit, "PrintItem", QKeySequence::Print);
    fileMenu->insertSeparator(exit);
    retranslateWorkFileMenu(m);
    return m;
}

void retranslateWorkFileMenu(const WorkFileMenu& menu)
{
    menu.open->setText(WorkFiles::tr("Відкрити…"));
    menu.save->setText(WorkFiles::tr("Зберегти"));
    menu.saveAs->setText(WorkFiles::tr("Зберегти як…"));
    menu.exportPicture->setText(WorkFiles::tr("Експортувати зображення…"));
    menu.print->setText(WorkFiles::tr("Друкувати…"));
}

void writeWorkFile(const std::filesystem::path& path, const zl::PupilWork& work)
{
    const std::string text = zl::workFileText(work);
    QSaveFile file(qtPath(path));
    // QSaveFile writes to a temporary file, and commit() puts it in the old one's place. After a
    // failed open or a short write the chain stops before commit(), and the temporary file is
    // dropped.
    const bool written = file.open(QIODevice::WriteOnly)
                      && file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size())
                      && file.commit();
    if (!written) {
        throw zl::Error({.id = zl::ErrorId::WorkNotSaved, .file = zl::pathText(path),
                         .reason = file.errorString().toStdString()});
    }
}

std::filesystem::path chooseWorkToOpen(QWidget* parent, const std::filesystem::path& current)
{
    const QString chosen = QFileDialog::getOpenFileName(parent, WorkFiles::tr("Відкрити тіло"),
                                                        qtPath(current.parent_path()), filter());
    return chosen.isEmpty() ? std::filesystem::path() : stdPath(chosen);
}

std::filesystem::path chooseWorkToSave(QWidget* parent, const std::filesystem::path& current)
{
    QString chosen = QFileDialog::getSaveFileName(parent, WorkFiles::tr("Зберегти тіло"), qtPath(current), filter());
    if (chosen.isEmpty()) return {};
    // Case is ignored: "cone.ZORELAD" stays as it is, "cone" becomes "cone.zorelad" and "cone.txt"
    // becomes "cone.txt.zorelad".
    if (!chosen.endsWith(extension(), Qt::CaseInsensitive)) chosen += extension();
    return stdPath(chosen);
}
