#include "ui/windows/main_accessibility.h"

#include "geometry/axes.h"
#include "geometry/work_file.h"
#include "ui/accessible_caption.h"
#include "ui/accessible_tree.h"
#include "ui_Unit2.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>

#include <initializer_list>

namespace {

// The sixteen colours the cells give, row by row.
constexpr const char* kColourNames[16] = {
    QT_TRANSLATE_NOOP("MainAccessibility", "чорний"),     QT_TRANSLATE_NOOP("MainAccessibility", "бордовий"),
    QT_TRANSLATE_NOOP("MainAccessibility", "зелений"),    QT_TRANSLATE_NOOP("MainAccessibility", "оливковий"),
    QT_TRANSLATE_NOOP("MainAccessibility", "темно-синій"), QT_TRANSLATE_NOOP("MainAccessibility", "фіолетовий"),
    QT_TRANSLATE_NOOP("MainAccessibility", "бірюзовий"),  QT_TRANSLATE_NOOP("MainAccessibility", "сріблястий"),
    QT_TRANSLATE_NOOP("MainAccessibility", "сірий"),      QT_TRANSLATE_NOOP("MainAccessibility", "червоний"),
    QT_TRANSLATE_NOOP("MainAccessibility", "салатовий"),  QT_TRANSLATE_NOOP("MainAccessibility", "жовтий"),
    QT_TRANSLATE_NOOP("MainAccessibility", "синій"),      QT_TRANSLATE_NOOP("MainAccessibility", "пурпуровий"),
    QT_TRANSLATE_NOOP("MainAccessibility", "блакитний"),  QT_TRANSLATE_NOOP("MainAccessibility", "кремовий"),
};

// Qt announces every name set, so one that stays is not set again.
void setName(QWidget* control, const QString& name)
{
    if (control->accessibleName() != name) control->setAccessibleName(name);
}

// A read-out's number, or the word for its absence where it shows none: nothing, or, as
// the cursor's before the first move, a letter where the number will stand.
QString valueOf(const QString& shown, const QString& absent)
{
    bool isNumber = false;
    shown.toInt(&isNumber);
    return isNumber ? shown : absent;
}

} // namespace

MainAccessibility::MainAccessibility(Ui::TForm2& ui, const zl::GeometryState& geometry)
    : m_ui(ui), m_geometry(geometry)
{
    for (QWidget* decoration : std::initializer_list<QWidget*>{ui.Image2, ui.Bevel1, ui.Bevel2, ui.Bevel3, ui.Bevel4,
                                                              ui.Bevel5, ui.Bevel6, ui.Bevel7, ui.Bevel8, ui.Bevel9,
                                                              ui.Bevel10}) {
        zl::hideFromAccessibility(*decoration);
    }
    // Each read-out and field by the caption beside it; the scroll bars by the axis each
    // turns about.
    zl::tieCaption(*ui.Label18, *ui.Label9);
    zl::tieCaption(*ui.Label19, *ui.Label5);
    zl::tieCaption(*ui.Label8, *ui.Edit2);
    zl::tieCaption(*ui.Label17, *ui.Label10);
    zl::tieCaption(*ui.Label12, *ui.Label10);
    zl::tieCaption(*ui.Label13, *ui.Label11);
    zl::tieCaption(*ui.Label16, *ui.Label3);
    zl::tieCaption(*ui.Label1, *ui.Label3);
    zl::tieCaption(*ui.Label2, *ui.Label4);
    zl::tieCaption(*ui.Label6, *ui.ScrollBar2);
    zl::tieCaption(*ui.Label7, *ui.ScrollBar1);
    zl::tieCaption(*ui.Label20, *ui.ScrollBar3);
    m_cursorMoves = QObject::connect(ui.Image1, &SurfaceView::cursorMoved, ui.Image1,
                                     [this](int x, int y) { nameSurfaceCursor(x, y); });
    nameControls();
}

MainAccessibility::~MainAccessibility() { QObject::disconnect(m_cursorMoves); }

void MainAccessibility::nameClientArea(QScrollArea& area)
{
    m_clientArea = &area;
    nameControls();
}

void MainAccessibility::retranslate() { nameControls(); }

void MainAccessibility::nameControls()
{
    setName(m_ui.xpButton5, tr("Обернути профіль навколо осі OY"));
    setName(m_ui.xpButton4, tr("Обернути профіль навколо осі OZ"));
    setName(m_ui.xpButton3, tr("Обернути профіль навколо осі OX"));
    setName(m_ui.xpButton13, tr("Збільшити крок обертання"));
    setName(m_ui.xpButton14, tr("Зменшити крок обертання"));
    setName(m_ui.Edit2, tr("Щільність: крок обертання в радіанах"));
    setName(m_ui.Edit3, tr("Назва фігури"));
    const QString turns[3] = {tr("Поворот навколо осі OY"), tr("Поворот навколо осі OZ"), tr("Поворот навколо осі OX")};
    setName(m_ui.ScrollBar2, turns[0]);
    setName(m_ui.ScrollBar1, turns[1]);
    setName(m_ui.ScrollBar3, turns[2]);
    // A screen reader speaks a control by the caption tied to it: the captions say it too,
    // not "@ ОY".
    setName(m_ui.Label6, turns[0]);
    setName(m_ui.Label7, turns[1]);
    setName(m_ui.Label20, turns[2]);
    setName(m_ui.xpCheckBox1, tr("Українська мова"));
    setName(m_ui.xpCheckBox2, tr("Російська мова"));
    setName(m_ui.xpCheckBox3, tr("Англійська мова"));
    setName(m_ui.ColorGrid1, tr("Колір малювання"));
    if (m_clientArea != nullptr) {
        setName(m_clientArea->horizontalScrollBar(), tr("Прокрутка вікна по горизонталі"));
        setName(m_clientArea->verticalScrollBar(), tr("Прокрутка вікна по вертикалі"));
    }
    QStringList colours;
    for (const char* colour : kColourNames) colours << tr(colour);
    m_ui.ColorGrid1->setCellNames(colours, tr("колір малювання"), tr("колір фону"));
    const zl::SurfacePixel node = m_ui.Image1->cursorNode();
    nameSurfaceCursor(node.x, node.y);
    for (const zl::Readout r : {zl::Readout::BodyVertexCount, zl::Readout::PointCount, zl::Readout::CursorY,
                                zl::Readout::CursorZ, zl::Readout::LastPointNumberByY, zl::Readout::LastPointNumberByZ}) {
        readoutShown(r);
    }
    describeSurface();
}

void MainAccessibility::nameSurfaceCursor(int x, int y)
{
    // In the read-outs' coordinates: from the centre, Z up.
    const int across = x - m_ui.Image1->width() / 2;
    const int up = m_ui.Image1->height() / 2 - y;
    setName(m_ui.Image1, tr("Креслення, курсор: Y = %1, Z = %2").arg(across).arg(up));
}

void MainAccessibility::readoutShown(zl::Readout readout)
{
    const auto lastPoint = [&](QLabel* number, QLabel* value, const QString& name) {
        setName(number, tr("Номер останньої точки: %1").arg(number->text()));
        setName(value, value->text().isEmpty() ? tr("Остання точка: немає") : name.arg(number->text(), value->text()));
    };
    switch (readout) {
    case zl::Readout::BodyVertexCount:
        setName(m_ui.Label9, tr("Вершин тіла: %1").arg(valueOf(m_ui.Label9->text(), tr("немає"))));
        break;
    case zl::Readout::PointCount:
        setName(m_ui.Label5, tr("Вершин многокутника: %1").arg(valueOf(m_ui.Label5->text(), tr("немає"))));
        break;
    // Before the cursor's first move over the surface its read-outs show a letter.
    case zl::Readout::CursorY:
        setName(m_ui.Label10, tr("Курсор: Y = %1").arg(valueOf(m_ui.Label10->text(), tr("невідомо"))));
        break;
    case zl::Readout::CursorZ:
        setName(m_ui.Label11, tr("Курсор: Z = %1").arg(valueOf(m_ui.Label11->text(), tr("невідомо"))));
        break;
    case zl::Readout::LastPointNumberByY:
    case zl::Readout::LastPointY:
        //: %1 the point's number, %2 its coordinate
        lastPoint(m_ui.Label14, m_ui.Label3, tr("Остання точка %1: Y = %2"));
        break;
    case zl::Readout::LastPointNumberByZ:
    case zl::Readout::LastPointZ:
        //: %1 the point's number, %2 its coordinate
        lastPoint(m_ui.Label15, m_ui.Label4, tr("Остання точка %1: Z = %2"));
        break;
    // The fields are named once; what they hold is their text.
    case zl::Readout::ProfileShape:
    case zl::Readout::StepAngle: break;
    }
}

void MainAccessibility::describeSurface()
{
    const zl::PupilWork work = zl::currentWork(m_geometry);
    QString description;
    if (work.points.empty()) {
        description = tr("Точок немає.");
    } else {
        QStringList points;
        for (const zl::ProfilePoint& p : work.points) points << tr("Y = %1, Z = %2").arg(p.x).arg(p.y);
        const QString list = points.join(QStringLiteral("; "));
        const QString count = QString::number(work.points.size());
        const QString shape = m_ui.Edit3->text();
        description = shape.isEmpty()
                          //: %1 the number of points, %2 the points
                          ? tr("Профіль, точок: %1: %2.").arg(count, list)
                          //: %1 the shape's name, %2 the number of points, %3 the points
                          : tr("Профіль: %1, точок: %2: %3.").arg(shape, count, list);
        if (work.axis != zl::SweepAxis::None) {
            //: %1 the axis, %2 the number of the body's vertices; after the profile's description
            description += tr(" Тіло обертання навколо осі %1, вершин: %2.")
                               .arg(QString::fromLatin1(zl::sweepAxisName(work.axis)), valueOf(m_ui.Label9->text(), tr("немає")));
        }
    }
    if (m_ui.Image1->accessibleDescription() != description) m_ui.Image1->setAccessibleDescription(description);
}
