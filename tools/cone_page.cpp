// The cone page, conus.jpg.
#include "tools/textbook_page.h"

namespace zl::page {

// The page is built as one value, with no state kept between calls. Figure and example numbers are
// typed by hand in captions and prose, so inserting a figure means renumbering the later captions
// and each "рис." reference, such as the second mention of figure 5 near the end. Examples 3, 4
// and 6 are also the scale of the drawings in tools/cone_figures.cpp: R = 10, H = 15, x = 6; the
// chord MN = 16 with OK = 6; and R = 6, H = 9, h = 3. Changing a number in one place leaves the
// drawing and the text disagreeing.
Page conePage()
{
    // The same letter serves two angles in turn. First it is the angle SBO between a generatrix
    // and the base, where example 1 has tg φ = 15 : 8 and so about 61,9°. From the section through
    // the vertex on it is the angle SKO between the cutting plane and the base, where example 4
    // has tg φ = 15 : 6 = 2,5 and so about 68,2°. The caption of figure 6 and the drawing itself
    // spell the letter out as their own literals, so a change of letter here must be repeated in
    // both.
    const QString phi = italic(QStringLiteral("φ"));
    // The angle of the sector into which the lateral surface unrolls. The arc is as long as the
    // base circle, 2πR, out of a full circle 2πl, which gives 360°·R : l. In example 1 that is
    // 360°·8/17, about 169,4°; in the equilateral cone l = 2R, so it is 180°, a half disc,
    // whatever R is. The caption of figure 3 writes this letter and formula as a plain literal and
    // doesn't follow a change made here.
    const QString alpha = italic(QStringLiteral("α"));
    // The distance from the vertex to a section parallel to the base, and the ratio of
    // similarity of the cone it cuts off.
    const QString x = coloured(kColours.height, QStringLiteral("x"));
    // Equal to x : H, and it carries the whole section on parallel cuts: lengths go with k, areas
    // with its square, volumes with its cube. Example 3 can be checked that way: k = 6 : 15 = 2/5,
    // so r = 10·2/5 = 4; the areas 16π and 100π stand as 4/25, and the volumes 32π and 500π as
    // 8/125. The distance must be measured from the vertex. A plane 9 cm above the base of that
    // cone has x = 15 − 9 = 6, and putting 9 into the ratio would give the wrong radius, 6 instead
    // of 4.
    const QString k = italic(QStringLiteral("k"));
    // Used just for the row of the axial section in the list of elements, in the colour that the
    // drawings in tools/cone_figures.cpp give to the lettering of sections, so that the row can be
    // matched with a figure by colour. Elsewhere the text writes the triangle's name as italic
    // markup inside its literals. The area symbol below therefore takes its own italic subscript
    // and doesn't reuse this coloured string.
    const QString sab = coloured(kColours.sectionInk, QStringLiteral("SAB"));
    // The area of the axial section; S alone names the vertex.
    const QString sSab = S + sub(italic(QStringLiteral("SAB")));
    // The braces fill the fields of Page by position, from the file name to the closing false, so
    // a change in the order of those fields has to be matched here. The blocks build on one
    // another: the inscribed cylinder uses the proportion of the parallel section with H − h for
    // the distance from the vertex, and example 6 gets r = 6·(9 − 3) : 9 = 4 from it; example 4
    // takes over the cone of example 3, so their R and H must stay equal. In the sums of strings,
    // one side of each plus must already be a QString, since two bare literals can't be added.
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
                    + QStringLiteral("<b>Кут між твірною й площиною основи</b> ") + phi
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
                   QStringLiteral("Рис. 3. Розгортка конуса: сектор із кутом α = 360°·<i>R</i> : "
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

            heading(QStringLiteral("Рівносторонній конус")),
            figureBeside(
                drawEquilateralConeFigure, QSizeF(236, 262),
                QStringLiteral("Рис. 4. Рівносторонній конус"),
                QStringLiteral("Конус, осьовий переріз якого — рівносторонній трикутник, "
                               "називається <b>рівностороннім</b> (рис. 4). Його твірна дорівнює "
                               "діаметру основи: ")
                    + L + " = 2" + R + QStringLiteral(", висота ") + H + " = " + R
                    + QStringLiteral("√3, а твірна нахилена до площини основи під кутом 60°. "
                                     "Площа бічної поверхні ")
                    + S + sub(QStringLiteral("біч")) + " = " + Pi + R + "·2" + R + " = 2" + Pi
                    + R + sq + QStringLiteral(", повної — ") + S + sub(QStringLiteral("повн"))
                    + " = 3" + Pi + R + sq
                    + QStringLiteral(". Кут розгортки ") + alpha + " = 360°·" + R + " : 2" + R
                    + QStringLiteral(" = 180°: розгортка бічної поверхні — півкруг.")),
            example(QStringLiteral("<b>Приклад 2.</b> Рівносторонній конус, <i>R</i> = 4") + cm
                    + ".<br><i>l</i> = 2·4 = 8" + cm + "; <i>H</i> = 4√3 ≈ 6,93" + cm + ";<br>"
                    + S + sub(QStringLiteral("біч")) + " = 2π·4" + sq + " = 32π ≈ 100,5" + cm2
                    + "; " + S + sub(QStringLiteral("повн")) + " = 3π·4" + sq
                    + " = 48π ≈ 150,8" + cm2 + ";<br>" + V + " = " + inLine(1, 3) + "·π·4" + sq
                    + "·4√3 = 64√3π/3 ≈ 116,1" + cm3 + "."),

            heading(QStringLiteral("Переріз, паралельний основі")),
            text(QStringLiteral("Нехай площина, паралельна основі конуса, перетинає його висоту "
                                "<i>SO</i> в точці ")
                 + o1
                 + QStringLiteral(" (рис. 5). Тоді вона перетинає конус по кругу із центром ") + o1
                 + QStringLiteral(" і відтинає від нього менший конус із тією самою "
                                  "вершиною. Прямокутні трикутники <i>SO</i>")
                 + sub(QStringLiteral("1"))
                 + QStringLiteral("<i>M</i> і <i>SOB</i> подібні (кут <i>S</i> у них спільний), "
                                  "тому ")
                 + r + " : " + R + " = " + x + " : " + H + QStringLiteral(", де ") + x
                 + QStringLiteral(" = <i>SO</i>") + sub(QStringLiteral("1"))
                 + QStringLiteral(" — відстань від вершини до січної площини. Якщо ж дано "
                                  "відстань ")
                 + d + " = " + italic(QStringLiteral("OO")) + sub(QStringLiteral("1"))
                 + QStringLiteral(" від основи до січної площини, то ") + x + " = " + H + " − "
                 + d + QStringLiteral(" і ") + r + " : " + R + " = (" + H + " − " + d + ") : "
                 + H
                 + QStringLiteral(". Відтятий конус подібний до даного з коефіцієнтом ")
                 + k + " = " + x + " : " + H
                 + QStringLiteral("; площі перерізу й основи відносяться як квадрати радіусів: ")
                 + S + sub(QStringLiteral("пер")) + " : " + S + sub(QStringLiteral("осн")) + " = "
                 + r + sq + " : " + R + sq + " = " + k + sq
                 + QStringLiteral(", а об’єми відтятого й даного конусів — як ") + k + cube
                 + "."),
            figure(drawConeParallelSectionFigure, 290,
                   QStringLiteral("Рис. 5. Переріз конуса площиною, паралельною основі: ")
                       + QStringLiteral("<i>r</i> : <i>R</i> = <i>x</i> : <i>H</i>")),
            example(QStringLiteral("<b>Приклад 3.</b> Радіус основи конуса <i>R</i> = 10") + cm
                    + QStringLiteral(", висота <i>H</i> = 15") + cm
                    + QStringLiteral(". Переріз, паралельний основі, проведено на відстані "
                                     "<i>x</i> = 6")
                    + cm + QStringLiteral(" від вершини.<br><i>k</i> = 6 : 15 = ") + inLine(2, 5)
                    + "; <i>r</i> = 10·" + inLine(2, 5) + " = 4" + cm + ";<br>" + S
                    + sub(QStringLiteral("пер")) + " = π·4" + sq + " = 16π ≈ 50,3" + cm2
                    + QStringLiteral(", а площа основи π·10") + sq + " = 100π; 16π : 100π = ("
                    + inLine(2, 5) + ")" + sq + ";<br>"
                    + QStringLiteral("об’єм відтятого конуса ") + inLine(1, 3) + "·π·4" + sq
                    + "·6 = 32π ≈ 100,5" + cm3 + QStringLiteral(" — це (") + inLine(2, 5) + ")"
                    + cube + " = " + inLine(8, 125) + QStringLiteral(" від об’єму даного, ")
                    + inLine(1, 3) + "·π·10" + sq + "·15 = 500π."),

            heading(QStringLiteral("Переріз, що проходить через вершину")),
            text(QStringLiteral("Площина, що проходить через вершину <i>S</i> і перетинає основу "
                                "по хорді <i>MN</i>, перетинає конус по <b>рівнобедреному "
                                "трикутнику</b> <i>SMN</i>: його бічні сторони <i>SM</i> = "
                                "<i>SN</i> = ")
                 + L + QStringLiteral(" — твірні, основа — хорда <i>MN</i> (рис. 6). Нехай "
                                      "<i>K</i> — середина хорди. Тоді <i>OK</i> ⊥ <i>MN</i>, а за "
                                      "теоремою про три перпендикуляри також <i>SK</i> ⊥ "
                                      "<i>MN</i>; "
                                      "отже, кут <i>SKO</i> = ")
                 + phi
                 + QStringLiteral(" — кут між площиною перерізу й площиною основи. З прямокутних "
                                  "трикутників <i>OKM</i> і <i>SOK</i>:<br><i>OK</i> = √(")
                 + R + sq + " − <i>KM</i>" + sq + "), <i>SK</i> = √(" + H + sq + " + <i>OK</i>"
                 + sq + "),&nbsp; tg&nbsp;" + phi + " = " + H + "&nbsp;:&nbsp;<i>OK</i>,<br>"
                 + S + sub(italic(QStringLiteral("SMN"))) + " = " + inLine(1, 2)
                 + "·<i>MN</i>·<i>SK</i> = " + inLine(1, 2) + "·" + L + sq
                 + "·sin&nbsp;∠<i>MSN</i>."
                 + QStringLiteral(" Якщо хорда — діаметр, переріз осьовий.")),
            figure(drawConeVertexSectionFigure, 322,
                   QStringLiteral("Рис. 6. Переріз конуса площиною, що проходить через вершину: "
                                  "трикутник <i>SMN</i>; φ — кут між площиною перерізу й площиною "
                                  "основи")),
            example(QStringLiteral("<b>Приклад 4.</b> Той самий конус: <i>R</i> = 10") + cm
                    + QStringLiteral(", <i>H</i> = 15") + cm
                    + QStringLiteral(". Площина, що проходить через вершину, перетинає основу по "
                                     "хорді <i>MN</i> = 16")
                    + cm + ".<br><i>OK</i> = √(10" + sq + " − 8" + sq + ") = 6" + cm
                    + "; <i>SK</i> = √(15" + sq + " + 6" + sq + ") = √261 ≈ 16,16" + cm + ";<br>"
                    + S + sub(italic(QStringLiteral("SMN"))) + " = " + inLine(1, 2)
                    + "·16·√261 = 8√261 ≈ 129,2" + cm2 + "; tg&nbsp;" + phi + " = 15 : 6 = 2,5, "
                    + phi + " ≈ 68,2°;<br>"
                    + QStringLiteral("твірна <i>l</i> = √(10") + sq + " + 15" + sq
                    + ") = √325 ≈ 18,0" + cm + "."),

            heading(QStringLiteral("Зрізаний конус")),
            text(QStringLiteral("Частина конуса між його основою й січною площиною, "
                                "паралельною основі, називається <b>зрізаним конусом</b> "
                                "(рис. 7). Його "
                                "<b>основи</b> — круги радіусів ")
                 + R + QStringLiteral(" і ") + r + QStringLiteral(", <b>висота</b> ") + h + " = "
                 + italic(QStringLiteral("O")) + o1
                 + QStringLiteral(" — відстань між основами, <b>твірна</b> ") + L
                 + QStringLiteral(" — частина твірної повного конуса між основами. Осьовий "
                                  "переріз зрізаного конуса — рівнобічна трапеція з основами 2")
                 + R + QStringLiteral(" і 2") + r + QStringLiteral(", бічними сторонами ") + L
                 + QStringLiteral(" і висотою ") + h + QStringLiteral("; звідси ") + L + sq + " = "
                 + h + sq + " + (" + R + " − " + r + ")" + sq
                 + QStringLiteral(". Діагональ осьового перерізу — гіпотенуза прямокутного "
                                  "трикутника з катетами ")
                 + h + QStringLiteral(" і ") + R + " + " + r + ": " + d + sq + " = " + h + sq
                 + " + (" + R + " + " + r + ")" + sq + "."),
            figure(drawFrustumFigure, 306,
                   QStringLiteral("Рис. 7. Зрізаний конус; крапками показано відтятий конус")),
            formulas(
                formulaRow(QStringLiteral("Твірна"),
                           L + sq + " = " + h + sq + " + (" + R + " − " + r + ")" + sq)
                + formulaRow(QStringLiteral("Діагональ осьового перерізу"),
                             d + sq + " = " + h + sq + " + (" + R + " + " + r + ")" + sq)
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
            example(QStringLiteral("<b>Приклад 5.</b> Радіуси основ зрізаного конуса <i>R</i> = 10")
                    + cm + QStringLiteral(" і <i>r</i> = 4") + cm
                    + QStringLiteral(", висота <i>h</i> = 8") + cm + ".<br>"
                    + "<i>l</i> = √(8" + sq + " + (10 − 4)" + sq + ") = √100 = 10" + cm + ";<br>"
                    + S + sub(QStringLiteral("біч")) + " = π·(10 + 4)·10 = 140π ≈ 439,8" + cm2
                    + ";<br>" + S + sub(QStringLiteral("повн")) + " = 140π + π·10" + sq + " + π·4"
                    + sq + " = 256π ≈ 804,2" + cm2 + ";<br>" + V + " = " + inLine(1, 3)
                    + "·π·8·(10" + sq + " + 10·4 + 4" + sq + ") = " + inLine(1, 3)
                    + "·π·8·156 = 416π ≈ 1306,9" + cm3 + ";<br>"
                    + QStringLiteral("діагональ осьового перерізу ") + d + " = √(8" + sq
                    + " + (10 + 4)" + sq + ") = √260 ≈ 16,1" + cm + "."),

            heading(QStringLiteral("Вписані й описані тіла")),
            text(QStringLiteral("Циліндр <b>вписаний</b> у конус, якщо одна його основа лежить "
                                "на основі конуса, а коло другої основи — на бічній поверхні "
                                "конуса (рис. 8, б); конус тоді <b>описаний</b> навколо "
                                "циліндра. Верхня основа циліндра — переріз конуса, паралельний "
                                "основі, на відстані висоти циліндра від основи конуса. Тому, "
                                "якщо ")
                 + r + QStringLiteral(" і ") + h
                 + QStringLiteral(" — радіус і висота циліндра, то ") + r + " : " + R + " = ("
                 + H + " − " + h + ") : " + H
                 + QStringLiteral(" (рис. 5).<br>Конус <b>вписаний</b> у циліндр, якщо його "
                                  "основа — одна з основ циліндра, а вершина — центр другої "
                                  "основи (рис. 8, а); циліндр тоді <b>описаний</b> навколо "
                                  "конуса. Радіуси й висоти цих тіл рівні, тому об’єм конуса — "
                                  "третина об’єму циліндра.<br>Кулю, вписану в конус чи описану "
                                  "навколо нього, розглянуто в&nbsp;§&nbsp;3.")),
            figure(drawConeCylinderFigure, 222,
                   QStringLiteral("Рис. 8. Осьові перерізи: а) конус, вписаний у циліндр; "
                                  "б) циліндр, вписаний у конус")),
            example(QStringLiteral("<b>Приклад 6.</b> У конус із радіусом основи 6") + cm
                    + QStringLiteral(" і висотою 9") + cm
                    + QStringLiteral(" вписано циліндр висотою 3") + cm + ".<br><i>r</i> : 6 = "
                    + QStringLiteral("(9 − 3) : 9, звідки <i>r</i> = 4") + cm + ";<br>"
                    + V + sub(QStringLiteral("ц")) + " = π·4" + sq + "·3 = 48π ≈ 150,8" + cm3
                    + QStringLiteral("; об’єм конуса ") + inLine(1, 3) + "·π·6" + sq
                    + QStringLiteral("·9 = 108π, і циліндр займає 48π : 108π = ") + inLine(4, 9)
                    + QStringLiteral(" його об’єму.")),
        },
        false};
}

} // namespace zl::page
