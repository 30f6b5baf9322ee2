#pragma once

#include <QWidget>

#include <memory>

class QTimer;

namespace Ui {
class TForm1;
}

// The splash window: the title picture, a gauge and "Ok". It is the program's first
// window. When its gauge is full it hides and says so (handedOver); what follows, the main
// window and the end of the program, is zl::createWindows' wiring, not the splash's.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Grows by 5 with every tick after "Ok"; the gauge shows it clamped to 100.
    [[nodiscard]] int splashProgress() const { return SplashProgress; }

signals:
    // The gauge is full and the splash has hidden, at the twentieth tick: raised once, from
    // its hide event (FormHide), and returning at once.
    void handedOver();
    // The splash window has closed, by its close box or by the program.
    void closed();

protected:
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void xpButton1Click();
    void Timer1Timer();
    void FormHide();

private:
    std::unique_ptr<Ui::TForm1> m_ui;
    QTimer* Timer1;
    int SplashProgress = 0;
    bool m_handedOver = false;
};
