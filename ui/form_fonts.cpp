/*
 * Swaps the Windows faces for free ones, driven by one table. prepareFormFaces loads the shipped
 * fonts and registers substitutions for the whole program; it needs the application object, whose
 * folder it searches. setFormFaces then rewrites the fonts of one window's widgets. Both take the
 * same ordered pair of faces from a table row.
 */
#include "ui/form_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace zl {

namespace {

// Each free face is followed by a condensed DejaVu face, a little wider but still close,
// for a system where neither is installed nor shipped.
struct FormFace {
    const char* windowsFace;
    const char* freeFace;
    const char* fallback;
};

constexpr FormFace kFormFaces[] = {
    {"MS Sans Serif", "Liberation Sans", "DejaVu Sans Condensed"},
    {"Arial", "Liberation Sans", "DejaVu Sans Condensed"},
    {"Small Fonts", "Liberation Sans Narrow", "DejaVu Sans Condensed"},
    {"Times New Roman", "Liberation Serif", "DejaVu Serif Condensed"},
};

// Null for a family outside the table, whose font setFormFaces then leaves alone. Case is ignored:
// "arial" finds the Arial row.
const FormFace* formFace(const QString& family)
{
    for (const FormFace& face : kFormFaces) {
        if (family.compare(QLatin1String(face.windowsFace), Qt::CaseInsensitive) == 0) return &face;
    }
    return nullptr;
}

QStringList freeFaces(const FormFace& face)
{
    return {QString::fromLatin1(face.freeFace), QString::fromLatin1(face.fallback)};
}

} // namespace

void prepareFormFaces()
{
    const QDir shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString& file : shipped.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name)) {
        QFontDatabase::addApplicationFont(shipped.filePath(file));
    }
    for (const FormFace& face : kFormFaces) {
        QFont::insertSubstitutions(QString::fromLatin1(face.windowsFace), freeFaces(face));
    }
}

void setFormFaces(QWidget& window)
{
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    // findChildren leaves out the window itself; it goes first, since its children may inherit its
    // font.
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        if (!widget->testAttribute(Qt::WA_SetFont)) continue;   // it takes its parent's
        QFont font = widget->font();
        const FormFace* face = formFace(font.family());
        if (face == nullptr) continue;
        // Only the families change; the copied font keeps its size and weight.
        font.setFamilies(freeFaces(*face));
        widget->setFont(font);
    }
}

} // namespace zl
