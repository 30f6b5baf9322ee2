#include "ui/windows/own_menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <array>

namespace {

struct MenuCaptions {
    const char* calculations;
    const char* bodyMeasures;
    const char* view;
    const char* solidBody;
};

constexpr std::array<MenuCaptions, 3> kCaptions{{
    {"Обчислення", "Виміри тіла", "Вигляд", "Тіло в об'ємі"},
    {"Вычисления", "Измерения тела", "Вид", "Тело в объёме"},
    {"Calculations", "Body measures", "View", "Solid body"},
}};

// A menu with one item, before `before`. As the form's menus do, the bar item is an action
// named like its menu.
QMenu* addMenu(QMenuBar* bar, QMenu* before, const char* menuName, QAction*& item, const char* itemName)
{
    auto* menu = new QMenu(bar);
    menu->setObjectName(QString::fromLatin1(menuName));
    menu->menuAction()->setObjectName(QString::fromLatin1(menuName));
    item = menu->addAction(QString());
    item->setObjectName(QString::fromLatin1(itemName));
    bar->insertMenu(before->menuAction(), menu);
    return menu;
}

} // namespace

OwnMenus addOwnMenus(QMenuBar* bar, QMenu* before)
{
    OwnMenus m;
    m.calculations = addMenu(bar, before, "CalculationsMenu", m.bodyMeasures, "BodyMeasuresItem");
    m.view = addMenu(bar, before, "ViewMenu", m.solidBody, "SolidBodyItem");
    applyOwnMenuCaptions(m, 0);
    return m;
}

void applyOwnMenuCaptions(const OwnMenus& menus, int language)
{
    if (language < 0 || language >= static_cast<int>(kCaptions.size())) return;
    const MenuCaptions& c = kCaptions[static_cast<std::size_t>(language)];
    menus.calculations->setTitle(QString::fromUtf8(c.calculations));
    menus.bodyMeasures->setText(QString::fromUtf8(c.bodyMeasures));
    menus.view->setTitle(QString::fromUtf8(c.view));
    menus.solidBody->setText(QString::fromUtf8(c.solidBody));
}
