#pragma once

#include <QCheckBox>

class QAccessibleInterface;

// A check box with the box at the left and the caption to its right. A click (mouse or
// Space) toggles the mark and then reports `clicked`; setting the mark from code reports
// nothing.
class XpCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit XpCheckBox(QWidget* parent = nullptr);
};

// The check box as assistive technology sees it: its Toggle action is a click, as a press
// of Space is, so the box's command runs; Qt's own would only flip the mark.
QAccessibleInterface* accessibleXpCheckBox(const QString& className, QObject* object);
