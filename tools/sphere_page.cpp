// The sphere page, circle.jpg.
#include "tools/textbook_page.h"

namespace zl::page {

Page spherePage()
{
    const QString k = italic(QStringLiteral("k"));
    const QString rCut = coloured(kColours.section.darker(130), QStringLiteral("r"));
    return {
        "circle.jpg", 3, QStringLiteral("Сфера і куля"),
        {
            text(QStringLiteral(
                "<b>Кулею</b> називається тіло, утворене обертанням півкруга навколо його "
                "діаметра. Поверхня кулі — <b>сфера</b>: множина всіх точок простору, що лежать "
                "на відстані <i>R</i> від даної точки <i>O</i> — <b>центра</b> кулі.")),
            figure(drawSphereFigure, 360,
                   QStringLiteral("Рис. 1. Куля: центр <i>O</i>, радіус <i>R</i>, діаметр "
                                  "<i>AB</i> на осі і великий круг")),
            heading(QStringLiteral("Елементи")),
            elements(
                elementRow(italic(QStringLiteral("O")), QStringLiteral("центр кулі і сфери"))
                + elementRow(R, QStringLiteral("радіус: відрізок, що сполучає центр з точкою "
                                               "сфери"))
                + elementRow(AB, QStringLiteral("діаметр: відрізок, що проходить через центр і "
                                                "має кінці на сфері; ")
                                     + AB + " = 2" + R)),
            text(QStringLiteral("Пряма <i>AB</i> — вісь, навколо якої обертається півкруг; "
                                "точки <i>A</i> і <i>B</i> — полюси. Переріз кулі площиною, що "
                                "проходить через центр, — <b>великий круг</b> радіуса ")
                 + R + QStringLiteral(", його межа — <b>велике коло</b>. На рис. 1 це "
                                      "екватор: його площина перпендикулярна до осі.")),
            formulas(formulaRow(QStringLiteral("Площа сфери"), S + " = 4" + Pi + R + sq)
                     + formulaRow(QStringLiteral("Об’єм кулі"),
                                  V + " = " + inLine(4, 3) + "·" + Pi + R + cube)),

            heading(QStringLiteral("Переріз кулі площиною")),
            text(QStringLiteral("Будь-який переріз кулі площиною — круг (рис. 2). Його центр ")
                 + o1
                 + QStringLiteral(" — основа перпендикуляра, опущеного з центра кулі на "
                                  "площину. Якщо ")
                 + d + " = " + italic(QStringLiteral("O")) + o1
                 + QStringLiteral(" — відстань від центра до площини (") + d + " &lt; " + R
                 + QStringLiteral("), то з прямокутного трикутника <i>OO</i>") + sub("1")
                 + QStringLiteral("<i>M</i>, де <i>M</i> — точка межі перерізу, радіус "
                                  "перерізу ")
                 + rCut + " = √(" + R + sq + " − "
                 + d + sq
                 + QStringLiteral("). Що ближче площина до центра, то більший переріз; "
                                  "найбільший, при ")
                 + d + QStringLiteral(" = 0, — великий круг.")),
            figure(drawSphereSectionFigure, 290,
                   QStringLiteral("Рис. 2. Переріз кулі площиною на відстані <i>d</i> від "
                                  "центра — круг радіуса <i>r</i>")),

            heading(QStringLiteral("Дотична площина")),
            figureBeside(
                drawTangentPlaneFigure, QSizeF(252, 240),
                QStringLiteral("Рис. 3. Площина α дотикається до кулі в точці <i>A</i>; пряма "
                               "<i>a</i> лежить у площині&nbsp;α, <i>OA</i>&nbsp;⊥&nbsp;<i>a</i>"),
                QStringLiteral("Площина, що має з кулею лише одну спільну точку, називається "
                               "<b>дотичною площиною</b>, а ця точка — <b>точкою дотику</b>.<br>"
                               "Дотична площина перпендикулярна до радіуса, проведеного в "
                               "точку дотику: на рис. 3 α ⊥ <i>OA</i>. І навпаки: площина, що "
                               "проходить через точку сфери перпендикулярно до радіуса, "
                               "проведеного в цю точку, — дотична.<br>Відстань від центра "
                               "кулі до дотичної площини дорівнює ")
                    + R + "."),

            heading(QStringLiteral("Кульовий сегмент, шар і сектор")),
            text(QStringLiteral("Площина, що перетинає кулю, ділить її на два <b>кульові "
                                "сегменти</b>. <b>Висота сегмента</b> ")
                 + h
                 + QStringLiteral(" — частина діаметра, перпендикулярного до січної площини, "
                                  "що лежить у сегменті. <b>Кульовий шар</b> — частина кулі між "
                                  "двома паралельними січними площинами; його висота ")
                 + h
                 + QStringLiteral(" — відстань між цими площинами. <b>Кульовий сектор</b> "
                                  "утворюють кульовий сегмент, менший за півкулю, і конус, "
                                  "вершина якого — центр кулі, а основа — основа цього "
                                  "сегмента (рис. 4).")),
            figure(drawSpherePartsFigure, 206,
                   QStringLiteral("Рис. 4. Частини кулі; тонкою лінією — решта кулі")),
            formulas(formulaRow(QStringLiteral("Об’єм сегмента"),
                                V + sub(QStringLiteral("сегм")) + " = " + Pi + h + sq + "(" + R
                                    + " − " + inLine(h, QStringLiteral("3")) + ")")
                     + formulaRow(QStringLiteral("Об’єм сектора"),
                                  V + sub(QStringLiteral("сект")) + " = " + inLine(2, 3) + "·"
                                      + Pi + R + sq + h)),
            text(QStringLiteral("Об’єм шару — різниця об’ємів двох сегментів.")),

            heading(QStringLiteral("Подібні тіла")),
            text(QStringLiteral("Якщо всі лінійні розміри тіла збільшити в ") + k
                 + QStringLiteral(" разів, дістанемо подібне йому тіло; ") + k
                 + QStringLiteral(" — коефіцієнт подібності. Площа поверхні подібного тіла "
                                  "більша в ")
                 + k + sq + QStringLiteral(" разів, а об’єм — у ") + k + cube
                 + QStringLiteral(" разів: ") + S + sub("1") + " = " + k + sq + S + ", " + V
                 + sub("1") + " = " + k + cube + V
                 + QStringLiteral(". Будь-які дві кулі подібні, і ") + k
                 + QStringLiteral(" дорівнює відношенню їхніх радіусів.")),

            example(QStringLiteral("<b>Приклад.</b> Радіус кулі <i>R</i> = 13") + cm + ".<br>"
                    + S + " = 4π·13" + sq + " = 676π ≈ 2123,7" + cm2 + ";<br>"
                    + V + " = " + inLine(4, 3) + "·π·13" + cube + " = 8788π/3 ≈ 9202,8" + cm3
                    + ".<br>"
                    + QStringLiteral("Переріз площиною на відстані <i>d</i> = 5") + cm
                    + QStringLiteral(" від центра — круг радіуса <i>r</i> = √(13") + sq + " − 5"
                    + sq + ") = √144 = 12" + cm + QStringLiteral("; його площа π·12") + sq
                    + " = 144π ≈ 452,4" + cm2 + ".<br>"
                    + QStringLiteral("Менший сегмент, який відтинає ця площина, має висоту "
                                     "<i>h</i> = 13 − 5 = 8")
                    + cm + ":<br>" + V + sub(QStringLiteral("сегм")) + " = π·8" + sq + "·(13 − "
                    + inLine(8, 3) + ") = 1984π/3 ≈ 2077,6" + cm3 + ";<br>"
                    + QStringLiteral("кульовий сектор із цим сегментом: ") + V
                    + sub(QStringLiteral("сект")) + " = " + inLine(2, 3) + "·π·13" + sq
                    + "·8 = 2704π/3 ≈ 2831,6" + cm3 + ".<br>"
                    + QStringLiteral("Куля, подібна до даної з коефіцієнтом <i>k</i> = 4, має "
                                     "радіус 4·13 = 52")
                    + cm + ";<br>" + S + sub("1") + " = 4" + sq
                    + "·676π = 10&nbsp;816π ≈ 33&nbsp;979,5" + cm2 + ";<br>" + V + sub("1")
                    + " = 4" + cube + "·8788π/3 = 562&nbsp;432π/3 ≈ 588&nbsp;977,4" + cm3 + "."),
        },
        true};
}

} // namespace zl::page
