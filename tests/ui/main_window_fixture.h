#pragma once

#include "ui/windows/Unit2.h"
#include "window_test_support.h"

#include <QLabel>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The main window on a content directory of its own, made by create(), with every box it
// shows closed and remembered, and its controls found by name.
class MainWindowFixture : public testing::Test {
protected:
    void create()
    {
        form = std::make_unique<TForm2>(dir.path());
        form->show();
    }

    template <typename T = QWidget>
    T* find(const char* name) const
    {
        auto* w = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString text(const char* name) const { return find<QLabel>(name)->text(); }
    // A click on the drawing surface, in its own pixels.
    void click(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(find("Image1"), button, Qt::NoModifier, QPoint(x, y));
    }

    ContentDirectory dir;
    BoxCloser boxes;
    std::unique_ptr<TForm2> form;
};
