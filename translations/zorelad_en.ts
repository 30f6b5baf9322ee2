<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="uk">
<context>
    <name>DevelopmentPrint</name>
    <message>
        <source>Кільце, що закриває тіло</source>
        <translation>Ring that closes the body</translation>
    </message>
    <message>
        <source>Круг, що закриває тіло</source>
        <translation>Disc that closes the body</translation>
    </message>
    <message>
        <source>. Вирізати по суцільній лінії, клапани загнути й склеїти.</source>
        <translation>. Cut along the solid line, fold the tabs and glue them.</translation>
    </message>
</context>
<context>
    <name>ErrorWords</name>
    <message>
        <source>немає доступу</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>файл не знайдено</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>це тека, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>частина шляху не є текою</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>помилка введення-виведення</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>недостатньо пам&apos;яті</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>задовга назва файлу</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>забагато символьних посилань</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <source>відкрито забагато файлів</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>пристрій недоступний</source>
        <translation>the device is not available</translation>
    </message>
    <message>
        <source>системна помилка %1</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>Не вдалося прочитати файл &quot;%1&quot; (рядок %2): символу U+%3 немає в кодуванні Windows-1251, замініть його</source>
        <extracomment>%1 is the file&apos;s name, %2 the line&apos;s number, %3 the character&apos;s number in hexadecimal digits.</extracomment>
        <translation>Could not read the file &quot;%1&quot; (line %2): the character U+%3 is not in the Windows-1251 encoding, replace it</translation>
    </message>
    <message>
        <source>Не вдалося прочитати файл &quot;%1&quot; (рядок %2): символу U+%3 «%4» немає в кодуванні Windows-1251, замініть його</source>
        <extracomment>%1 is the file&apos;s name, %2 the line&apos;s number, %3 the character&apos;s number in hexadecimal digits, %4 the character.</extracomment>
        <translation>Could not read the file &quot;%1&quot; (line %2): the character U+%3 “%4” is not in the Windows-1251 encoding, replace it</translation>
    </message>
    <message>
        <source>Не вдалося прочитати файл &quot;%1&quot; (рядок %2): байт %3 не є текстом %4</source>
        <extracomment>%1 is the file&apos;s name, %2 the line&apos;s number, %3 one byte in hexadecimal digits, %4 the encoding.</extracomment>
        <translation>Could not read the file &quot;%1&quot; (line %2): the byte %3 is not %4 text</translation>
    </message>
    <message>
        <source>Не вдалося прочитати файл &quot;%1&quot; (рядок %2): байти %3 не є текстом %4</source>
        <extracomment>%1 is the file&apos;s name, %2 the line&apos;s number, %3 two to four bytes in hexadecimal digits, %4 the encoding.</extracomment>
        <translation>Could not read the file &quot;%1&quot; (line %2): the bytes %3 are not %4 text</translation>
    </message>
    <message>
        <source>це не малюнок JPEG</source>
        <translation>this is not a JPEG picture</translation>
    </message>
    <message>
        <source>файл порожній</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>файл обірваний</source>
        <translation>the file is cut off</translation>
    </message>
    <message>
        <source>такий різновид JPEG програма не показує</source>
        <translation>the program does not show this kind of JPEG</translation>
    </message>
    <message>
        <source>кількість проходів прогресивного малюнка перевищує %1</source>
        <extracomment>%1 is the most scans a progressive picture may have.</extracomment>
        <translation>the progressive picture has more than %1 scans</translation>
    </message>
    <message>
        <source>завеликий малюнок, %1 × %2 пікселів (щонайбільше %3 по кожній стороні й %4 загалом)</source>
        <extracomment>%1 and %2 are the picture&apos;s width and height, %3 the most pixels a side, %4 the most pixels in all.</extracomment>
        <translation>the picture is too large, %1 × %2 pixels (at most %3 on each side and %4 in all)</translation>
    </message>
    <message>
        <source>дані малюнка пошкоджені</source>
        <translation>the picture’s data are damaged</translation>
    </message>
    <message>
        <source>Не вдалося показати малюнок: %1</source>
        <extracomment>%1 is what is wrong with the picture.</extracomment>
        <translation>Could not show the picture: %1</translation>
    </message>
    <message>
        <source>Не вдалося показати малюнок &quot;%1&quot;: %2</source>
        <extracomment>%1 is the picture&apos;s name, %2 what is wrong with it.</extracomment>
        <translation>Could not show the picture &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Недостатньо пам&apos;яті, щоб показати малюнок (%1 × %2 пікселів)</source>
        <extracomment>%1 and %2 are the picture&apos;s width and height.</extracomment>
        <translation>Not enough memory to show the picture (%1 × %2 pixels)</translation>
    </message>
    <message>
        <source>Недостатньо пам&apos;яті, щоб показати малюнок &quot;%1&quot; (%2 × %3 пікселів)</source>
        <extracomment>%1 is the picture&apos;s name, %2 and %3 its width and height.</extracomment>
        <translation>Not enough memory to show the picture &quot;%1&quot; (%2 × %3 pixels)</translation>
    </message>
    <message>
        <source>Немає доступу до файлу &quot;%1&quot;</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Access to the file &quot;%1&quot; is denied</translation>
    </message>
    <message>
        <source>Не вдалося відкрити файл &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why the system could not open it.</extracomment>
        <translation>Could not open the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Не вдалося прочитати файл &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why the system could not read it.</extracomment>
        <translation>Could not read the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Система не вміє перетворювати текст з %1 на %2</source>
        <extracomment>%1 and %2 are the names of two encodings.</extracomment>
        <translation>The system cannot convert text from %1 to %2</translation>
    </message>
    <message>
        <source>Не вдалося прочитати файл &quot;%1&quot;: він завеликий для тесту чи файлу мов (понад %2 МБ)</source>
        <extracomment>%1 is the file&apos;s name, %2 the most megabytes such a file may have.</extracomment>
        <translation>Could not read the file &quot;%1&quot;: it is too large for a test or a language file (over %2 MB)</translation>
    </message>
    <message>
        <source>Не вдалося зберегти тіло у файл &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>Could not save the solid to the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Не вдалося експортувати зображення у файл &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>Could not export the picture to the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Недостатньо пам&apos;яті, щоб виконати цю дію</source>
        <translation>Not enough memory to do this</translation>
    </message>
    <message>
        <source>У файлі &quot;%1&quot; немає розділу &quot;%2&quot;</source>
        <extracomment>%1 is the language file&apos;s name, %2 the section&apos;s heading (Ukr, Rus or Eng).</extracomment>
        <translation>The file &quot;%1&quot; has no section &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Не вдалося прочитати файл &quot;%1&quot;</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Could not read the file &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>MainAccessibility</name>
    <message>
        <source>чорний</source>
        <translation>black</translation>
    </message>
    <message>
        <source>бордовий</source>
        <translation>maroon</translation>
    </message>
    <message>
        <source>зелений</source>
        <translation>green</translation>
    </message>
    <message>
        <source>оливковий</source>
        <translation>olive</translation>
    </message>
    <message>
        <source>темно-синій</source>
        <translation>navy</translation>
    </message>
    <message>
        <source>фіолетовий</source>
        <translation>purple</translation>
    </message>
    <message>
        <source>бірюзовий</source>
        <translation>teal</translation>
    </message>
    <message>
        <source>сріблястий</source>
        <translation>silver</translation>
    </message>
    <message>
        <source>сірий</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>червоний</source>
        <translation>red</translation>
    </message>
    <message>
        <source>салатовий</source>
        <translation>lime</translation>
    </message>
    <message>
        <source>жовтий</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>синій</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>пурпуровий</source>
        <translation>fuchsia</translation>
    </message>
    <message>
        <source>блакитний</source>
        <translation>aqua</translation>
    </message>
    <message>
        <source>кремовий</source>
        <translation>cream</translation>
    </message>
    <message>
        <source>Обернути профіль навколо осі OY</source>
        <translation>Revolve the profile about the OY axis</translation>
    </message>
    <message>
        <source>Обернути профіль навколо осі OZ</source>
        <translation>Revolve the profile about the OZ axis</translation>
    </message>
    <message>
        <source>Обернути профіль навколо осі OX</source>
        <translation>Revolve the profile about the OX axis</translation>
    </message>
    <message>
        <source>Збільшити крок обертання</source>
        <translation>Increase the rotation step</translation>
    </message>
    <message>
        <source>Зменшити крок обертання</source>
        <translation>Decrease the rotation step</translation>
    </message>
    <message>
        <source>Щільність: крок обертання в радіанах</source>
        <translation>Density: rotation step in radians</translation>
    </message>
    <message>
        <source>Назва фігури</source>
        <translation>Shape name</translation>
    </message>
    <message>
        <source>Поворот навколо осі OY</source>
        <translation>Turn about the OY axis</translation>
    </message>
    <message>
        <source>Поворот навколо осі OZ</source>
        <translation>Turn about the OZ axis</translation>
    </message>
    <message>
        <source>Поворот навколо осі OX</source>
        <translation>Turn about the OX axis</translation>
    </message>
    <message>
        <source>Українська мова</source>
        <translation>Ukrainian language</translation>
    </message>
    <message>
        <source>Російська мова</source>
        <translation>Russian language</translation>
    </message>
    <message>
        <source>Англійська мова</source>
        <translation>English language</translation>
    </message>
    <message>
        <source>Колір малювання</source>
        <translation>Drawing colour</translation>
    </message>
    <message>
        <source>Прокрутка вікна по горизонталі</source>
        <translation>Scroll the window across</translation>
    </message>
    <message>
        <source>Прокрутка вікна по вертикалі</source>
        <translation>Scroll the window up and down</translation>
    </message>
    <message>
        <source>колір малювання</source>
        <translation>drawing colour</translation>
    </message>
    <message>
        <source>колір фону</source>
        <translation>background colour</translation>
    </message>
    <message>
        <source>Креслення, курсор: Y = %1, Z = %2</source>
        <translation>Drawing, cursor: Y = %1, Z = %2</translation>
    </message>
    <message>
        <source>Номер останньої точки: %1</source>
        <translation>Last point number: %1</translation>
    </message>
    <message>
        <source>Остання точка: немає</source>
        <translation>Last point: none</translation>
    </message>
    <message>
        <source>Вершин тіла: %1</source>
        <translation>Body vertices: %1</translation>
    </message>
    <message>
        <source>немає</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Вершин многокутника: %1</source>
        <translation>Polygon vertices: %1</translation>
    </message>
    <message>
        <source>Курсор: Y = %1</source>
        <translation>Cursor: Y = %1</translation>
    </message>
    <message>
        <source>невідомо</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Курсор: Z = %1</source>
        <translation>Cursor: Z = %1</translation>
    </message>
    <message>
        <source>Остання точка %1: Y = %2</source>
        <extracomment>%1 the point&apos;s number, %2 its coordinate</extracomment>
        <translation>Last point %1: Y = %2</translation>
    </message>
    <message>
        <source>Остання точка %1: Z = %2</source>
        <extracomment>%1 the point&apos;s number, %2 its coordinate</extracomment>
        <translation>Last point %1: Z = %2</translation>
    </message>
    <message>
        <source>Точок немає.</source>
        <translation>No points.</translation>
    </message>
    <message>
        <source>Y = %1, Z = %2</source>
        <translation>Y = %1, Z = %2</translation>
    </message>
    <message>
        <source>Профіль, точок: %1: %2.</source>
        <extracomment>%1 the number of points, %2 the points</extracomment>
        <translation>Profile, points: %1: %2.</translation>
    </message>
    <message>
        <source>Профіль: %1, точок: %2: %3.</source>
        <extracomment>%1 the shape&apos;s name, %2 the number of points, %3 the points</extracomment>
        <translation>Profile: %1, points: %2: %3.</translation>
    </message>
    <message>
        <source> Тіло обертання навколо осі %1, вершин: %2.</source>
        <extracomment>%1 the axis, %2 the number of the body&apos;s vertices; after the profile&apos;s description</extracomment>
        <translation> Body of revolution about the %1 axis, vertices: %2.</translation>
    </message>
</context>
<context>
    <name>MeasuresWindow</name>
    <message>
        <source>Виміри тіла</source>
        <translation>Body measures</translation>
    </message>
    <message>
        <source>Перевірка за теоремою Паппа — Гульдіна</source>
        <translation>Check by the theorem of Pappus and Guldin</translation>
    </message>
    <message>
        <source>Частини тіла (виберіть рядок, щоб побачити розгортку)</source>
        <translation>Pieces of the body (choose a row to see its net)</translation>
    </message>
    <message>
        <source>Частини тіла</source>
        <translation>Pieces of the body</translation>
    </message>
    <message>
        <source>Відрізок</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Частина</source>
        <translation>Piece</translation>
    </message>
    <message>
        <source>Розміри</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Формула</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Площа</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>r(a) на частині</source>
        <translation>r(a) on the piece</translation>
    </message>
    <message>
        <source>Внесок у об&apos;єм</source>
        <translation>Share of the volume</translation>
    </message>
    <message>
        <source>Друкувати розгортку…</source>
        <translation>Print the net…</translation>
    </message>
</context>
<context>
    <name>MeasuresWords</name>
    <message>
        <source>Круг</source>
        <translation>Disc</translation>
    </message>
    <message>
        <source>Кільце</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Циліндр</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>Конус</source>
        <translation>Cone</translation>
    </message>
    <message>
        <source>Зрізаний конус</source>
        <translation>Frustum of a cone</translation>
    </message>
    <message>
        <source>Намалюйте профіль на полотні й оберніть його кнопкою «|| OY» або «|| OZ» (або «|| OX»).</source>
        <translation>Draw a profile on the canvas and revolve it with the button “|| OY” or “|| OZ” (or “|| OX”).</translation>
    </message>
    <message>
        <source>Профіль тіла — це щонайменше дві різні точки: клацніть на полотні ще раз в іншому місці.</source>
        <translation>The profile of a solid is at least two different points: click on the canvas once more, somewhere else.</translation>
    </message>
    <message>
        <source>Профіль лежить на осі %1 і не замітає поверхні.</source>
        <extracomment>%1 is the axis: OX, OY or OZ.</extracomment>
        <translation>The profile lies on the axis %1 and sweeps no surface.</translation>
    </message>
    <message>
        <source>Навколо осі OX, перпендикулярної до площини рисунка, профіль обертається у власній площині й замітає круг, а не тіло: об&apos;єму немає.</source>
        <translation>About the axis OX, perpendicular to the plane of the drawing, the profile turns in its own plane and sweeps a disc, not a solid: there is no volume.</translation>
    </message>
    <message>
        <source>Навколо осі OX, перпендикулярної до площини рисунка, профіль обертається у власній площині й замітає плоске кільце, а не тіло: об&apos;єму немає.</source>
        <translation>About the axis OX, perpendicular to the plane of the drawing, the profile turns in its own plane and sweeps a flat ring, not a solid: there is no volume.</translation>
    </message>
    <message>
        <source>Профіль перетинає вісь обертання: тіло — усе, що замітають його частини з обох боків від осі, а простір, який замітають обидві, лічиться один раз.</source>
        <translation>The profile crosses the axis of revolution: the solid is everything its parts on both sides of the axis sweep, and the space both of them sweep is counted once.</translation>
    </message>
    <message>
        <source>Частини поверхні, що лягають одна на одну, пораховано один раз, а ті, що опинилися всередині тіла, до його поверхні не входять.</source>
        <translation>Parts of the surface that lie on one another are counted once, and those that end up inside the solid are not part of its surface.</translation>
    </message>
    <message>
        <source>Контур півперерізу (профіль, перпендикуляри з його кінців на вісь і вісь між ними) перетинає сам себе, тож тіло не обмежене однозначно: подано лише площі.</source>
        <translation>The outline of the half-section (the profile, the perpendiculars from its ends to the axis and the axis between them) crosses itself, so the solid is not bounded unambiguously: only the areas are given.</translation>
    </message>
    <message numerus="yes">
        <source>%n вершин профілю — поза вузлами сітки; «Опції» → «Прив&apos;язка до сітки» ставить точки у вузли.</source>
        <translation>
            <numerusform>%n vertex of the profile is off the grid nodes; “Options” → “Snap to grid” puts points on the nodes.</numerusform>
            <numerusform>%n vertices of the profile are off the grid nodes; “Options” → “Snap to grid” puts points on the nodes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Осьовий переріз: прямокутник %1 × %2 = %3</source>
        <translation>Axial section: rectangle %1 × %2 = %3</translation>
    </message>
    <message>
        <source>Осьовий переріз: трикутник ½ · %1 · %2 = %3</source>
        <translation>Axial section: triangle ½ · %1 · %2 = %3</translation>
    </message>
    <message>
        <source>Осьовий переріз: трапеція (%1 + %2) / 2 · %3 = %4</source>
        <translation>Axial section: trapezoid (%1 + %2) / 2 · %3 = %4</translation>
    </message>
    <message>
        <source>Осьовий переріз: площа %1</source>
        <translation>Axial section: area %1</translation>
    </message>
    <message>
        <source>Осьовий переріз</source>
        <translation>Axial section</translation>
    </message>
    <message>
        <source>Круг, який замітає профіль</source>
        <translation>The disc the profile sweeps</translation>
    </message>
    <message>
        <source>Кільце, яке замітає профіль</source>
        <translation>The ring the profile sweeps</translation>
    </message>
    <message>
        <source>Тіла ще немає</source>
        <translation>No solid yet</translation>
    </message>
    <message>
        <source>Замало точок</source>
        <translation>Too few points</translation>
    </message>
    <message>
        <source>Поверхні немає</source>
        <translation>No surface</translation>
    </message>
    <message>
        <source>Плоске кільце</source>
        <translation>Flat ring</translation>
    </message>
    <message>
        <source>Бічна поверхня циліндра</source>
        <translation>Lateral surface of a cylinder</translation>
    </message>
    <message>
        <source>Бічна поверхня конуса</source>
        <translation>Lateral surface of a cone</translation>
    </message>
    <message>
        <source>Бічна поверхня зрізаного конуса</source>
        <translation>Lateral surface of a frustum of a cone</translation>
    </message>
    <message numerus="yes">
        <source>Складене тіло з %n частин</source>
        <translation>
            <numerusform>Composite solid of %n part</numerusform>
            <numerusform>Composite solid of %n parts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Сума об&apos;ємів %n дисків ≈ %1; точний об&apos;єм %2; різниця %3 %</source>
        <translation>
            <numerusform>Sum of the volumes of %n disc ≈ %1; exact volume %2; difference %3 %</numerusform>
            <numerusform>Sum of the volumes of %n discs ≈ %1; exact volume %2; difference %3 %</numerusform>
        </translation>
    </message>
    <message>
        <source>Площа круга: %1</source>
        <translation>Area of the disc: %1</translation>
    </message>
    <message>
        <source>Площа кільця: %1</source>
        <translation>Area of the ring: %1</translation>
    </message>
    <message>
        <source>Площа бічної поверхні: %1</source>
        <translation>Lateral surface area: %1</translation>
    </message>
    <message>
        <source>Площа основ: %1</source>
        <translation>Area of the bases: %1</translation>
    </message>
    <message>
        <source>Площа повної поверхні: %1</source>
        <translation>Total surface area: %1</translation>
    </message>
    <message>
        <source>Площа, яку замітає профіль: 2π · L · d = 2π · %1 · %2 ≈ %3 (сума частин ≈ %4)</source>
        <translation>Area the profile sweeps: 2π · L · d = 2π · %1 · %2 ≈ %3 (sum of the parts ≈ %4)</translation>
    </message>
    <message>
        <source>Об&apos;єм: %1</source>
        <translation>Volume: %1</translation>
    </message>
    <message>
        <source>Об&apos;єм як інтеграл: %1 (r(a) кожної частини — у таблиці)</source>
        <translation>Volume as an integral: %1 (r(a) of each part is in the table)</translation>
    </message>
    <message>
        <source>Об&apos;єм: V = 2π · S · d = 2π · %1 · %2 ≈ %3 (сума частин ≈ %4)</source>
        <translation>Volume: V = 2π · S · d = 2π · %1 · %2 ≈ %3 (sum of the parts ≈ %4)</translation>
    </message>
    <message>
        <source>Розгортка бічної поверхні циліндра: прямокутник %1 × %2</source>
        <translation>Net of the lateral surface of the cylinder: rectangle %1 × %2</translation>
    </message>
    <message>
        <source>Розгортка бічної поверхні конуса: сектор радіуса l = %1 з кутом %2°</source>
        <translation>Net of the lateral surface of the cone: sector of radius l = %1 with angle %2°</translation>
    </message>
    <message>
        <source>Розгортка бічної поверхні зрізаного конуса: частина кільця з радіусами %1 і %2 та кутом %3°</source>
        <translation>Net of the lateral surface of the frustum: part of a ring with radii %1 and %2 and angle %3°</translation>
    </message>
    <message>
        <source>Круг радіуса %1</source>
        <translation>Disc of radius %1</translation>
    </message>
    <message>
        <source>Кільце з радіусами %1 і %2</source>
        <translation>Ring with radii %1 and %2</translation>
    </message>
</context>
<context>
    <name>OwnMenus</name>
    <message>
        <source>Обчислення</source>
        <translation>Calculations</translation>
    </message>
    <message>
        <source>Виміри тіла</source>
        <translation>Body measures</translation>
    </message>
    <message>
        <source>Вигляд</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Тіло в об&apos;ємі</source>
        <translation>Solid body</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Тіло обертання — Зорелад</source>
        <translation>Solid of revolution — Зорелад</translation>
    </message>
    <message>
        <source>PNG не записано</source>
        <translation>the PNG was not written</translation>
    </message>
    <message>
        <source>Зберегти зображення</source>
        <translation>Save the picture</translation>
    </message>
    <message>
        <source>Малюнок PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Експортувати зображення</source>
        <translation>Export the picture</translation>
    </message>
    <message>
        <source>Малюнок PNG (*.png);;Документ PDF (*.pdf);;Векторний малюнок SVG (*.svg)</source>
        <translation>PNG picture (*.png);;PDF document (*.pdf);;SVG vector picture (*.svg)</translation>
    </message>
</context>
<context>
    <name>QuizViewAdapter</name>
    <message>
        <source>Невірно! Правильна відповідь: %1</source>
        <extracomment>%1 is the right answer, as its button shows it.</extracomment>
        <translation>Wrong! The correct answer: %1</translation>
    </message>
    <message>
        <source>Вірно!</source>
        <translation>Correct!</translation>
    </message>
    <message>
        <source>Залишилось запитань: %1</source>
        <translation>Questions left: %1</translation>
    </message>
</context>
<context>
    <name>SheetWords</name>
    <message>
        <source>2πR = %1 см</source>
        <translation>2πR = %1 cm</translation>
    </message>
    <message>
        <source>H = %1 см</source>
        <translation>H = %1 cm</translation>
    </message>
    <message>
        <source>l = %1 см</source>
        <translation>l = %1 cm</translation>
    </message>
    <message>
        <source>R = %1 см</source>
        <translation>R = %1 cm</translation>
    </message>
    <message>
        <source>r = %1 см</source>
        <translation>r = %1 cm</translation>
    </message>
    <message>
        <source>кут %1°</source>
        <translation>angle %1°</translation>
    </message>
    <message>
        <source>масштаб 1 : %1</source>
        <translation>scale 1 : %1</translation>
    </message>
</context>
<context>
    <name>SolidWindow</name>
    <message>
        <source>Тіло в об&apos;ємі</source>
        <translation>Solid body</translation>
    </message>
    <message>
        <source>Стрілки повертають тіло на 5°, «+» і «-» збільшують і зменшують, Home повертає початковий вигляд</source>
        <translation>The arrow keys turn the body by 5°, “+” and “-” zoom in and out, Home brings back the first view</translation>
    </message>
    <message>
        <source>Кут обертання</source>
        <translation>Angle of revolution</translation>
    </message>
    <message>
        <source>Обертає профіль від 0° до 360° за три секунди</source>
        <translation>Revolves the profile from 0° to 360° in three seconds</translation>
    </message>
    <message>
        <source>Розріз</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Прибрати передню половину тіла, щоб побачити осьовий переріз</source>
        <translation>Take away the front half of the body to see the axial section</translation>
    </message>
    <message>
        <source>Диски</source>
        <translation>Discs</translation>
    </message>
    <message>
        <source>Показати тіло як диски однакової товщини й суму їхніх об&apos;ємів</source>
        <translation>Show the body as discs of equal thickness and the sum of their volumes</translation>
    </message>
    <message>
        <source>Кількість дисків</source>
        <translation>Number of discs</translation>
    </message>
    <message>
        <source>Зберегти зображення…</source>
        <translation>Save the picture…</translation>
    </message>
    <message>
        <source>Зупинити</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Відтворити</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Тіло не обмежене однозначно: його об&apos;єм дисками не порахувати.</source>
        <translation>The body is not bounded unambiguously: its volume cannot be counted in discs.</translation>
    </message>
    <message>
        <source>тіло.png</source>
        <translation>body.png</translation>
    </message>
</context>
<context>
    <name>SurfaceView</name>
    <message>
        <source>Курсор</source>
        <translation>Cursor</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Зорелад. Навчальна програма зі стереометрії: циліндр, конус, куля</source>
        <translation>Зорелад. A teaching program in solid geometry: the cylinder, the cone, the sphere</translation>
    </message>
    <message>
        <source>Ok, почати роботу</source>
        <translation>Ok, start working</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Прив&apos;язка до сітки</source>
        <translation>Snap to grid</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Запитання</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Тема</source>
        <translation>Topic</translation>
    </message>
    <message>
        <source>Прокрутка: %1</source>
        <extracomment>%1 the field scrolled, &quot;Запитання&quot; or &quot;Тема&quot;</extracomment>
        <translation>Scrolling: %1</translation>
    </message>
    <message>
        <source>Прокрутка вбік: %1</source>
        <extracomment>%1 the field scrolled, &quot;Запитання&quot; or &quot;Тема&quot;</extracomment>
        <translation>Sideways scrolling: %1</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Оцінка:</source>
        <translation>Grade:</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>Сторінка підручника</source>
        <translation>Textbook page</translation>
    </message>
    <message>
        <source>Малюнок сторінки</source>
        <translation>Picture of the page</translation>
    </message>
    <message>
        <source>Прокрутка сторінки</source>
        <translation>Scroll the page</translation>
    </message>
    <message>
        <source>Прокрутка сторінки вбік</source>
        <translation>Scroll the page sideways</translation>
    </message>
    <message>
        <source>Текст сторінки недоступний.</source>
        <translation>The text of the page is not available.</translation>
    </message>
</context>
<context>
    <name>WorkFileWords</name>
    <message>
        <source>файл порожній</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>це не файл тіла обертання Зорелада: він має починатися рядком «Зорелад 1»</source>
        <translation>this is not a Зорелад file of a solid of revolution: it must begin with the line “Зорелад 1”</translation>
    </message>
    <message>
        <source>файл новішої версії програми (%1), ця читає версію 1</source>
        <extracomment>%1 is the version the file names, a whole number above 1.</extracomment>
        <translation>the file is from a newer version of the program (%1); this one reads version 1</translation>
    </message>
    <message>
        <source>невідомий рядок: його слово має бути «крок», «вісь» або «точка»</source>
        <translation>unknown line: its word must be “крок”, “вісь” or “точка”</translation>
    </message>
    <message>
        <source>після «точка» мають стояти дві координати й, можна, колір #RRGGBB</source>
        <translation>“точка” must be followed by two coordinates and, if wanted, a colour #RRGGBB</translation>
    </message>
    <message>
        <source>координати точки мають бути числами, наприклад «точка 4 -5»</source>
        <translation>the coordinates of a point must be numbers, for example “точка 4 -5”</translation>
    </message>
    <message>
        <source>координата точки має щонайбільше один знак після коми</source>
        <translation>a coordinate of a point has at most one digit after the decimal point</translation>
    </message>
    <message>
        <source>точка лежить поза полотном (від −45 до 44,9 вправо і від −30 до 30 угору)</source>
        <translation>the point lies off the canvas (from −45 to 44.9 to the right and from −30 to 30 up)</translation>
    </message>
    <message>
        <source>колір точки має бути записаний як #RRGGBB, наприклад #FF0000</source>
        <translation>the colour of a point must be written as #RRGGBB, for example #FF0000</translation>
    </message>
    <message>
        <source>після «крок» має стояти число, наприклад «крок 0,1»</source>
        <translation>“крок” must be followed by a number, for example “крок 0.1”</translation>
    </message>
    <message>
        <source>крок має лежати між −10 і 10</source>
        <translation>the step must lie between −10 and 10</translation>
    </message>
    <message>
        <source>після «вісь» має стояти OX, OY, OZ або «немає»</source>
        <translation>“вісь” must be followed by OX, OY, OZ or “немає”</translation>
    </message>
    <message>
        <source>рядок задовгий</source>
        <translation>the line is too long</translation>
    </message>
    <message>
        <source>точок більше, ніж уміщує профіль (%1)</source>
        <extracomment>%1 is the most points a profile holds.</extracomment>
        <translation>more points than a profile holds (%1)</translation>
    </message>
    <message>
        <source>у файлі більше рядків, ніж буває у файлі тіла</source>
        <translation>the file has more lines than a file of a solid has</translation>
    </message>
    <message>
        <source>Не вдалося відкрити тіло з файлу &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 what is wrong with it.</extracomment>
        <translation>Could not open the solid from the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Не вдалося відкрити тіло з файлу &quot;%1&quot; (рядок %2): %3</source>
        <extracomment>%1 is the file&apos;s name, %2 the line&apos;s number, %3 what is wrong with it.</extracomment>
        <translation>Could not open the solid from the file &quot;%1&quot; (line %2): %3</translation>
    </message>
</context>
<context>
    <name>WorkFiles</name>
    <message>
        <source>Тіла обертання Зорелада (*%1)</source>
        <extracomment>The file dialogs&apos; filter; %1 the extension, &quot;.zorelad&quot;</extracomment>
        <translation>Зорелад bodies of revolution (*%1)</translation>
    </message>
    <message>
        <source>Відкрити…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Зберегти</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Зберегти як…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>Експортувати зображення…</source>
        <translation>Export picture…</translation>
    </message>
    <message>
        <source>Друкувати…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Відкрити тіло</source>
        <translation>Open a body</translation>
    </message>
    <message>
        <source>Зберегти тіло</source>
        <translation>Save the body</translation>
    </message>
</context>
<context>
    <name>WorkPrint</name>
    <message>
        <source>Зорелад — тіло обертання</source>
        <translation>Зорелад — body of revolution</translation>
    </message>
    <message>
        <source>Точки профілю, у клітинках (вправо; вгору):</source>
        <translation>Profile points, in grid cells (right; up):</translation>
    </message>
</context>
</TS>
