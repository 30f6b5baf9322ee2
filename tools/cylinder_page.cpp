// The cylinder page, cil.jpg.
#include "tools/textbook_page.h"

namespace zl::page {

// Builds the page as one return value: rich-text strings are joined with + and handed to block
// helpers in reading order. No formula is evaluated here. The numbers in the worked examples are
// typed in, so a change to one input has to be carried by hand through everything that follows
// from it. With R = 7 and H = 10 the side gives 2π·7·10 = 140π ≈ 439,8, the two bases add 2·49π =
// 98π, and the total 238π ≈ 747,7 comes back later as the area of the net.
Page cylinderPage()
{
    // The name of the axial section in the section ink, used as the symbol of its row among the
    // elements. The area formula and Example 1 write the same four letters as an italic subscript
    // without this colour, so renaming a corner means changing those, the caption of figure 1 and
    // the sides named in the row as well. The sides depend on the order of the letters: AB = 2R is
    // a diameter of the base and BC = H is the height, so R = 7 and H = 10 give a rectangle of 14
    // by 10 with the area 140.
    const QString abcd = coloured(kColours.sectionInk, QStringLiteral("ABCD"));
    // Side of a section parallel to the axis, kept in one string because the paragraph on sections
    // needs it both as a side and as a factor of the area. The perpendicular from the centre
    // halves the chord, so half of it is √(R² − d²) and the leading 2 restores the whole: R = 7
    // and d = 3 give 2√40 ≈ 12,6, as in Example 1. It holds for d < R, and d = 0 gives the
    // diameter 2R. The brackets show how far the root reaches. That paragraph also spells out the
    // half chord separately, so keep the two in step.
    const QString chord = QStringLiteral("2√(") + R + sq + QStringLiteral(" − ") + d + sq + ")";
    // The generatrix named by its two ends. Only the digit goes through sub, so the index hangs on
    // the second letter alone. The first paragraph introduces the same two points with its own
    // strings, so both places have to change together. The row that uses this name states L = H,
    // which Example 1 relies on: a segment of 12 between the two base circles is no generatrix
    // when H = 10. Its projection √(144 − 100) = √44 is a chord with half √11, which leaves √(49 −
    // 11) = √38 ≈ 6,2 to the axis.
    const QString mm1 = italic(QStringLiteral("MM")) + sub(QStringLiteral("1"));
    // The figure numbers 1 to 5 are typed into both captions and text, so moving, adding or
    // dropping a figure means renumbering both; the references to § 2 and § 3 are typed too. The
    // strings are rich text, so the sign in d < R is written as an entity, since a bare one could
    // open a tag. In the inscribed cylinder r : R = (H − h) : H, so h = H/2 gives r = R/2. Example
    // 2 reuses the cylinder of Example 1: the cone's 513,1 and the remaining 1026,3 add up to the
    // 1539,4 found there.
    return {
        "cil.jpg", 1, QStringLiteral("Циліндр"),
        {
            text(QStringLiteral(
                "<b>Циліндром</b> називається тіло, утворене обертанням прямокутника навколо "
                "прямої, що містить його сторону. Ця пряма — <b>вісь</b> циліндра. Протилежна "
                "сторона описує бічну поверхню; кожне її положення — <b>твірна</b>. Дві інші "
                "сторони описують два рівні круги — <b>основи</b> циліндра.<br>"
                "Точки кіл основ, що лежать на одній прямій, паралельній осі, називаються "
                "<b>відповідними</b> (на рис. 1 — точки <i>M</i> і <i>M</i>")
                 + sub(QStringLiteral("1"))
                 + QStringLiteral("). Отже, твірна — відрізок, що сполучає відповідні точки кіл "
                                  "основ; усі твірні паралельні осі й дорівнюють висоті.")),
            figure(drawCylinderFigure, 360,
                   QStringLiteral("Рис. 1. Циліндр і його осьовий переріз <i>ABCD</i>")),
            heading(QStringLiteral("Елементи")),
            elements(
                elementRow(R, QStringLiteral("радіус основи"))
                + elementRow(H, QStringLiteral("висота: відстань між площинами основ"))
                + elementRow(L, QStringLiteral("твірна ") + mm1
                                    + QStringLiteral(": відрізок, що сполучає відповідні точки "
                                                     "кіл основ; ")
                                    + L + " = " + H)
                + elementRow(italic(QStringLiteral("O")) + o1,
                             QStringLiteral("відрізок осі, що сполучає центри основ; ")
                                 + italic(QStringLiteral("O")) + o1 + " = " + H)
                + elementRow(abcd,
                             QStringLiteral("осьовий переріз, тобто переріз площиною, що "
                                            "проходить через вісь: прямокутник зі сторонами ")
                                 + italic(QStringLiteral("AB")) + " = 2" + R + QStringLiteral(" і ")
                                 + italic(QStringLiteral("BC")) + " = " + H)),
            formulas(
                formulaRow(QStringLiteral("Площа бічної поверхні"),
                           S + sub(QStringLiteral("біч")) + " = 2" + Pi + R + H)
                + formulaRow(QStringLiteral("Площа повної поверхні"),
                             S + sub(QStringLiteral("повн")) + " = 2" + Pi + R + "(" + R + " + "
                                 + H + ")")
                + formulaRow(QStringLiteral("Об’єм"), V + " = " + Pi + R + sq + H)
                + formulaRow(QStringLiteral("Площа осьового перерізу"),
                             S + sub(italic(QStringLiteral("ABCD"))) + " = 2" + R + H)),

            heading(QStringLiteral("Розгортка циліндра")),
            text(QStringLiteral("Розріжемо бічну поверхню циліндра по твірній і розгорнемо її на "
                                "площину. Дістанемо прямокутник: одна його сторона дорівнює "
                                "довжині кола основи 2")
                 + Pi + R + QStringLiteral(", друга — висоті ") + H
                 + QStringLiteral(". Цей прямокутник і два круги основ утворюють "
                                  "<b>розгортку</b> циліндра (рис. 2). Площа прямокутника — це "
                                  "площа бічної поверхні: ")
                 + S + sub(QStringLiteral("біч")) + " = 2" + Pi + R + "·" + H
                 + QStringLiteral("; додавши площу двох основ 2") + Pi + R + sq
                 + QStringLiteral(", дістанемо ") + S + sub(QStringLiteral("повн")) + "."),
            figure(drawCylinderNetFigure, 400,
                   QStringLiteral("Рис. 2. Розгортка циліндра: прямокутник 2π<i>R</i> × "
                                  "<i>H</i> і два круги радіуса <i>R</i>")),

            heading(QStringLiteral("Перерізи циліндра")),
            text(QStringLiteral("Переріз циліндра площиною, <b>паралельною осі</b>, — "
                                "прямокутник (рис.&nbsp;3,&nbsp;а): дві його сторони — твірні "
                                "завдовжки ")
                 + H
                 + QStringLiteral(", дві інші — хорди основ. Якщо площина віддалена від осі на ")
                 + d + " (" + d + " &lt; " + R
                 + QStringLiteral("), то хорда лежить на відстані ") + d
                 + QStringLiteral(" від центра основи (рис.&nbsp;3,&nbsp;б). Перпендикуляр, "
                                  "опущений із центра на хорду, ділить її навпіл, і з "
                                  "прямокутного трикутника з "
                                  "гіпотенузою ")
                 + R + QStringLiteral(" і катетом ") + d
                 + QStringLiteral(" половина хорди дорівнює √(") + R + sq + " − " + d + sq
                 + QStringLiteral("). Отже, сторони перерізу — ") + chord + QStringLiteral(" і ")
                 + H + QStringLiteral(", його площа ") + S + " = " + chord + "·" + H
                 + QStringLiteral(". При ") + d
                 + QStringLiteral(" = 0 це осьовий переріз зі сторонами 2") + R
                 + QStringLiteral(" і ") + H + ".<br>"
                 + QStringLiteral("Переріз циліндра площиною, <b>паралельною основі</b>, — круг, "
                                  "що дорівнює основі (рис.&nbsp;3,&nbsp;в).")),
            figure(drawCylinderSectionsFigure, 262,
                   QStringLiteral("Рис. 3. Перерізи циліндра: а) площиною, паралельною осі; "
                                  "б) вигляд основи зверху: хорда перерізу на відстані <i>d</i> від "
                                  "центра; в) площиною, паралельною основі")),

            heading(QStringLiteral("Рівносторонній циліндр")),
            figureBeside(drawEquilateralCylinderFigure, QSizeF(244, 222),
                         QStringLiteral("Рис. 4. Рівносторонній циліндр"),
                         QStringLiteral("Циліндр, висота якого дорівнює діаметру основи (")
                             + H + " = 2" + R
                             + QStringLiteral("), називається <b>рівностороннім</b>. Його "
                                              "осьовий переріз — квадрат зі стороною 2")
                             + R + QStringLiteral(", а площа бічної поверхні ") + S
                             + sub(QStringLiteral("біч")) + " = 2" + Pi + R + "·2" + R + " = 4"
                             + Pi + R + sq
                             + QStringLiteral(". Лише в рівносторонній циліндр можна вписати "
                                              "кулю: вона дотикається до обох основ і до кожної "
                                              "твірної (§ 3).")),

            example(QStringLiteral("<b>Приклад 1.</b> Радіус основи циліндра <i>R</i> = 7") + cm
                    + QStringLiteral(", висота <i>H</i> = 10") + cm + ".<br>"
                    + S + sub(QStringLiteral("біч")) + " = 2π·7·10 = 140π ≈ 439,8" + cm2 + ";<br>"
                    + S + sub(QStringLiteral("повн")) + " = 2π·7·(7 + 10) = 238π ≈ 747,7" + cm2
                    + ";<br>" + V + " = π·7" + sq + "·10 = 490π ≈ 1539,4" + cm3 + ".<br>"
                    + QStringLiteral("Розгортка — прямокутник 14π") + cm + " × 10" + cm
                    + QStringLiteral(" (14π ≈ 44,0") + cm
                    + QStringLiteral(") і два круги радіуса 7") + cm
                    + QStringLiteral("; її площа 140π + 2·49π = 238π") + cm2
                    + QStringLiteral(", тобто ") + S + sub(QStringLiteral("повн")) + ".<br>"
                    + QStringLiteral("Осьовий переріз — прямокутник 14") + cm + " × 10" + cm
                    + "; " + S + sub(italic(QStringLiteral("ABCD"))) + " = 2·7·10 = 140" + cm2
                    + ".<br>"
                    + QStringLiteral("Переріз, паралельний осі, на відстані <i>d</i> = 3") + cm
                    + QStringLiteral(" від неї — прямокутник зі сторонами 2√(7") + sq + " − 3"
                    + sq + QStringLiteral(") = 2√40 = 4√10 ≈ 12,6") + cm + QStringLiteral(" і 10")
                    + cm + QStringLiteral("; його площа 10·4√10 = 40√10 ≈ 126,5") + cm2 + ".<br>"
                    + QStringLiteral("Переріз, паралельний основі, — круг радіуса 7") + cm
                    + QStringLiteral("; його площа π·7") + sq + " = 49π ≈ 153,9" + cm2 + ".<br>"
                    + QStringLiteral("Відрізок <i>AB</i> завдовжки 12") + cm
                    + QStringLiteral(" сполучає точки кіл різних основ. Це не твірна: твірна "
                                     "дорівнює <i>H</i> = 10")
                    + cm + QStringLiteral(". Проєкція <i>AB</i> на площину основи — хорда "
                                          "завдовжки √(12")
                    + sq + " − 10" + sq + QStringLiteral(") = √44 = 2√11 ≈ 6,6") + cm
                    + QStringLiteral(", її половина √11") + cm
                    + QStringLiteral(". Відстань від осі до прямої <i>AB</i> дорівнює відстані "
                                     "від центра основи до цієї хорди: √(7")
                    + sq + " − (√11)" + sq + QStringLiteral(") = √(49 − 11) = √38 ≈ 6,2") + cm
                    + "."),

            heading(QStringLiteral("Вписані й описані тіла")),
            text(QStringLiteral("Конус <b>вписаний</b> у циліндр, якщо його основа — одна з "
                                "основ циліндра, а вершина — центр другої основи (рис. 5, а); "
                                "циліндр тоді <b>описаний</b> навколо конуса. Радіуси й висоти "
                                "цих тіл рівні, тому об’єм конуса — третина об’єму циліндра: ")
                 + V + sub(QStringLiteral("кон")) + " = " + inLine(1, 3) + "·" + Pi + R + sq + H
                 + QStringLiteral(".<br>Циліндр <b>вписаний</b> у конус, якщо одна його основа "
                                  "лежить на основі конуса, а коло другої основи — на бічній "
                                  "поверхні конуса (рис. 5, б); конус тоді <b>описаний</b> "
                                  "навколо циліндра. Верхня основа циліндра — переріз конуса, "
                                  "паралельний основі (§ 2). Якщо конус має радіус основи ")
                 + R + QStringLiteral(" і висоту ") + H
                 + QStringLiteral(", а циліндр — радіус ") + r + QStringLiteral(" і висоту ") + h
                 + QStringLiteral(", то з подібних трикутників ") + r + " : " + R + " = (" + H
                 + " − " + h + ") : " + H
                 + QStringLiteral(".<br>Кулю, вписану в циліндр чи описану навколо нього, "
                                  "розглянуто в&nbsp;§&nbsp;3.")),
            figure(drawConeCylinderFigure, 222,
                   QStringLiteral("Рис. 5. Осьові перерізи: а) конус, вписаний у циліндр; "
                                  "б) циліндр, вписаний у конус")),
            example(QStringLiteral("<b>Приклад 2.</b> У циліндр із радіусом основи 7") + cm
                    + QStringLiteral(" і висотою 10") + cm + QStringLiteral(" вписано конус.<br>")
                    + V + sub(QStringLiteral("кон")) + " = " + inLine(1, 3)
                    + "·π·7" + sq + "·10 = 490π/3 ≈ 513,1" + cm3
                    + QStringLiteral("; решта циліндра має об’єм 490π − 490π/3 = 980π/3 ≈ "
                                     "1026,3")
                    + cm3 + QStringLiteral(".<br>Твірна конуса √(7") + sq + " + 10" + sq
                    + QStringLiteral(") = √149 ≈ 12,2") + cm + "."),
        },
        false};
}

} // namespace zl::page
