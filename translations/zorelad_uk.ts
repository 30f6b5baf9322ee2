<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="uk">
<context>
    <name>DevelopmentPrint</name>
    <message>
        <source>Кільце, що закриває тіло</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Круг, що закриває тіло</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Вирізати по суцільній лінії, клапани загнути й склеїти.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainAccessibility</name>
    <message>
        <source>чорний</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>бордовий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>зелений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>оливковий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>темно-синій</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>фіолетовий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>бірюзовий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сріблястий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сірий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>червоний</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>салатовий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>жовтий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>синій</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пурпуровий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>блакитний</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>кремовий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обернути профіль навколо осі OY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обернути профіль навколо осі OZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обернути профіль навколо осі OX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Збільшити крок обертання</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зменшити крок обертання</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Щільність: крок обертання в радіанах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Назва фігури</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поворот навколо осі OY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поворот навколо осі OZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поворот навколо осі OX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Українська мова</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Російська мова</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Англійська мова</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Колір малювання</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прокрутка вікна по горизонталі</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прокрутка вікна по вертикалі</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>колір малювання</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>колір фону</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Креслення, курсор: Y = %1, Z = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер останньої точки: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Остання точка: немає</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вершин тіла: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>немає</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вершин многокутника: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Курсор: Y = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>невідомо</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Курсор: Z = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Остання точка %1: Y = %2</source>
        <extracomment>%1 the point&apos;s number, %2 its coordinate</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Остання точка %1: Z = %2</source>
        <extracomment>%1 the point&apos;s number, %2 its coordinate</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точок немає.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y = %1, Z = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Профіль, точок: %1: %2.</source>
        <extracomment>%1 the number of points, %2 the points</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Профіль: %1, точок: %2: %3.</source>
        <extracomment>%1 the shape&apos;s name, %2 the number of points, %3 the points</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Тіло обертання навколо осі %1, вершин: %2.</source>
        <extracomment>%1 the axis, %2 the number of the body&apos;s vertices; after the profile&apos;s description</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeasuresWindow</name>
    <message>
        <source>Виміри тіла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перевірка за теоремою Паппа — Гульдіна</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Частини тіла (виберіть рядок, щоб побачити розгортку)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Частини тіла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Відрізок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Частина</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Розміри</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Формула</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Площа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>r(a) на частині</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внесок у об&apos;єм</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Друкувати розгортку…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OwnMenus</name>
    <message>
        <source>Обчислення</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Виміри тіла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вигляд</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тіло в об&apos;ємі</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Тіло обертання — Зорелад</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG не записано</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зберегти зображення</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Малюнок PNG (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Експортувати зображення</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Малюнок PNG (*.png);;Документ PDF (*.pdf);;Векторний малюнок SVG (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SolidWindow</name>
    <message>
        <source>Тіло в об&apos;ємі</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стрілки повертають тіло на 5°, «+» і «-» збільшують і зменшують, Home повертає початковий вигляд</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кут обертання</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обертає профіль від 0° до 360° за три секунди</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Розріз</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прибрати передню половину тіла, щоб побачити осьовий переріз</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диски</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показати тіло як диски однакової товщини й суму їхніх об&apos;ємів</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кількість дисків</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зберегти зображення…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зупинити</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Відтворити</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тіло не обмежене однозначно: його об&apos;єм дисками не порахувати.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>тіло.png</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SurfaceView</name>
    <message>
        <source>Курсор</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Зорелад. Навчальна програма зі стереометрії: циліндр, конус, куля</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok, почати роботу</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Прив&apos;язка до сітки</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Запитання</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тема</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прокрутка: %1</source>
        <extracomment>%1 the field scrolled, &quot;Запитання&quot; or &quot;Тема&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прокрутка вбік: %1</source>
        <extracomment>%1 the field scrolled, &quot;Запитання&quot; or &quot;Тема&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Оцінка:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>Сторінка підручника</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Малюнок сторінки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прокрутка сторінки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прокрутка сторінки вбік</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текст сторінки недоступний.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkFiles</name>
    <message>
        <source>Тіла обертання Зорелада (*%1)</source>
        <extracomment>The file dialogs&apos; filter; %1 the extension, &quot;.zorelad&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Відкрити…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зберегти</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зберегти як…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Експортувати зображення…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Друкувати…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Відкрити тіло</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зберегти тіло</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkPrint</name>
    <message>
        <source>Зорелад — тіло обертання</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точки профілю, у клітинках (вправо; вгору):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
