#include "ui/windows/Unit5.h"

#include "ui/accessible_tree.h"
#include "ui/fixed_size_window.h"
#include "ui/form_fonts.h"
#include "ui/window_placement.h"
#include "ui/widgets/text_fitting.h"

#include "ui_Unit5.h"

#include <QKeyEvent>
#include <QShowEvent>
#include <QStringList>

namespace {

// A tool window: a small title bar with the close box only.
constexpr Qt::WindowFlags kResultsWindowFlags = Qt::Tool | Qt::WindowTitleHint |
                                                Qt::WindowCloseButtonHint |
                                                Qt::CustomizeWindowHint;


void setFieldText(QLabel& field, const QString& text)
{
    field.setText(text);
    field.adjustSize();   // the count fields fit themselves to their text
}

} // namespace

TForm5::TForm5(QWidget* parent)
    : QWidget(parent, kResultsWindowFlags), m_ui(std::make_unique<Ui::TForm5>())
{
    m_ui->setupUi(this);
    zl::setFormFaces(*this);
    for (QLabel* label : {m_ui->Label1, m_ui->Label2, m_ui->Label3, m_ui->Label4, m_ui->Label5,
                          m_ui->Label6}) {
        label->adjustSize();
    }
    // "Ваша оцінка:" fills its panel in Times New Roman; a stand-in face may be wider.
    fitLabelText(*m_ui->Panel4, m_ui->Panel4->font());
    zl::setAccessibleRole(*this, QAccessible::Dialog);
    zl::refuseMaximise(*this);
    nameFields();
}

TForm5::~TForm5() = default;

void TForm5::setTotalText(const QString& text)
{
    setFieldText(*m_ui->Label4, text);
    nameFields();
}

void TForm5::setRightText(const QString& text)
{
    setFieldText(*m_ui->Label5, text);
    nameFields();
}

void TForm5::setWrongText(const QString& text)
{
    setFieldText(*m_ui->Label6, text);
    nameFields();
}

// The grade panel keeps its size and centres the digits.
void TForm5::setGradeText(const QString& text)
{
    m_ui->Panel5->setText(text);
    nameFields();
}

// Each field is said with its caption, and the window, which takes the focus when the
// results come up, says all four: a screen reader reads them out at once.
void TForm5::nameFields()
{
    const std::pair<QLabel*, QString> fields[] = {
        {m_ui->Label4, m_ui->Label1->text()},
        {m_ui->Label5, m_ui->Label2->text()},
        {m_ui->Label6, m_ui->Label3->text()},
        // The grade's caption reads "Ваша оцінка:"; alone, the grade is said as "Оцінка: 7".
        {m_ui->Panel5, tr("Оцінка:")},
    };
    QStringList said;
    for (const auto& [field, caption] : fields) {
        zl::nameReadout(*field, caption, field->text());
        if (!field->accessibleName().isEmpty()) said << field->accessibleName();
    }
    setAccessibleDescription(said.join(QStringLiteral(". ")));
}

// What assistive technology hears follows the language; the window's own texts stay.
void TForm5::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) nameFields();
    QWidget::changeEvent(event);
}

void TForm5::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm5::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    zl::centreOnScreen(this);
    // No control of the window takes the focus, so the window does, as soon as it is
    // active: a screen reader then says what its description holds, the four results.
    setFocus(Qt::ActiveWindowFocusReason);
}
