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
    <name>ErrorWords</name>
    <message>
        <source>немає доступу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл не знайдено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>це тека, а не файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>частина шляху не є текою</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>помилка введення-виведення</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>недостатньо пам&apos;яті</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>задовга назва файлу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>забагато символьних посилань</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>відкрито забагато файлів</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пристрій недоступний</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>системна помилка %1</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не вдалося прочитати файл &quot;%1&quot; (рядок %2): символу U+%3 немає в кодуванні Windows-1251, замініть його</source>
        <extracomment>%1 is the file&apos;s name, %2 the line&apos;s number, %3 the character&apos;s number in hexadecimal digits.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не вдалося прочитати файл &quot;%1&quot; (рядок %2): символу U+%3 «%4» немає в кодуванні Windows-1251, замініть його</source>
        <extracomment>%1 is the file&apos;s name, %2 the line&apos;s number, %3 the character&apos;s number in hexadecimal digits, %4 the character.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не вдалося прочитати файл &quot;%1&quot; (рядок %2): байт %3 не є текстом %4</source>
        <extracomment>%1 is the file&apos;s name, %2 the line&apos;s number, %3 one byte in hexadecimal digits, %4 the encoding.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не вдалося прочитати файл &quot;%1&quot; (рядок %2): байти %3 не є текстом %4</source>
        <extracomment>%1 is the file&apos;s name, %2 the line&apos;s number, %3 two to four bytes in hexadecimal digits, %4 the encoding.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>це не малюнок JPEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл порожній</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл обірваний</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>такий різновид JPEG програма не показує</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>кількість проходів прогресивного малюнка перевищує %1</source>
        <extracomment>%1 is the most scans a progressive picture may have.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>завеликий малюнок, %1 × %2 пікселів (щонайбільше %3 по кожній стороні й %4 загалом)</source>
        <extracomment>%1 and %2 are the picture&apos;s width and height, %3 the most pixels a side, %4 the most pixels in all.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>дані малюнка пошкоджені</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не вдалося показати малюнок: %1</source>
        <extracomment>%1 is what is wrong with the picture.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не вдалося показати малюнок &quot;%1&quot;: %2</source>
        <extracomment>%1 is the picture&apos;s name, %2 what is wrong with it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Недостатньо пам&apos;яті, щоб показати малюнок (%1 × %2 пікселів)</source>
        <extracomment>%1 and %2 are the picture&apos;s width and height.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Недостатньо пам&apos;яті, щоб показати малюнок &quot;%1&quot; (%2 × %3 пікселів)</source>
        <extracomment>%1 is the picture&apos;s name, %2 and %3 its width and height.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Немає доступу до файлу &quot;%1&quot;</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не вдалося відкрити файл &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why the system could not open it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не вдалося прочитати файл &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why the system could not read it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Система не вміє перетворювати текст з %1 на %2</source>
        <extracomment>%1 and %2 are the names of two encodings.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не вдалося прочитати файл &quot;%1&quot;: він завеликий для тесту чи файлу мов (понад %2 МБ)</source>
        <extracomment>%1 is the file&apos;s name, %2 the most megabytes such a file may have.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не вдалося зберегти тіло у файл &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не вдалося експортувати зображення у файл &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Недостатньо пам&apos;яті, щоб виконати цю дію</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>У файлі &quot;%1&quot; немає розділу &quot;%2&quot;</source>
        <extracomment>%1 is the language file&apos;s name, %2 the section&apos;s heading (Ukr, Rus or Eng).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не вдалося прочитати файл &quot;%1&quot;</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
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
    <name>MeasuresWords</name>
    <message>
        <source>Круг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кільце</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Циліндр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конус</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зрізаний конус</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Намалюйте профіль на полотні й оберніть його кнопкою «|| OY» або «|| OZ» (або «|| OX»).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Профіль тіла — це щонайменше дві різні точки: клацніть на полотні ще раз в іншому місці.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Профіль лежить на осі %1 і не замітає поверхні.</source>
        <extracomment>%1 is the axis: OX, OY or OZ.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Навколо осі OX, перпендикулярної до площини рисунка, профіль обертається у власній площині й замітає круг, а не тіло: об&apos;єму немає.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Навколо осі OX, перпендикулярної до площини рисунка, профіль обертається у власній площині й замітає плоске кільце, а не тіло: об&apos;єму немає.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Профіль перетинає вісь обертання: тіло — усе, що замітають його частини з обох боків від осі, а простір, який замітають обидві, лічиться один раз.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Частини поверхні, що лягають одна на одну, пораховано один раз, а ті, що опинилися всередині тіла, до його поверхні не входять.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Контур півперерізу (профіль, перпендикуляри з його кінців на вісь і вісь між ними) перетинає сам себе, тож тіло не обмежене однозначно: подано лише площі.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n вершин профілю — поза вузлами сітки; «Опції» → «Прив&apos;язка до сітки» ставить точки у вузли.</source>
        <translation>
            <numerusform>%n вершина профілю — поза вузлами сітки; «Опції» → «Прив&apos;язка до сітки» ставить точки у вузли.</numerusform>
            <numerusform>%n вершини профілю — поза вузлами сітки; «Опції» → «Прив&apos;язка до сітки» ставить точки у вузли.</numerusform>
            <numerusform>%n вершин профілю — поза вузлами сітки; «Опції» → «Прив&apos;язка до сітки» ставить точки у вузли.</numerusform>
        </translation>
    </message>
    <message>
        <source>Осьовий переріз: прямокутник %1 × %2 = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Осьовий переріз: трикутник ½ · %1 · %2 = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Осьовий переріз: трапеція (%1 + %2) / 2 · %3 = %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Осьовий переріз: площа %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Осьовий переріз</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Круг, який замітає профіль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кільце, яке замітає профіль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тіла ще немає</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Замало точок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поверхні немає</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Плоске кільце</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Бічна поверхня циліндра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Бічна поверхня конуса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Бічна поверхня зрізаного конуса</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Складене тіло з %n частин</source>
        <translation>
            <numerusform>Складене тіло з %n частини</numerusform>
            <numerusform>Складене тіло з %n частин</numerusform>
            <numerusform>Складене тіло з %n частин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Сума об&apos;ємів %n дисків ≈ %1; точний об&apos;єм %2; різниця %3 %</source>
        <translation>
            <numerusform>Сума об&apos;ємів %n диска ≈ %1; точний об&apos;єм %2; різниця %3 %</numerusform>
            <numerusform>Сума об&apos;ємів %n дисків ≈ %1; точний об&apos;єм %2; різниця %3 %</numerusform>
            <numerusform>Сума об&apos;ємів %n дисків ≈ %1; точний об&apos;єм %2; різниця %3 %</numerusform>
        </translation>
    </message>
    <message>
        <source>Площа круга: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Площа кільця: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Площа бічної поверхні: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Площа основ: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Площа повної поверхні: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Площа, яку замітає профіль: 2π · L · d = 2π · %1 · %2 ≈ %3 (сума частин ≈ %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Об&apos;єм: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Об&apos;єм як інтеграл: %1 (r(a) кожної частини — у таблиці)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Об&apos;єм: V = 2π · S · d = 2π · %1 · %2 ≈ %3 (сума частин ≈ %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Розгортка бічної поверхні циліндра: прямокутник %1 × %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Розгортка бічної поверхні конуса: сектор радіуса l = %1 з кутом %2°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Розгортка бічної поверхні зрізаного конуса: частина кільця з радіусами %1 і %2 та кутом %3°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Круг радіуса %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кільце з радіусами %1 і %2</source>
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
    <name>QuizViewAdapter</name>
    <message>
        <source>Невірно! Правильна відповідь: %1</source>
        <extracomment>%1 is the right answer, as its button shows it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вірно!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Залишилось запитань: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetWords</name>
    <message>
        <source>2πR = %1 см</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H = %1 см</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l = %1 см</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R = %1 см</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>r = %1 см</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>кут %1°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>масштаб 1 : %1</source>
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
    <name>WorkFileWords</name>
    <message>
        <source>файл порожній</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>це не файл тіла обертання Зорелада: він має починатися рядком «Зорелад 1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл новішої версії програми (%1), ця читає версію 1</source>
        <extracomment>%1 is the version the file names, a whole number above 1.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>невідомий рядок: його слово має бути «крок», «вісь» або «точка»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>після «точка» мають стояти дві координати й, можна, колір #RRGGBB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>координати точки мають бути числами, наприклад «точка 4 -5»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>координата точки має щонайбільше один знак після коми</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>точка лежить поза полотном (від −45 до 44,9 вправо і від −30 до 30 угору)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>колір точки має бути записаний як #RRGGBB, наприклад #FF0000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>після «крок» має стояти число, наприклад «крок 0,1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>крок має лежати між −10 і 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>після «вісь» має стояти OX, OY, OZ або «немає»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>рядок задовгий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>точок більше, ніж уміщує профіль (%1)</source>
        <extracomment>%1 is the most points a profile holds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>у файлі більше рядків, ніж буває у файлі тіла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не вдалося відкрити тіло з файлу &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 what is wrong with it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не вдалося відкрити тіло з файлу &quot;%1&quot; (рядок %2): %3</source>
        <extracomment>%1 is the file&apos;s name, %2 the line&apos;s number, %3 what is wrong with it.</extracomment>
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
