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
        <translation>Body of revolution — Зорелад</translation>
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
