/*
 * Adds two one-item menus to the menu bar and takes their captions from Qt's translations; the
 * struct returned keeps the pointers that a later retranslation writes through.
 */
#include "ui/windows/own_menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace {

// A menu with one item, before `before`. As the form's menus do, the bar item is an action
// named like its menu.
QMenu* addMenu(QMenuBar* bar, QMenu* before, const char* menuName, QAction*& item, const char* itemName)
{
    auto* menu = new QMenu(bar);
    menu->setObjectName(QString::fromLatin1(menuName));
    menu->menuAction()->setObjectName(QString::fromLatin1(menuName));
    // The item goes back to the caller through the reference, the menu as the return value.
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
    // Inserted before the same menu as the first, this one lands between the calculations menu and
    // `before`.
    m.view = addMenu(bar, before, "ViewMenu", m.solidBody, "SolidBodyItem");
    // It writes through all four pointers, so both menus must exist by now.
    retranslateOwnMenus(m);
    return m;
}

void retranslateOwnMenus(const OwnMenus& menus)
{
    menus.calculations->setTitle(QCoreApplication::translate("OwnMenus", "Обчислення"));
    menus.bodyMeasures->setText(QCoreApplication::translate("OwnMenus", "Виміри тіла"));
    menus.view->setTitle(QCoreApplication::translate("OwnMenus", "Вигляд"));
    menus.solidBody->setText(QCoreApplication::translate("OwnMenus", "Тіло в об'ємі"));
}
