#pragma once

#include "common/colour.h"

#include <QWidget>

#include <array>
#include <cstddef>
#include <memory>

class QLabel;

namespace Ui { class TForm3; }

namespace zl {

// A link of the About window: the label that shows it, its caption and the one address
// it opens, the home page of its site.
struct AboutLink {
    const char* labelName;
    const char* caption;
    const char* address;
};

// No site offers this program beside others, and no school develops it: the first two
// links lead to the program's own site, where it is published and its developers work.
// The third leads to the Junior Academy of Sciences, which gathers pupils' research.
inline constexpr std::array<AboutLink, 3> kAboutLinks{{
    {"Label22", "zorelad.github.io", "https://zorelad.github.io/"},
    {"Label24", "Розробники «Зорелада»", "https://zorelad.github.io/"},
    {"Label26", "МАН України", "https://man.gov.ua/"},
}};

// The links' font colours. The rest colour differs from the initial one on purpose: once
// the pointer has crossed the bare panel, the links never take the initial colour again.
inline constexpr Colour kLinkInitialColour = 0x80FFFF;
inline constexpr Colour kLinkHoverColour = 0x18CAFE;
inline constexpr Colour kLinkRestColour = 0x75FFFF;

} // namespace zl

// The About window: credit lines and three links on a blue panel. A link lights up when
// the pointer moves over it and dims when the pointer moves over the bare panel; a click
// opens its address in the default browser, and so does Enter on a link, which Tab reaches.
// Created hidden; closing it, or Escape, only hides it.
class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void Label22Click();
    void Label24Click();
    void Label26Click();
    void Label22MouseMove();
    void Label24MouseMove();
    void Label26MouseMove();
    void Panel1MouseMove();

private:
    [[nodiscard]] QLabel* linkLabel(std::size_t link) const;
    void openLink(std::size_t link);
    void setLinkColour(std::size_t link, zl::Colour colour);

    std::unique_ptr<Ui::TForm3> m_ui;
};
