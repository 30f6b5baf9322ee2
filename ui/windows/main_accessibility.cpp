#include "ui/windows/main_accessibility.h"

#include "geometry/work_file.h"
#include "ui/accessible_caption.h"
#include "ui/accessible_tree.h"
#include "ui_Unit2.h"

#include <QScrollArea>
#include <QScrollBar>

#include <array>
#include <initializer_list>

namespace {

// The texts of one language. "%1" and "%2" stand for the values, in the read-outs' digits.
struct Texts {
    const char* revolve[3];     // about OY, OZ, OX: the buttons "|| OY", "|| OZ", "|| OX"
    const char* stepUp;         // "+"
    const char* stepDown;       // "-"
    const char* stepAngle;      // Edit2
    const char* shapeName;      // Edit3
    const char* turn[3];        // about OY, OZ, OX: ScrollBar2, ScrollBar1, ScrollBar3
    const char* languages[3];   // "Uk", "Ru", "En"
    const char* colourGrid;
    const char* colours[16];    // the colours the cells give, row by row
    const char* foreground;
    const char* background;
    const char* surface;        // the cursor's node
    const char* noPoints;
    const char* profile;        // the point count, the points
    const char* profileShape;   // the shape's name, the point count, the points
    const char* point;
    const char* body;           // the axis, the vertex count
    const char* bodyVertices;
    const char* polygonVertices;
    const char* cursorY;
    const char* cursorZ;
    const char* lastPointNumber;
    const char* lastPointY;     // the point's number, its Y
    const char* lastPointZ;
    const char* noLastPoint;
    const char* none;           // no value to say
    const char* unknown;        // the cursor's, before it has come over the surface
    const char* scrollAcross;   // the client area's scroll bars
    const char* scrollDown;
};

constexpr std::array<Texts, 3> kTexts{{
    {
        {"Обернути профіль навколо осі OY", "Обернути профіль навколо осі OZ", "Обернути профіль навколо осі OX"},
        "Збільшити крок обертання",
        "Зменшити крок обертання",
        "Щільність: крок обертання в радіанах",
        "Назва фігури",
        {"Поворот навколо осі OY", "Поворот навколо осі OZ", "Поворот навколо осі OX"},
        {"Українська мова", "Російська мова", "Англійська мова"},
        "Колір малювання",
        {"чорний", "бордовий", "зелений", "оливковий", "темно-синій", "фіолетовий", "бірюзовий", "сріблястий",
         "сірий", "червоний", "салатовий", "жовтий", "синій", "пурпуровий", "блакитний", "кремовий"},
        "колір малювання",
        "колір фону",
        "Креслення, курсор: Y = %1, Z = %2",
        "Точок немає.",
        "Профіль, точок: %1: %2.",
        "Профіль: %1, точок: %2: %3.",
        "Y = %1, Z = %2",
        " Тіло обертання навколо осі %1, вершин: %2.",
        "Вершин тіла: %1",
        "Вершин многокутника: %1",
        "Курсор: Y = %1",
        "Курсор: Z = %1",
        "Номер останньої точки: %1",
        "Остання точка %1: Y = %2",
        "Остання точка %1: Z = %2",
        "Остання точка: немає",
        "немає",
        "невідомо",
        "Прокрутка вікна по горизонталі",
        "Прокрутка вікна по вертикалі",
    },
    {
        {"Вращать профиль вокруг оси OY", "Вращать профиль вокруг оси OZ", "Вращать профиль вокруг оси OX"},
        "Увеличить шаг вращения",
        "Уменьшить шаг вращения",
        "Плотность: шаг вращения в радианах",
        "Название фигуры",
        {"Поворот вокруг оси OY", "Поворот вокруг оси OZ", "Поворот вокруг оси OX"},
        {"Украинский язык", "Русский язык", "Английский язык"},
        "Цвет рисования",
        {"чёрный", "бордовый", "зелёный", "оливковый", "тёмно-синий", "фиолетовый", "бирюзовый", "серебристый",
         "серый", "красный", "салатовый", "жёлтый", "синий", "пурпурный", "голубой", "кремовый"},
        "цвет рисования",
        "цвет фона",
        "Чертёж, курсор: Y = %1, Z = %2",
        "Точек нет.",
        "Профиль, точек: %1: %2.",
        "Профиль: %1, точек: %2: %3.",
        "Y = %1, Z = %2",
        " Тело вращения вокруг оси %1, вершин: %2.",
        "Вершин тела: %1",
        "Вершин многоугольника: %1",
        "Курсор: Y = %1",
        "Курсор: Z = %1",
        "Номер последней точки: %1",
        "Последняя точка %1: Y = %2",
        "Последняя точка %1: Z = %2",
        "Последняя точка: нет",
        "нет",
        "неизвестно",
        "Прокрутка окна по горизонтали",
        "Прокрутка окна по вертикали",
    },
    {
        {"Revolve the profile about the OY axis", "Revolve the profile about the OZ axis",
         "Revolve the profile about the OX axis"},
        "Increase the rotation step",
        "Decrease the rotation step",
        "Density: rotation step in radians",
        "Shape name",
        {"Turn about the OY axis", "Turn about the OZ axis", "Turn about the OX axis"},
        {"Ukrainian language", "Russian language", "English language"},
        "Drawing colour",
        {"black", "maroon", "green", "olive", "navy", "purple", "teal", "silver", "grey", "red", "lime", "yellow",
         "blue", "fuchsia", "aqua", "cream"},
        "drawing colour",
        "background colour",
        "Drawing, cursor: Y = %1, Z = %2",
        "No points.",
        "Profile, points: %1: %2.",
        "Profile: %1, points: %2: %3.",
        "Y = %1, Z = %2",
        " Body of revolution about the %1 axis, vertices: %2.",
        "Body vertices: %1",
        "Polygon vertices: %1",
        "Cursor: Y = %1",
        "Cursor: Z = %1",
        "Last point number: %1",
        "Last point %1: Y = %2",
        "Last point %1: Z = %2",
        "Last point: none",
        "none",
        "unknown",
        "Scroll the window across",
        "Scroll the window up and down",
    },
}};

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// Qt announces every name set, so one that stays is not set again.
void setName(QWidget* control, const QString& name)
{
    if (control->accessibleName() != name) control->setAccessibleName(name);
}

// A read-out's number, or the word for its absence where it shows none: nothing, or, as
// the cursor's before the first move, a letter where the number will stand.
QString valueOf(const QString& shown, const char* absent)
{
    bool isNumber = false;
    shown.toInt(&isNumber);
    return isNumber ? shown : text(absent);
}

const char* axisName(zl::SweepAxis axis)
{
    switch (axis) {
    case zl::SweepAxis::OX: return "OX";
    case zl::SweepAxis::OY: return "OY";
    case zl::SweepAxis::OZ: return "OZ";
    case zl::SweepAxis::None: break;
    }
    return "";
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

void MainAccessibility::setLanguage(int language)
{
    if (language < 0 || language >= static_cast<int>(kTexts.size())) return;
    m_language = language;
    nameControls();
}

void MainAccessibility::nameControls()
{
    const Texts& t = kTexts[static_cast<std::size_t>(m_language)];
    setName(m_ui.xpButton5, text(t.revolve[0]));
    setName(m_ui.xpButton4, text(t.revolve[1]));
    setName(m_ui.xpButton3, text(t.revolve[2]));
    setName(m_ui.xpButton13, text(t.stepUp));
    setName(m_ui.xpButton14, text(t.stepDown));
    setName(m_ui.Edit2, text(t.stepAngle));
    setName(m_ui.Edit3, text(t.shapeName));
    setName(m_ui.ScrollBar2, text(t.turn[0]));
    setName(m_ui.ScrollBar1, text(t.turn[1]));
    setName(m_ui.ScrollBar3, text(t.turn[2]));
    // A screen reader speaks a control by the caption tied to it: the captions say it too,
    // not "@ ОY".
    setName(m_ui.Label6, text(t.turn[0]));
    setName(m_ui.Label7, text(t.turn[1]));
    setName(m_ui.Label20, text(t.turn[2]));
    setName(m_ui.xpCheckBox1, text(t.languages[0]));
    setName(m_ui.xpCheckBox2, text(t.languages[1]));
    setName(m_ui.xpCheckBox3, text(t.languages[2]));
    setName(m_ui.ColorGrid1, text(t.colourGrid));
    if (m_clientArea != nullptr) {
        setName(m_clientArea->horizontalScrollBar(), text(t.scrollAcross));
        setName(m_clientArea->verticalScrollBar(), text(t.scrollDown));
    }
    QStringList colours;
    for (const char* colour : t.colours) colours << text(colour);
    m_ui.ColorGrid1->setCellNames(colours, text(t.foreground), text(t.background));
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
    const Texts& t = kTexts[static_cast<std::size_t>(m_language)];
    // In the read-outs' coordinates: from the centre, Z up.
    const int across = x - m_ui.Image1->width() / 2;
    const int up = m_ui.Image1->height() / 2 - y;
    setName(m_ui.Image1, text(t.surface).arg(across).arg(up));
}

void MainAccessibility::readoutShown(zl::Readout readout)
{
    const Texts& t = kTexts[static_cast<std::size_t>(m_language)];
    const auto lastPoint = [&](QLabel* number, QLabel* value, const char* name) {
        setName(number, text(t.lastPointNumber).arg(number->text()));
        setName(value, value->text().isEmpty() ? text(t.noLastPoint) : text(name).arg(number->text(), value->text()));
    };
    switch (readout) {
    case zl::Readout::BodyVertexCount:
        setName(m_ui.Label9, text(t.bodyVertices).arg(valueOf(m_ui.Label9->text(), t.none)));
        break;
    case zl::Readout::PointCount:
        setName(m_ui.Label5, text(t.polygonVertices).arg(valueOf(m_ui.Label5->text(), t.none)));
        break;
    case zl::Readout::CursorY: setName(m_ui.Label10, text(t.cursorY).arg(valueOf(m_ui.Label10->text(), t.unknown))); break;
    case zl::Readout::CursorZ: setName(m_ui.Label11, text(t.cursorZ).arg(valueOf(m_ui.Label11->text(), t.unknown))); break;
    case zl::Readout::LastPointNumberByY:
    case zl::Readout::LastPointY: lastPoint(m_ui.Label14, m_ui.Label3, t.lastPointY); break;
    case zl::Readout::LastPointNumberByZ:
    case zl::Readout::LastPointZ: lastPoint(m_ui.Label15, m_ui.Label4, t.lastPointZ); break;
    // The fields are named once; what they hold is their text.
    case zl::Readout::ProfileShape:
    case zl::Readout::StepAngle: break;
    }
}

void MainAccessibility::describeSurface()
{
    const Texts& t = kTexts[static_cast<std::size_t>(m_language)];
    const zl::PupilWork work = zl::currentWork(m_geometry);
    QString description;
    if (work.points.empty()) {
        description = text(t.noPoints);
    } else {
        QStringList points;
        for (const zl::ProfilePoint& p : work.points) points << text(t.point).arg(p.x).arg(p.y);
        const QString list = points.join(QStringLiteral("; "));
        const QString count = QString::number(work.points.size());
        const QString shape = m_ui.Edit3->text();
        description = shape.isEmpty() ? text(t.profile).arg(count, list) : text(t.profileShape).arg(shape, count, list);
        if (work.axis != zl::SweepAxis::None) {
            description += text(t.body).arg(QString::fromLatin1(axisName(work.axis)), valueOf(m_ui.Label9->text(), t.none));
        }
    }
    if (m_ui.Image1->accessibleDescription() != description) m_ui.Image1->setAccessibleDescription(description);
}
