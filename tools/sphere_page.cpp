// The sphere page, circle.jpg.
#include "tools/textbook_page.h"

namespace zl::page {

// Builds the textbook page on the ball and the sphere as one Page value: a file name, a title and
// a list of blocks running from the definitions through plane sections, parts of the ball, surface
// areas, similar bodies and inscribed balls to the equation of the sphere. The locals hold markup
// for symbols used beside the shared ones, and the blocks splice them into the Ukrainian text by
// string concatenation. Nothing is drawn here: figure blocks receive the drawing functions
// themselves. Nothing is calculated either, so every result in the examples is typed text that
// must agree with the formulas.
Page spherePage()
{
    // The similarity coefficient, spliced into the general rules: areas grow k² times and volumes
    // k³ times. Example 2 applies them with k = 4 to the ball of radius 13: the radius becomes
    // 4·13 = 52, the surface 16·676π = 10 816π and the volume 64·8788π/3 = 562 432π/3. That
    // example spells its k out in the literal instead of using this string, so a change of letter
    // or styling here has to be repeated there by hand.
    const QString k = italic(QStringLiteral("k"));
    // The radius of a plane section, in the section colour to keep it apart from the shared r,
    // which the part on inscribed bodies uses for the base radius of a cylinder or cone. Both
    // print the same letter, so swapping them still compiles and reads almost the same. By r =
    // √(R² − d²), R = 13 and d = 5 give 12; d = 0 gives the great circle, d = R a single point. It
    // returns as the base radius in a segment's full surface 2πRh + πr²: with R = 13, h = 8 and r
    // = 12 that is 208π + 144π = 352π.
    const QString rCut = coloured(kColours.sectionInk, QStringLiteral("r"));
    // Beside the ball's radius R: the radii of a frustum's bases, and the half perimeter of an
    // axial section.
    const QString r1 = r + sub(QStringLiteral("1"));
    // Used with r1 for the frustum that has an inscribed ball. Its axial section is a trapezoid
    // with bases 2·r1 and 2·r2 and two legs L, and a circle fits inside only when opposite sides
    // have equal sums: 2L = 2·r1 + 2·r2, hence the printed L = r1 + r2. For radii 9 and 4 the
    // slant is 13, the height √(13² − 5²) = 12 and the ball's radius 6, which matches the printed
    // rule that the height equals 2R. With equal radii the condition turns into the cylinder's H =
    // 2r, so the two statements must stay consistent.
    const QString r2 = r + sub(QStringLiteral("2"));
    // Divides the section's area in R = S : p, the radius of the ball inscribed in a cone. In that
    // formula S is the area of the axial section, whereas elsewhere on the page it is the area of
    // a surface, so the explanation printed after the formula has to stay with it. Example 3 takes
    // the triangle 20, 20, 24: the area is ½·24·16 = 192, p = (20 + 20 + 24) : 2 = 32, and the
    // radius is 192 : 32 = 6. Putting the whole perimeter in place of p would halve the radius to
    // 3.
    const QString p = italic(QStringLiteral("p"));
    // Goes into the general equation, the equation centred at the origin and Example 4. In that
    // example the x terms are x² − 4x: half of the coefficient 4 is 2, so 4 is added to both sides
    // and the bracket becomes (x − 2)², which makes the centre's first coordinate 2. The point
    // triples such as M(x; y; z) are written out inside literals and do not use this string, so
    // new styling here would leave them, and the caption of figure 7, looking different.
    const QString x = italic(QStringLiteral("x"));
    // Example 4 deliberately has no linear y term, so y² stands alone, nothing is added for it on
    // the right, and the centre's second coordinate is 0. The test points follow from that: A(5;
    // 4; −3) contributes 4² and the origin contributes 0². If a linear term were added to the
    // example, the completed squares, the centre, the radius and both point checks would all have
    // to be worked out again, since they are plain text.
    const QString y = italic(QStringLiteral("y"));
    // Shows the sign rule in Example 4: z² + 6z needs 9 to become (z + 3)², and because the
    // general form subtracts the coordinate, z + 3 means z − (−3) and the centre has −3. The right
    // side becomes 12 + 4 + 9 = 25, so R = 5. Point A(5; 4; −3) gives 3² + 4² + 0² = 25 and lies
    // on the sphere; the origin gives 2² + 0² + 3² = 13 < 25 and lies inside the ball.
    const QString z = italic(QStringLiteral("z"));
    // Only the left side, (x − a)² + (y − b)² + (z − c)², without a relation sign, because the
    // page finishes it in different ways: \"= R²\" in the text and in the formula row, \"≤ R²\"
    // for the points of the ball. It copies the markup of x, y and z as it is built, so they have
    // to be defined first. Each + needs a QString on at least one side, since two bare literals
    // cannot be added; a literal followed by another must be joined without +. The minus signs are
    // the typographic character, so the source must stay in UTF-8.
    const QString equation = "(" + x + " − " + italic(QStringLiteral("a")) + ")" + sq + " + ("
                             + y + " − " + italic(QStringLiteral("b")) + ")" + sq + " + (" + z
                             + " − " + italic(QStringLiteral("c")) + ")" + sq;
    // The braces fill Page by position, so the order of the values matters. Figures 1 to 7 and
    // Examples 1 to 4 are numbered by hand in captions and text, and sentences refer to them, down
    // to the letters а to г of figures 4 and 6; after adding, moving or removing a block, renumber
    // both captions and references. The strings carry markup, so a literal less-than sign is
    // written as an entity. Example 1 checks itself: R = 15 with a plane at 9 gives 180π + 270π =
    // 450π, the half sphere, and adding 225π for the great circle gives 675π.
    return {
        "circle.jpg", 3, QStringLiteral("Куля і сфера"),
        {
            text(QStringLiteral(
                "<b>Кулею</b> називається тіло, що складається з усіх точок простору, які "
                "лежать на відстані, не більшій за <i>R</i>, від даної точки <i>O</i> — "
                "<b>центра</b> кулі. Поверхня кулі — <b>сфера</b>: множина всіх точок простору, "
                "що лежать на відстані <i>R</i> від центра. Кулю утворює обертання півкруга "
                "навколо його діаметра, а сферу — обертання півкола.")),
            figure(drawSphereFigure, 360,
                   QStringLiteral("Рис. 1. Куля: центр <i>O</i>, радіус <i>R</i>, діаметр "
                                  "<i>AB</i> на осі й великий круг")),
            heading(QStringLiteral("Елементи")),
            elements(
                elementRow(italic(QStringLiteral("O")), QStringLiteral("центр кулі й сфери"))
                + elementRow(R, QStringLiteral("радіус: відрізок, що сполучає центр із точкою "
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
            text(QStringLiteral("Площина, що має з кулею більш ніж одну спільну точку, "
                                "перетинає кулю по кругу, а сферу — по колу (рис. 2). Центр "
                                "перерізу ")
                 + o1
                 + QStringLiteral(" — основа перпендикуляра, опущеного із центра кулі на "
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
                 + d + QStringLiteral(" = 0, — великий круг. При ") + d + " = " + R
                 + QStringLiteral(" площина має з кулею лише одну спільну точку, при ") + d
                 + " &gt; " + R
                 + QStringLiteral(" — жодної. Якщо сфера дотикається до всіх сторін "
                                      "многокутника, то площина многокутника перетинає її по "
                                      "колу, вписаному в многокутник, і ")
                 + d + " = √(" + R + sq + " − " + rCut + sq
                 + QStringLiteral("), де ") + rCut + QStringLiteral(" — радіус цього кола.")),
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
                 + QStringLiteral(" — відстань між цими площинами. Площина, що проходить через "
                                  "центр, ділить кулю на дві <b>півкулі</b>: півкуля — сегмент "
                                  "висотою ")
                 + R + QStringLiteral(".<br><b>Кульовий сектор</b> утворюють кульовий сегмент і "
                                      "конус, вершина якого — центр кулі, а основа — основа "
                                      "сегмента: якщо сегмент менший за півкулю, сектор — це "
                                      "сегмент разом із конусом (рис. 4, в), а якщо більший — "
                                      "сегмент без конуса (рис. 4, г). В обох випадках об’єм "
                                      "сектора ")
                 + V + sub(QStringLiteral("сект")) + " = " + inLine(2, 3) + "·" + Pi + R + sq + h
                 + QStringLiteral(", де ") + h + QStringLiteral(" — висота сегмента.")),
            figure(drawSpherePartsFigure, 170,
                   QStringLiteral("Рис. 4. Частини кулі: а)&nbsp;кульовий сегмент; "
                                  "б)&nbsp;кульовий шар; в)&nbsp;сектор із сегментом, меншим за "
                                  "півкулю; г)&nbsp;сектор із сегментом, більшим за півкулю. "
                                  "Тонкою лінією — решта кулі")),
            formulas(formulaRow(QStringLiteral("Об’єм сегмента"),
                                V + sub(QStringLiteral("сегм")) + " = " + Pi + h + sq + "(" + R
                                    + " − " + inLine(h, QStringLiteral("3")) + ")")
                     + formulaRow(QStringLiteral("Об’єм сектора"),
                                  V + sub(QStringLiteral("сект")) + " = " + inLine(2, 3) + "·"
                                      + Pi + R + sq + h)
                     + formulaRow(QStringLiteral("Об’єм півкулі"),
                                  V + " = " + inLine(2, 3) + "·" + Pi + R + cube)),
            text(QStringLiteral("Об’єм шару — різниця об’ємів двох сегментів. Об’єм півкулі "
                                "дає формула сегмента при ")
                 + h + " = " + R + ": " + Pi + R + sq + "(" + R + " − "
                 + inLine(R, QStringLiteral("3")) + ") = " + inLine(2, 3) + "·" + Pi + R + cube
                 + "."),

            heading(QStringLiteral("Площа кульового сегмента й сферичного пояса")),
            text(QStringLiteral("Частину сфери, яку відтинає від неї площина, називають "
                                "<b>сферичною поверхнею</b> кульового сегмента, а частину сфери "
                                "між двома паралельними січними площинами — <b>сферичним "
                                "поясом</b> (рис. 5). Площа кожної з них дорівнює добутку "
                                "довжини великого кола на висоту: ")
                 + S + " = 2" + Pi + R + h + QStringLiteral(", де ") + h
                 + QStringLiteral(" — висота сегмента або пояса. Вона залежить лише від висоти, а "
                                  "не від того, на якій відстані від центра проведено площини. "
                                  "Повна поверхня кульового сегмента — це його сферична "
                                  "поверхня й круг основи радіуса ")
                 + rCut + ": " + S + " = 2" + Pi + R + h + " + " + Pi + rCut + sq
                 + QStringLiteral(". Повна поверхня півкулі — півсфера (") + h + " = " + R
                 + QStringLiteral(") і великий круг: ") + S + " = 2" + Pi + R + sq + " + " + Pi + R
                 + sq + " = 3" + Pi + R + sq + "."),
            figure(drawSphereSurfacePartsFigure, 250,
                   QStringLiteral("Рис. 5. Сферична поверхня кульового сегмента й сферичний пояс; "
                                  "площа кожної з них 2π<i>Rh</i>")),
            formulas(formulaRow(QStringLiteral("Сферична поверхня сегмента"),
                                S + " = 2" + Pi + R + h)
                     + formulaRow(QStringLiteral("Сферичний пояс"), S + " = 2" + Pi + R + h)
                     + formulaRow(QStringLiteral("Повна поверхня півкулі"),
                                  S + " = 3" + Pi + R + sq)),
            example(QStringLiteral("<b>Приклад 1.</b> Радіус кулі <i>R</i> = 15") + cm
                    + QStringLiteral(". Площина на відстані 9") + cm
                    + QStringLiteral(" від центра відтинає сегмент висотою <i>h</i> = 15 − 9 = 6")
                    + cm + QStringLiteral("; площа його сферичної поверхні ") + S
                    + " = 2π·15·6 = 180π ≈ 565,5" + cm2 + ".<br>"
                    + QStringLiteral("Сферичний пояс між цією площиною й паралельною їй площиною, "
                                     "що проходить через центр, має висоту 9")
                    + cm + ": " + S + " = 2π·15·9 = 270π ≈ 848,2" + cm2
                    + QStringLiteral(". Разом 180π + 270π = 450π = 2π·15") + sq
                    + QStringLiteral(" — площа півсфери, як і має бути. Повна поверхня "
                                     "півкулі: 450π + π·15")
                    + sq + " = 675π = 3π·15" + sq + " ≈ 2120,6" + cm2 + "."),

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

            example(QStringLiteral("<b>Приклад 2.</b> Радіус кулі <i>R</i> = 13") + cm + ".<br>"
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
                    + inLine(8, 3) + ") = 1984π/3 ≈ 2077,6" + cm3
                    + QStringLiteral("; площа його сферичної поверхні 2π·13·8 = 208π ≈ 653,5")
                    + cm2 + ";<br>"
                    + QStringLiteral("кульовий сектор із цим сегментом: ") + V
                    + sub(QStringLiteral("сект")) + " = " + inLine(2, 3) + "·π·13" + sq
                    + "·8 = 2704π/3 ≈ 2831,6" + cm3 + ".<br>"
                    + QStringLiteral("Куля, подібна до даної з коефіцієнтом <i>k</i> = 4, має "
                                     "радіус 4·13 = 52")
                    + cm + ";<br>" + S + sub("1") + " = 4" + sq
                    + "·676π = 10&nbsp;816π ≈ 33&nbsp;979,5" + cm2 + ";<br>" + V + sub("1")
                    + " = 4" + cube + "·8788π/3 = 562&nbsp;432π/3 ≈ 588&nbsp;977,4" + cm3 + "."),

            heading(QStringLiteral("Вписані та описані кулі")),
            text(QStringLiteral("Куля <b>вписана</b> в циліндр, якщо вона дотикається до обох "
                                "його основ і до кожної твірної; у конус — якщо дотикається до "
                                "основи й до кожної твірної; у зрізаний конус — якщо "
                                "дотикається до обох основ і до кожної твірної. Куля "
                                "<b>описана</b> навколо циліндра, якщо кола обох його основ "
                                "лежать на сфері, навколо конуса — якщо на сфері лежать коло "
                                "основи й вершина; тоді кажуть також, що циліндр чи конус "
                                "<b>вписаний</b> у кулю.<br>"
                                "Центр такої кулі лежить на осі тіла, тому задачі про них "
                                "розв’язують в <b>осьовому перерізі</b> (рис. 6): великий круг "
                                "кулі вписаний у переріз тіла або описаний навколо нього. "
                                "Нехай ")
                 + R + QStringLiteral(" — радіус кулі, ") + r + QStringLiteral(" і ") + H
                 + QStringLiteral(" — радіус основи й висота тіла. Тоді:<br>"
                                  "а) у циліндр можна вписати кулю лише тоді, коли ")
                 + H + " = 2" + r + QStringLiteral("; радіус кулі ") + R + " = " + r
                 + QStringLiteral(";<br>б) радіус кулі, вписаної в конус, — це радіус кола, "
                                  "вписаного в його осьовий переріз: ")
                 + R + " = " + S + " : " + p
                 + QStringLiteral(", де ") + S + QStringLiteral(" — площа перерізу, ") + p
                 + QStringLiteral(" — його півпериметр;<br>в) для кулі, описаної навколо "
                                  "конуса: ")
                 + R + sq + " = " + r + sq + " + (" + H + " − " + R + ")" + sq
                 + QStringLiteral(";<br>г) для кулі, описаної навколо циліндра: ") + R + sq
                 + " = " + r + sq + " + (" + inLine(H, QStringLiteral("2")) + ")" + sq
                 + QStringLiteral(".<br>У зрізаний конус із радіусами основ ") + r1
                 + QStringLiteral(" і ") + r2
                 + QStringLiteral(" можна вписати кулю лише тоді, коли в його осьовий переріз "
                                  "можна вписати коло, тобто коли ")
                 + L + " = " + r1 + " + " + r2
                 + QStringLiteral("; висота зрізаного конуса тоді дорівнює діаметру кулі 2") + R
                 + "."),
            figure(drawInscribedBodiesFigure, 200,
                   QStringLiteral("Рис. 6. Осьові перерізи: а) куля в циліндрі; б) куля в "
                                  "конусі; в) конус у кулі; г) циліндр у кулі")),
            example(QStringLiteral("<b>Приклад 3.</b> Конус: радіус основи 12") + cm
                    + QStringLiteral(", висота 16") + cm + QStringLiteral(", твірна √(12") + sq
                    + " + 16" + sq + ") = 20" + cm + ".<br>"
                    + QStringLiteral("Осьовий переріз — трикутник зі сторонами 20, 20 і 24")
                    + cm + ": " + S + " = " + inLine(1, 2) + "·24·16 = 192" + cm2 + ", " + p
                    + " = (20 + 20 + 24) : 2 = 32" + cm
                    + QStringLiteral("; радіус вписаної кулі 192 : 32 = 6") + cm
                    + QStringLiteral(" (рис. 6, б).<br>Радіус описаної кулі: ") + R + sq
                    + " = 12" + sq + " + (16 − " + R + ")" + sq + QStringLiteral(", звідки 32")
                    + R + " = 400, " + R + " = 12,5" + cm
                    + QStringLiteral(" (рис. 6, в).<br>Циліндр із радіусом основи 8") + cm
                    + QStringLiteral(" і висотою 12") + cm
                    + QStringLiteral(" вписано в кулю радіуса √(8") + sq + " + 6" + sq + ") = 10"
                    + cm + QStringLiteral(" (рис. 6, г).<br>У циліндр із радіусом 7") + cm
                    + QStringLiteral(" і висотою 14") + cm
                    + QStringLiteral(" вписано кулю радіуса 7") + cm
                    + QStringLiteral(" (рис. 6, а): об’єм циліндра π·7") + sq
                    + "·14 = 686π, " + QStringLiteral("об’єм кулі ") + inLine(4, 3) + "·π·7"
                    + cube + " = 1372π/3 = " + inLine(2, 3)
                    + QStringLiteral("·686π — дві третини об’єму циліндра.")),

            heading(QStringLiteral("Рівняння сфери")),
            text(QStringLiteral("Нехай у прямокутній системі координат сфера має центр "
                                "<i>C</i>(<i>a</i>; <i>b</i>; <i>c</i>) і радіус ")
                 + R + QStringLiteral(" (рис. 7). Точка <i>M</i>(<i>x</i>; <i>y</i>; <i>z</i>) "
                                      "лежить на сфері тоді й лише тоді, коли <i>CM</i> = ")
                 + R + QStringLiteral(", тобто <i>CM</i>") + sq + " = " + R + sq
                 + QStringLiteral(". За формулою відстані між двома точками дістаємо "
                                  "<b>рівняння сфери</b>:<br>")
                 + equation + " = " + R + sq
                 + QStringLiteral(".<br>Точки кулі задовольняють нерівність ") + equation + " ≤ "
                 + R + sq + QStringLiteral(". Сфера із центром у початку координат: ") + x + sq
                 + " + " + y + sq + " + " + z + sq + " = " + R + sq + "."),
            figure(drawSphereEquationFigure, 270,
                   QStringLiteral("Рис. 7. Сфера із центром <i>C</i>(<i>a</i>; <i>b</i>; <i>c</i>) "
                                  "і радіусом <i>R</i>; точка "
                                  "<i>M</i>(<i>x</i>; <i>y</i>; <i>z</i>) "
                                  "лежить на ній")),
            formulas(wideFormulaRow(QStringLiteral("Рівняння сфери"), equation + " = " + R + sq)),
            example(QStringLiteral("<b>Приклад 4.</b> Яку фігуру задає рівняння ") + x + sq
                    + " + " + y + sq + " + " + z + sq + " − 4" + x + " + 6" + z
                    + QStringLiteral(" = 12?<br>Виділимо повні квадрати: (") + x + sq + " − 4" + x
                    + " + 4) + " + y + sq + " + (" + z + sq + " + 6" + z + " + 9) = 12 + 4 + 9"
                    + QStringLiteral(", тобто (") + x + " − 2)" + sq + " + " + y + sq + " + (" + z
                    + " + 3)" + sq
                    + QStringLiteral(" = 25. Це сфера із центром <i>C</i>(2; 0; −3) і радіусом "
                                     "<i>R</i> = 5.<br>Точка <i>A</i>(5; 4; −3): (5 − 2)")
                    + sq + " + 4" + sq + " + 0" + sq
                    + QStringLiteral(" = 25 — лежить на сфері; точка <i>O</i>(0; 0; 0): 2") + sq
                    + " + 0" + sq + " + 3" + sq
                    + QStringLiteral(" = 13 &lt; 25 — лежить усередині кулі.")),
        },
        true};
}

} // namespace zl::page
