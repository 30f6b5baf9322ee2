#pragma once

#include "geometry/body_measures.h"
#include "ui/words/measures_words.h"

#include <QWidget>

#include <optional>

// The development of one piece's surface laid flat, to scale, with its measures written on
// it: a cylinder's rectangle, a cone's sector, a frustum's ring sector, a disc or a ring.
class DevelopmentPicture : public QWidget {
    Q_OBJECT
public:
    explicit DevelopmentPicture(QWidget* parent = nullptr);
    void setDevelopment(const zl::Development& development, const zl::DevelopmentText& text);
    void clear();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<zl::Development> m_development;
    zl::DevelopmentText m_text;
};
