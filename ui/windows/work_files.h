#pragma once

#include "geometry/work_file.h"

#include <QAction>

#include <filesystem>

class QMenu;
class QWidget;

// The "Файл" menu's items for the pupil's work, above "Вихід", which stays last.
struct WorkFileMenu {
    QAction* open = nullptr;     // "Відкрити…"
    QAction* save = nullptr;     // "Зберегти"
    QAction* saveAs = nullptr;   // "Зберегти як…"
    QAction* exportPicture = nullptr;   // "Експортувати зображення…"
    QAction* print = nullptr;           // "Друкувати…"
};

[[nodiscard]] WorkFileMenu addWorkFileMenu(QMenu* fileMenu, QAction* exit);
// The items' captions in the language chosen now.
void retranslateWorkFileMenu(const WorkFileMenu& menu);

// Writes the work into the file whole or not at all: a file that was there stays as it was
// when the writing fails. Throws zl::Error naming the file.
void writeWorkFile(const std::filesystem::path& path, const zl::PupilWork& work);

// The file the pupil chooses to open, or nothing when the dialog was cancelled.
[[nodiscard]] std::filesystem::path chooseWorkToOpen(QWidget* parent, const std::filesystem::path& current);
// The file the pupil chooses to save into, with the extension of the kind added where it
// lacks one, or nothing when the dialog was cancelled.
[[nodiscard]] std::filesystem::path chooseWorkToSave(QWidget* parent, const std::filesystem::path& current);
