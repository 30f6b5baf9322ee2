#pragma once

#include <QWidget>

#include <memory>

class QTimer;
class TForm2;

namespace Ui {
class TForm1;
}

// The splash window: the title picture, a gauge and "Ok". It is the program's first
// window and owns its lifetime: when its gauge is full it hides, runs the main window
// until that closes, and then closes itself, which ends the program.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The window that the splash hands over to when its gauge is full; without one the
    // splash closes at once.
    void setMainWindow(TForm2* main) { m_mainWindow = main; }

    // Grows by 5 with every tick after "Ok"; the gauge shows it clamped to 100.
    [[nodiscard]] int splashProgress() const { return SplashProgress; }

signals:
    // The splash window has closed: before the hand-over by its close box, or after the
    // main window has closed. The program ends here.
    void programEnded();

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
    TForm2* m_mainWindow = nullptr;
};
