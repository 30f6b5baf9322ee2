#include "ui/windows/measures_window.h"

#include "ui/accessible_caption.h"
#include "ui/accessible_tree.h"
#include "ui/decimal_separator.h"
#include "ui/form_fonts.h"
#include "ui/message_box.h"
#include "ui/windows/development_print.h"
#include "ui/words/measures_words.h"
#include "ui_measures_window.h"

#include <QEvent>
#include <QHeaderView>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStringList>
#include <QTableWidgetItem>

#include <utility>

namespace {

// An empty line takes no room, and is no stop of the tab chain for a screen reader to
// find without a name.
void setLine(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setVisible(!text.isEmpty());
    label->setFocusPolicy(text.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
}

} // namespace

MeasuresWindow::MeasuresWindow(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::MeasuresWindow>())
{
    m_ui->setupUi(this);
    zl::setFormFaces(*this);
    // A title bar with the close box only.
    setWindowFlags(Qt::Dialog);
    // Every line is a stop of the tab chain (its text can be selected with the keys), so a
    // pupil without a mouse reads them one by one; the pictures read as pictures, named by
    // their titles.
    zl::presentAsWindow(*this);
    zl::presentAsPicture(*m_ui->Section);
    zl::presentAsPicture(*m_ui->Development);
    zl::tieCaption(*m_ui->PiecesTitle, *m_ui->PiecesTable);
    m_ui->PiecesTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(m_ui->PiecesTable, &QTableWidget::itemSelectionChanged, this,
            &MeasuresWindow::piecesTableSelectionChanged);
    // Below the development: its pages to cut out and glue, at 1 cell = 1 cm.
    m_printDevelopments = new QPushButton(tr("Друкувати розгортку…"), this);
    m_printDevelopments->setObjectName(QStringLiteral("PrintDevelopmentButton"));
    m_ui->Pictures->addWidget(m_printDevelopments, 0, Qt::AlignRight);
    connect(m_printDevelopments, &QPushButton::clicked, this, &MeasuresWindow::printDevelopmentsClick);
    showMeasures(zl::measureBody({}, zl::SweepAxis::None));
}

// Escape closes it, as it closes a dialog, wherever the focus is inside it: the table passes
// the key on. Ctrl+Tab and Ctrl+Shift+Tab move on as Tab and Shift+Tab do, the way out of a
// control that keeps Tab for itself on both platforms.
void MeasuresWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) && (event->modifiers() & Qt::ControlModifier)) {
        focusNextPrevChild(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        return;
    }
    QWidget::keyPressEvent(event);
}

MeasuresWindow::~MeasuresWindow() = default;

// In the language chosen now: the form's texts, the button's, and the body's measures
// written anew, the piece chosen staying chosen.
void MeasuresWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        m_printDevelopments->setText(tr("Друкувати розгортку…"));
        const QList<QTableWidgetItem*> chosen = m_ui->PiecesTable->selectedItems();
        const int row = chosen.isEmpty() ? -1 : chosen.front()->row();
        showMeasures(m_body);
        if (row >= 0 && row < m_ui->PiecesTable->rowCount()) m_ui->PiecesTable->selectRow(row);
    }
    QWidget::changeEvent(event);
}

void MeasuresWindow::showBody(const zl::PupilWork& work)
{
    showMeasures(zl::measureBody(work.points, work.axis));
}

void MeasuresWindow::printDevelopments(QPagedPaintDevice& pages) const { paintDevelopments(pages, m_body); }

void MeasuresWindow::printDevelopmentsClick()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) zl::reportErrors([&] { printDevelopments(printer); });
}

void MeasuresWindow::showMeasures(zl::BodyMeasures body)
{
    m_body = std::move(body);
    m_printDevelopments->setEnabled(!m_body.pieces.empty());
    const std::string separator = zl::decimalSeparator();
    const zl::MeasuresText t = zl::describeBody(m_body, separator);
    setLine(m_ui->BodyName, t.heading);
    setLine(m_ui->Dimensions, t.dimensions);
    setLine(m_ui->Volume, t.volume);
    setLine(m_ui->VolumeIntegral, t.volumeIntegral);
    setLine(m_ui->LateralArea, t.lateralArea);
    setLine(m_ui->BaseArea, t.baseArea);
    setLine(m_ui->TotalArea, t.totalArea);
    setLine(m_ui->AxialSection, t.axialSection);
    setLine(m_ui->PappusVolume, t.pappusVolume);
    setLine(m_ui->PappusArea, t.pappusArea);
    m_ui->PappusTitle->setVisible(!t.pappusArea.isEmpty());
    setLine(m_ui->Note, t.note);
    setLine(m_ui->GridNote, t.offGrid);
    setLine(m_ui->SectionTitle, t.pictureTitle);
    m_ui->Section->setVisible(!t.pictureTitle.isEmpty());
    m_ui->Section->setBody(m_body);
    m_ui->Section->setAccessibleName(t.pictureTitle);
    m_ui->Section->setAccessibleDescription(t.axialSection);
    showPieces(separator);
}

void MeasuresWindow::showPieces(const std::string& separator)
{
    const std::vector<zl::PieceRow> rows = zl::pieceRows(m_body, separator);
    QTableWidget* table = m_ui->PiecesTable;
    {
        // Filling the table is not the pupil's choice of a row.
        const QSignalBlocker quiet(table);
        table->clearContents();
        table->setRowCount(static_cast<int>(rows.size()));
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            const zl::PieceRow& row = rows[static_cast<std::size_t>(r)];
            int c = 0;
            for (const QString* cell :
                 {&row.segment, &row.name, &row.dimensions, &row.formula, &row.area, &row.radius, &row.volume}) {
                table->setItem(r, c++, new QTableWidgetItem(*cell));
            }
        }
    }
    m_ui->PiecesTitle->setVisible(!rows.empty());
    table->setVisible(!rows.empty());

    // The development of the curved piece, where there is one, shows first.
    int first = rows.empty() ? -1 : 0;
    for (int r = 0; r < static_cast<int>(m_body.pieces.size()); ++r) {
        if (zl::isCurved(m_body.pieces[static_cast<std::size_t>(r)].kind)) {
            first = r;
            break;
        }
    }
    {
        const QSignalBlocker quiet(table);
        if (first >= 0) table->selectRow(first);
    }
    piecesTableSelectionChanged();
}

void MeasuresWindow::piecesTableSelectionChanged()
{
    const QList<QTableWidgetItem*> chosen = m_ui->PiecesTable->selectedItems();
    const int row = chosen.isEmpty() ? -1 : chosen.front()->row();
    if (row < 0 || row >= static_cast<int>(m_body.pieces.size())) {
        m_ui->Development->clear();
        m_ui->Development->hide();
        m_ui->Development->setAccessibleName(QString());
        m_ui->Development->setAccessibleDescription(QString());
        setLine(m_ui->DevelopmentTitle, QString());
        return;
    }
    const zl::Piece& piece = m_body.pieces[static_cast<std::size_t>(row)];
    const zl::DevelopmentText text = zl::describeDevelopment(piece.development, zl::decimalSeparator());
    setLine(m_ui->DevelopmentTitle, text.title);
    m_ui->Development->show();
    m_ui->Development->setDevelopment(piece.development, text);
    // What the picture writes on the development, in words.
    QStringList measures;
    for (const QString* m : {&text.width, &text.height, &text.outerRadius, &text.innerRadius, &text.angle}) {
        if (!m->isEmpty()) measures << *m;
    }
    m_ui->Development->setAccessibleName(text.title);
    m_ui->Development->setAccessibleDescription(measures.join(QStringLiteral("; ")));
}
