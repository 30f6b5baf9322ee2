// The cone page, conus.jpg.
#include "tools/textbook_page.h"

namespace zl::page {

Page conePage()
{
    const QString phi = italic(QStringLiteral("φ"));
    const QString alpha = italic(QStringLiteral("α"));
    const QString sab = coloured(kColours.section.darker(130), QStringLiteral("SAB"));
    // The area of the axial section; S alone names the vertex.
    const QString sSab = S + sub(italic(QStringLiteral("SAB")));
    return {
        "conus.jpg", 2, QStringLiteral("Конус"),
        {
            text(QStringLiteral(
                "<b>Конусом</b> називається тіло, утворене обертанням прямокутного трикутника "
                "навколо прямої, що містить його катет. Ця пряма — <b>вісь</b> конуса, катет — "
                "його <b>висота</b>. Гіпотенуза описує бічну поверхню; кожне її положення — "
                "<b>твірна</b>. Другий катет описує круг — <b>основу</b> конуса.")),
            figure(drawConeFigure, 360,
                   QStringLiteral("Рис. 1. Конус і його осьовий переріз <i>SAB</i>")),
            heading(QStringLiteral("Елементи")),
            elements(
                elementRow(S, QStringLiteral("вершина конуса"))
                + elementRow(R, QStringLiteral("радіус основи"))
                + elementRow(H, QStringLiteral("висота <i>SO</i>: відрізок осі від вершини до "
                                               "центра основи <i>O</i>"))
                + elementRow(L, QStringLiteral("твірна: відрізок, що сполучає вершину з точкою "
                                               "кола основи; ")
                                    + L + sq + " = " + R + sq + " + " + H + sq)
                + elementRow(sab, QStringLiteral("осьовий переріз: рівнобедрений трикутник з "
                                                 "основою <i>AB</i> = 2")
                                      + R + QStringLiteral(" і бічними сторонами <i>SA</i> = "
                                                           "<i>SB</i> = ")
                                      + L)),
            formulas(
                formulaRow(QStringLiteral("Площа бічної поверхні"),
                           S + sub(QStringLiteral("біч")) + " = " + Pi + R + L)
                + formulaRow(QStringLiteral("Площа повної поверхні"),
                             S + sub(QStringLiteral("повн")) + " = " + Pi + R + "(" + R + " + " + L
                                 + ")")
                + formulaRow(QStringLiteral("Об’єм"),
                             V + " = " + inLine(1, 3) + "·" + Pi + R + sq + H)
                + formulaRow(QStringLiteral("Площа осьового перерізу"),
                             sSab + " = " + R + H)),

            heading(QStringLiteral("Осьовий переріз і кут нахилу твірної")),
            figureBeside(
                drawConeAxialSectionFigure, QSizeF(236, 232),
                QStringLiteral("Рис. 2. Осьовий переріз конуса"),
                QStringLiteral("Висота <i>SO</i> ділить осьовий переріз <i>SAB</i> на два рівні "
                               "прямокутні трикутники з катетами ")
                    + R + QStringLiteral(" і ") + H + QStringLiteral(" та гіпотенузою ") + L
                    + QStringLiteral(" (рис. 2). Тому площа перерізу ") + sSab + " = "
                    + inLine(1, 2) + "·2" + R + "·" + H + " = " + R + H + ".<br>"
                    + QStringLiteral("<b>Кут між твірною і площиною основи</b> ") + phi
                    + QStringLiteral(" — це кут <i>SBO</i> між твірною <i>SB</i> і її проєкцією "
                                     "<i>OB</i> на площину основи. З прямокутного трикутника "
                                     "<i>SOB</i>:<br>")
                    + R + " = " + L + " cos&nbsp;" + phi + ",&nbsp; " + H + " = " + L
                    + " sin&nbsp;" + phi + ",&nbsp; tg&nbsp;" + phi + " = " + H
                    + "&nbsp;:&nbsp;" + R + "."),

            heading(QStringLiteral("Розгортка конуса")),
            text(QStringLiteral("Розріжемо бічну поверхню конуса по твірній і розгорнемо її на "
                                "площину. Дістанемо круговий сектор, радіус якого дорівнює "
                                "твірній ")
                 + L + QStringLiteral(", а довжина дуги — довжині кола основи 2") + Pi + R
                 + QStringLiteral(" (рис. 3). Довжина дуги становить 2") + Pi + R + " : 2" + Pi + L + " = "
                 + R + " : " + L + QStringLiteral(" довжини кола радіуса ") + L
                 + QStringLiteral(", тому кут сектора ") + alpha + " = 360°·" + R + " : " + L
                 + QStringLiteral(", а його площа ") + Pi + L + sq + "·" + R + " : " + L + " = "
                 + Pi
                 + R + L + QStringLiteral(" — це ") + S + sub(QStringLiteral("біч"))
                 + QStringLiteral(". Сектор разом із кругом основи — <b>розгортка</b> конуса.")),
            figure(drawConeNetFigure, 344,
                   QStringLiteral("Рис. 3. Розгортка конуса: сектор з кутом α = 360°·<i>R</i> : "
                                  "<i>l</i> і круг основи")),

            example(QStringLiteral("<b>Приклад 1.</b> Радіус основи конуса <i>R</i> = 8") + cm
                    + QStringLiteral(", висота <i>H</i> = 15") + cm + QStringLiteral(". Тоді ")
                    + "<i>l</i> = √(8" + sq + " + 15" + sq + ") = √289 = 17" + cm + ".<br>"
                    + S + sub(QStringLiteral("біч")) + " = π·8·17 = 136π ≈ 427,3" + cm2 + ";<br>"
                    + S + sub(QStringLiteral("повн")) + " = π·8·(8 + 17) = 200π ≈ 628,3" + cm2
                    + ";<br>" + V + " = " + inLine(1, 3) + "·π·8" + sq + "·15 = 320π ≈ 1005,3"
                    + cm3 + ";<br>"
                    + QStringLiteral("площа осьового перерізу ") + sSab + " = 8·15 = 120" + cm2
                    + ";<br>cos&nbsp;" + phi + " = " + inLine(8, 17) + ", sin&nbsp;" + phi
                    + " = "
                    + inLine(15, 17) + ", " + phi + " ≈ 61,9°;<br>"
                    + QStringLiteral("кут розгортки ") + alpha + " = 360°·" + inLine(8, 17)
                    + " ≈ 169,4°."),

            heading(QStringLiteral("Зрізаний конус")),
            text(QStringLiteral("Площина, паралельна основі конуса, відтинає від нього менший "
                                "конус. Частина конуса між основою і січною площиною "
                                "називається <b>зрізаним конусом</b> (рис. 4). Його "
                                "<b>основи</b> — круги радіусів ")
                 + R + QStringLiteral(" і ") + r + QStringLiteral(", <b>висота</b> ") + h + " = "
                 + italic(QStringLiteral("O")) + o1
                 + QStringLiteral(" — відстань між основами, <b>твірна</b> ") + L
                 + QStringLiteral(" — частина твірної повного конуса між основами. Осьовий "
                                  "переріз зрізаного конуса — рівнобічна трапеція з основами 2")
                 + R + QStringLiteral(" і 2") + r + QStringLiteral(", бічними сторонами ") + L
                 + QStringLiteral(" і висотою ") + h + QStringLiteral("; звідси ") + L + sq + " = "
                 + h + sq + " + (" + R + " − " + r + ")" + sq + "."),
            figure(drawFrustumFigure, 306,
                   QStringLiteral("Рис. 4. Зрізаний конус; крапками показано відтятий конус")),
            formulas(
                formulaRow(QStringLiteral("Твірна"),
                           L + sq + " = " + h + sq + " + (" + R + " − " + r + ")" + sq)
                + formulaRow(QStringLiteral("Площа бічної поверхні"),
                             S + sub(QStringLiteral("біч")) + " = " + Pi + "(" + R + " + " + r
                                 + ")" + L)
                + formulaRow(QStringLiteral("Площа повної поверхні"),
                             S + sub(QStringLiteral("повн")) + " = " + S
                                 + sub(QStringLiteral("біч")) + " + " + Pi + R + sq + " + " + Pi
                                 + r + sq)
                + formulaRow(QStringLiteral("Об’єм"),
                             V + " = " + inLine(1, 3) + "·" + Pi + h + "(" + R + sq + " + " + R + r
                                 + " + " + r + sq + ")")),
            example(QStringLiteral("<b>Приклад 2.</b> Радіуси основ зрізаного конуса <i>R</i> = 10")
                    + cm + QStringLiteral(" і <i>r</i> = 4") + cm
                    + QStringLiteral(", висота <i>h</i> = 8") + cm + ".<br>"
                    + "<i>l</i> = √(8" + sq + " + (10 − 4)" + sq + ") = √100 = 10" + cm + ";<br>"
                    + S + sub(QStringLiteral("біч")) + " = π·(10 + 4)·10 = 140π ≈ 439,8" + cm2
                    + ";<br>" + S + sub(QStringLiteral("повн")) + " = 140π + π·10" + sq + " + π·4"
                    + sq + " = 256π ≈ 804,2" + cm2 + ";<br>" + V + " = " + inLine(1, 3)
                    + "·π·8·(10" + sq + " + 10·4 + 4" + sq + ") = " + inLine(1, 3)
                    + "·π·8·156 = 416π ≈ 1306,9" + cm3 + "."),
        },
        false};
}

} // namespace zl::page
