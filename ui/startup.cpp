#include "ui/startup.h"

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"

namespace zl {

Windows::Windows() = default;

// Members are destroyed in the reverse of their order: Form5 first, the splash last.
Windows::~Windows() = default;

std::unique_ptr<Windows> createWindows()
{
    auto w = std::make_unique<Windows>();
    w->form1 = std::make_unique<TForm1>();
    w->form1->show();
    w->form2 = std::make_unique<TForm2>();
    w->form6 = std::make_unique<TForm6>();
    w->form3 = std::make_unique<TForm3>();
    w->form4 = std::make_unique<TForm4>();
    w->form5 = std::make_unique<TForm5>();
    return w;
}

} // namespace zl
