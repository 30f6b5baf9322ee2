/*
 * Builds a one-item menu in the menu bar and words it from a built-in table, so a later change of
 * language needs only applyMeasuresCaptions with the struct that addMeasuresMenu returned.
 */
#include "ui/windows/measures_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <array>

namespace {

struct MenuCaptions {
    const char* menu;
    const char* item;
};

// The language number is the index here, so the order of the rows matters.
constexpr std::array<MenuCaptions, 3> kCaptions{{
    {"Обчислення", "Виміри тіла"},
    {"Вычисления", "Измерения тела"},
    {"Calculations", "Body measures"},
}};

} // namespace

MeasuresMenu addMeasuresMenu(QMenuBar* bar, QMenu* before)
{
    MeasuresMenu m;
    m.menu = new QMenu(bar);
    m.menu->setObjectName(QStringLiteral("CalculationsMenu"));
    // As the form's menus do: the bar item is an action named like its menu.
    m.menu->menuAction()->setObjectName(QStringLiteral("CalculationsMenu"));
    // The item stays without text until applyMeasuresCaptions fills it below.
    m.bodyMeasures = m.menu->addAction(QString());
    m.bodyMeasures->setObjectName(QStringLiteral("BodyMeasuresItem"));
    bar->insertMenu(before->menuAction(), m.menu);
    applyMeasuresCaptions(m, 0);
    return m;
}

void applyMeasuresCaptions(const MeasuresMenu& menu, int language)
{
    // A number outside 0 to 2 leaves both captions as they were.
    if (language < 0 || language >= static_cast<int>(kCaptions.size())) return;
    const MenuCaptions& c = kCaptions[static_cast<std::size_t>(language)];
    menu.menu->setTitle(QString::fromUtf8(c.menu));
    menu.bodyMeasures->setText(QString::fromUtf8(c.item));
}
