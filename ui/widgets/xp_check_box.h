#pragma once

#include <QCheckBox>

// A check box with the box at the left and the caption to its right. A click (mouse or
// Space) toggles the mark and then reports `clicked`; setting the mark from code reports
// nothing.
class XpCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit XpCheckBox(QWidget* parent = nullptr);
};
