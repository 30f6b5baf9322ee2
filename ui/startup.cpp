#include "ui/startup.h"

#include "ui/window_placement.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/Unit4.h"
#include "ui/windows/Unit5.h"
#include "ui/windows/Unit6.h"
#include "ui/windows/measures_window.h"

#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>

namespace zl {

namespace {

// Ends a loop when the window system first shows a window.
class ExposeWatch : public QObject {
public:
    explicit ExposeWatch(QEventLoop& loop) : m_loop(loop) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose) m_loop.quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& m_loop;
};

// Waits, a fifth of a second at most, until the window system has put the shown window on
// the screen, and lets it paint there. The splash then shows its picture at once instead of
// an empty frame until the other windows are made.
void waitUntilOnScreen(QWidget& window)
{
    QWindow* handle = window.windowHandle();
    if (handle == nullptr || handle->isExposed()) return;
    QEventLoop loop;
    ExposeWatch watch(loop);
    handle->installEventFilter(&watch);
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    // The expose is handled, and the window painted, before the loop returns. Input waits
    // for the windows that it may reach.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    handle->removeEventFilter(&watch);
}

// Hands a window made for `owner` to it (see setOwner): the owner, its Qt parent, destroys it.
template <typename Window>
Window* giveTo(QWidget& owner, std::unique_ptr<Window> window)
{
    setOwner(*window, owner);
    return window.release();
}

} // namespace

Windows::Windows() = default;

// The program-wide references go first; the windows then go in the reverse of the members'
// order (see the class).
Windows::~Windows()
{
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
    Form5 = nullptr;
    Form6 = nullptr;
}

// Every window gets the others it needs here, and only here; the program-wide references
// name the same windows.
std::unique_ptr<Windows> createWindows(const std::filesystem::path& contentDirectory)
{
    auto w = std::make_unique<Windows>();
    w->form1 = std::make_unique<TForm1>();
    Form1 = w->form1.get();
    w->form1->show();
    waitUntilOnScreen(*w->form1);
    w->form2 = std::make_unique<TForm2>(contentDirectory);
    Form2 = w->form2.get();
    // The windows that the main window's menu opens stay above it; the test window stays on
    // top of every window by itself.
    w->form6 = giveTo(*w->form2, std::make_unique<TForm6>());
    Form6 = w->form6;
    w->form3 = giveTo(*w->form2, std::make_unique<TForm3>());
    Form3 = w->form3;
    w->form4 = std::make_unique<TForm4>();
    Form4 = w->form4.get();
    w->form5 = giveTo(*w->form2, std::make_unique<TForm5>());
    Form5 = w->form5;
    auto measures = std::make_unique<MeasuresWindow>();
    centreOnScreen(measures.get());
    w->measures = giveTo(*w->form2, std::move(measures));

    w->form2->setWindows(w->form3, w->form4.get(), w->form6);
    w->form2->setMeasuresWindow(w->measures);
    w->form4->setResultsWindow(*w->form5);
    w->form4->setTestDirectory(contentDirectory);

    // The run, from the splash to the end.
    QObject::connect(w->form1.get(), &TForm1::handedOver, w->form2.get(), &TForm2::showMaximizedOnWorkArea);
    QObject::connect(w->form2.get(), &TForm2::closed, w->form1.get(), &QWidget::close);
    QObject::connect(w->form1.get(), &TForm1::closed, w.get(), &Windows::programEnded);
    return w;
}

} // namespace zl
