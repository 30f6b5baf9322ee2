#include "ui/windows/Unit4.h"

#include "ui/accessible_tree.h"
#include "ui/fixed_size_window.h"
#include "ui/form_fonts.h"
#include "ui/message_box.h"
#include "ui/picture/jpeg_decoder.h"
#include "ui/widgets/xp_button.h"
#include "ui/window_placement.h"
#include "ui/windows/quiz_view_adapter.h"

#include "quiz/quiz_window.h"

#include "ui_Unit4.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextOption>

namespace {

constexpr Qt::WindowFlags kTestWindowFlags = Qt::Window | Qt::WindowTitleHint |
                                             Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint |
                                             Qt::WindowStaysOnTopHint;

// The question and the topic are centred on every line; a plain-text field takes the
// alignment from its document's default text option, which a new text keeps.
void centreText(QPlainTextEdit& memo)
{
    QTextOption option = memo.document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    memo.document()->setDefaultTextOption(option);
}

} // namespace

TForm4::TForm4(QWidget* parent)
    : QWidget(parent, kTestWindowFlags),
      m_ui(std::make_unique<Ui::TForm4>()),
      m_random(std::make_unique<zl::ClockRandomSource>()),
      m_tables(std::make_unique<zl::TestTables>())
{
    m_ui->setupUi(this);
    zl::setFormFaces(*this);
    // The background goes through the program's own JPEG decoder, like every stored picture.
    m_ui->Image1->setPixmap(
        QPixmap::fromImage(zl::decodeJpegFile(QStringLiteral(":/quiz_gradient.jpg"))));
    centreText(*m_ui->Memo1);
    centreText(*m_ui->Memo2);
    // Labels fit themselves to their text.
    m_ui->Label1->adjustSize();
    m_ui->Label2->adjustSize();
    m_ui->Label3->adjustSize();
    m_view = std::make_unique<TestViewAdapter>(*m_ui, *this);

    zl::setAccessibleRole(*this, QAccessible::Dialog);
    zl::refuseMaximise(*this);
    // The gradient behind the controls and the bevels around the fields are drawing only.
    for (QWidget* decoration : {static_cast<QWidget*>(m_ui->Image1), static_cast<QWidget*>(m_ui->Bevel1),
                                static_cast<QWidget*>(m_ui->Bevel2), static_cast<QWidget*>(m_ui->Bevel3)}) {
        zl::hideFromAccessibility(*decoration);
    }
    nameScrollBars();

    for (XpButton* answer : {m_ui->xpButton1, m_ui->xpButton2, m_ui->xpButton3, m_ui->xpButton4,
                             m_ui->xpButton5}) {
        connect(answer, &QAbstractButton::clicked, this, &TForm4::xpButton1Click);
    }
    connect(m_ui->xpButton6, &QAbstractButton::clicked, this, &TForm4::xpButton6Click);
}

TForm4::~TForm4() = default;

// The fields never show their scroll bars; the tree lists them all the same.
void TForm4::nameScrollBars()
{
    for (QPlainTextEdit* memo : {m_ui->Memo1, m_ui->Memo2}) {
        const QString scrolled = memo->accessibleName();
        //: %1 the field scrolled, "Запитання" or "Тема"
        memo->verticalScrollBar()->setAccessibleName(tr("Прокрутка: %1").arg(scrolled));
        //: %1 the field scrolled, "Запитання" or "Тема"
        memo->horizontalScrollBar()->setAccessibleName(tr("Прокрутка вбік: %1").arg(scrolled));
    }
}

// The names that assistive technology hears follow the language, the verdict and the
// questions left said already among them; the window's own texts stay as they are.
void TForm4::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        nameScrollBars();
        if (m_view) m_view->sayAgain();
    }
    QWidget::changeEvent(event);
}

void TForm4::setResultsWindow(TForm5& results) { m_view->setResultsWindow(results); }

void TForm4::setRandomSource(std::unique_ptr<zl::RandomSource> random)
{
    m_random = std::move(random);
}

void TForm4::setTestDirectory(const std::filesystem::path& directory) { m_testDirectory = directory; }

void TForm4::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A spontaneous show event is the system restoring a window that never went hidden.
    if (event->spontaneous()) return;
    zl::centreOnScreen(this);
    // A test file that cannot be read stops the showing steps; the window stays open with
    // nothing loaded.
    zl::reportErrors([this] { FormShow(); });
}

void TForm4::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();   // the window only hides; it lives until the program ends
}

// Escape closes the window as its close box does: the run is abandoned.
void TForm4::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm4::FormShow()
{
    zl::testWindowShown(TestNumber, *m_tables, m_run, *m_view, *m_random, m_testDirectory);
}

void TForm4::FormClose() { zl::testWindowClosed(m_run); }

void TForm4::xpButton1Click()
{
    const int p = m_view->answerNumber(sender());
    if (p != 0) zl::CheckAnswer(m_run, *m_view, p);
}

void TForm4::xpButton6Click() { zl::NextQuestion(m_run, *m_tables, *m_view, *m_random); }
