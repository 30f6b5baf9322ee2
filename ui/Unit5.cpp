#include "ui/Unit5.h"

#include "ui/forms.h"
#include "ui/window_placement.h"
#include "ui/test_view_adapter.h"

#include "ui_Unit5.h"

#include <QFontMetrics>
#include <QShowEvent>

namespace {

// A tool window: a small title bar with the close box only.
constexpr Qt::WindowFlags kResultsWindowFlags = Qt::Tool | Qt::WindowTitleHint |
                                                Qt::WindowCloseButtonHint |
                                                Qt::CustomizeWindowHint;

// "Ваша оцінка:" fills its panel in Times New Roman; a stand-in font may be wider.
void fitCaptionToPanel(QLabel& panel)
{
    panel.ensurePolished();
    const int room = panel.contentsRect().width();
    panel.setFont(narrowedToFit(panel.font(), [&](const QFont& font) {
        return QFontMetrics(font).horizontalAdvance(panel.text()) <= room;
    }));
}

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
    for (QLabel* label : {m_ui->Label1, m_ui->Label2, m_ui->Label3, m_ui->Label4, m_ui->Label5,
                          m_ui->Label6}) {
        label->adjustSize();
    }
    fitCaptionToPanel(*m_ui->Panel4);
}

TForm5::~TForm5() = default;

void TForm5::setTotalText(const QString& text) { setFieldText(*m_ui->Label4, text); }

void TForm5::setRightText(const QString& text) { setFieldText(*m_ui->Label5, text); }

void TForm5::setWrongText(const QString& text) { setFieldText(*m_ui->Label6, text); }

// The grade panel keeps its size and centres the digits.
void TForm5::setGradeText(const QString& text) { m_ui->Panel5->setText(text); }

void TForm5::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    zl::centreOnScreen(this);
}
