<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="uk">
<context>
    <name>DevelopmentPrint</name>
    <message>
        <source>Кільце, що закриває тіло</source>
        <translation>Кольцо, закрывающее тело</translation>
    </message>
    <message>
        <source>Круг, що закриває тіло</source>
        <translation>Круг, закрывающий тело</translation>
    </message>
    <message>
        <source>. Вирізати по суцільній лінії, клапани загнути й склеїти.</source>
        <translation>. Вырезать по сплошной линии, клапаны загнуть и склеить.</translation>
    </message>
</context>
<context>
    <name>ErrorWords</name>
    <message>
        <source>немає доступу</source>
        <translation>нет доступа</translation>
    </message>
    <message>
        <source>файл не знайдено</source>
        <translation>файл не найден</translation>
    </message>
    <message>
        <source>це тека, а не файл</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>частина шляху не є текою</source>
        <translation>часть пути не является папкой</translation>
    </message>
    <message>
        <source>помилка введення-виведення</source>
        <translation>ошибка ввода-вывода</translation>
    </message>
    <message>
        <source>недостатньо пам&apos;яті</source>
        <translation>недостаточно памяти</translation>
    </message>
    <message>
        <source>задовга назва файлу</source>
        <translation>слишком длинное имя файла</translation>
    </message>
    <message>
        <source>забагато символьних посилань</source>
        <translation>слишком много символических ссылок</translation>
    </message>
    <message>
        <source>відкрито забагато файлів</source>
        <translation>открыто слишком много файлов</translation>
    </message>
    <message>
        <source>пристрій недоступний</source>
        <translation>устройство недоступно</translation>
    </message>
    <message>
        <source>системна помилка %1</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>системная ошибка %1</translation>
    </message>
    <message>
        <source>Не вдалося прочитати файл &quot;%1&quot; (рядок %2): символу U+%3 немає в кодуванні Windows-1251, замініть його</source>
        <extracomment>%1 is the file&apos;s name, %2 the line&apos;s number, %3 the character&apos;s number in hexadecimal digits.</extracomment>
        <translation>Не удалось прочитать файл &quot;%1&quot; (строка %2): символа U+%3 нет в кодировке Windows-1251, замените его</translation>
    </message>
    <message>
        <source>Не вдалося прочитати файл &quot;%1&quot; (рядок %2): символу U+%3 «%4» немає в кодуванні Windows-1251, замініть його</source>
        <extracomment>%1 is the file&apos;s name, %2 the line&apos;s number, %3 the character&apos;s number in hexadecimal digits, %4 the character.</extracomment>
        <translation>Не удалось прочитать файл &quot;%1&quot; (строка %2): символа U+%3 «%4» нет в кодировке Windows-1251, замените его</translation>
    </message>
    <message>
        <source>Не вдалося прочитати файл &quot;%1&quot; (рядок %2): байт %3 не є текстом %4</source>
        <extracomment>%1 is the file&apos;s name, %2 the line&apos;s number, %3 one byte in hexadecimal digits, %4 the encoding.</extracomment>
        <translation>Не удалось прочитать файл &quot;%1&quot; (строка %2): байт %3 не является текстом %4</translation>
    </message>
    <message>
        <source>Не вдалося прочитати файл &quot;%1&quot; (рядок %2): байти %3 не є текстом %4</source>
        <extracomment>%1 is the file&apos;s name, %2 the line&apos;s number, %3 two to four bytes in hexadecimal digits, %4 the encoding.</extracomment>
        <translation>Не удалось прочитать файл &quot;%1&quot; (строка %2): байты %3 не являются текстом %4</translation>
    </message>
    <message>
        <source>це не малюнок JPEG</source>
        <translation>это не рисунок JPEG</translation>
    </message>
    <message>
        <source>файл порожній</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>файл обірваний</source>
        <translation>файл оборван</translation>
    </message>
    <message>
        <source>такий різновид JPEG програма не показує</source>
        <translation>такую разновидность JPEG программа не показывает</translation>
    </message>
    <message>
        <source>кількість проходів прогресивного малюнка перевищує %1</source>
        <extracomment>%1 is the most scans a progressive picture may have.</extracomment>
        <translation>число проходов прогрессивного рисунка превышает %1</translation>
    </message>
    <message>
        <source>завеликий малюнок, %1 × %2 пікселів (щонайбільше %3 по кожній стороні й %4 загалом)</source>
        <extracomment>%1 and %2 are the picture&apos;s width and height, %3 the most pixels a side, %4 the most pixels in all.</extracomment>
        <translation>слишком большой рисунок, %1 × %2 пикселей (не более %3 по каждой стороне и %4 всего)</translation>
    </message>
    <message>
        <source>дані малюнка пошкоджені</source>
        <translation>данные рисунка повреждены</translation>
    </message>
    <message>
        <source>Не вдалося показати малюнок: %1</source>
        <extracomment>%1 is what is wrong with the picture.</extracomment>
        <translation>Не удалось показать рисунок: %1</translation>
    </message>
    <message>
        <source>Не вдалося показати малюнок &quot;%1&quot;: %2</source>
        <extracomment>%1 is the picture&apos;s name, %2 what is wrong with it.</extracomment>
        <translation>Не удалось показать рисунок &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Недостатньо пам&apos;яті, щоб показати малюнок (%1 × %2 пікселів)</source>
        <extracomment>%1 and %2 are the picture&apos;s width and height.</extracomment>
        <translation>Недостаточно памяти, чтобы показать рисунок (%1 × %2 пикселей)</translation>
    </message>
    <message>
        <source>Недостатньо пам&apos;яті, щоб показати малюнок &quot;%1&quot; (%2 × %3 пікселів)</source>
        <extracomment>%1 is the picture&apos;s name, %2 and %3 its width and height.</extracomment>
        <translation>Недостаточно памяти, чтобы показать рисунок &quot;%1&quot; (%2 × %3 пикселей)</translation>
    </message>
    <message>
        <source>Немає доступу до файлу &quot;%1&quot;</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Нет доступа к файлу &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Не вдалося відкрити файл &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why the system could not open it.</extracomment>
        <translation>Не удалось открыть файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Не вдалося прочитати файл &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why the system could not read it.</extracomment>
        <translation>Не удалось прочитать файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Система не вміє перетворювати текст з %1 на %2</source>
        <extracomment>%1 and %2 are the names of two encodings.</extracomment>
        <translation>Система не умеет преобразовывать текст из %1 в %2</translation>
    </message>
    <message>
        <source>Не вдалося прочитати файл &quot;%1&quot;: він завеликий для тесту чи файлу мов (понад %2 МБ)</source>
        <extracomment>%1 is the file&apos;s name, %2 the most megabytes such a file may have.</extracomment>
        <translation>Не удалось прочитать файл &quot;%1&quot;: он слишком велик для теста или файла языков (более %2 МБ)</translation>
    </message>
    <message>
        <source>Не вдалося зберегти тіло у файл &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>Не удалось сохранить тело в файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Не вдалося експортувати зображення у файл &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>Не удалось экспортировать изображение в файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Недостатньо пам&apos;яті, щоб виконати цю дію</source>
        <translation>Недостаточно памяти, чтобы выполнить это действие</translation>
    </message>
    <message>
        <source>У файлі &quot;%1&quot; немає розділу &quot;%2&quot;</source>
        <extracomment>%1 is the language file&apos;s name, %2 the section&apos;s heading (Ukr, Rus or Eng).</extracomment>
        <translation>В файле &quot;%1&quot; нет раздела &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Не вдалося прочитати файл &quot;%1&quot;</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Не удалось прочитать файл &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>MainAccessibility</name>
    <message>
        <source>чорний</source>
        <translation>чёрный</translation>
    </message>
    <message>
        <source>бордовий</source>
        <translation>бордовый</translation>
    </message>
    <message>
        <source>зелений</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>оливковий</source>
        <translation>оливковый</translation>
    </message>
    <message>
        <source>темно-синій</source>
        <translation>тёмно-синий</translation>
    </message>
    <message>
        <source>фіолетовий</source>
        <translation>фиолетовый</translation>
    </message>
    <message>
        <source>бірюзовий</source>
        <translation>бирюзовый</translation>
    </message>
    <message>
        <source>сріблястий</source>
        <translation>серебристый</translation>
    </message>
    <message>
        <source>сірий</source>
        <translation>серый</translation>
    </message>
    <message>
        <source>червоний</source>
        <translation>красный</translation>
    </message>
    <message>
        <source>салатовий</source>
        <translation>салатовый</translation>
    </message>
    <message>
        <source>жовтий</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>синій</source>
        <translation>синий</translation>
    </message>
    <message>
        <source>пурпуровий</source>
        <translation>пурпурный</translation>
    </message>
    <message>
        <source>блакитний</source>
        <translation>голубой</translation>
    </message>
    <message>
        <source>кремовий</source>
        <translation>кремовый</translation>
    </message>
    <message>
        <source>Обернути профіль навколо осі OY</source>
        <translation>Вращать профиль вокруг оси OY</translation>
    </message>
    <message>
        <source>Обернути профіль навколо осі OZ</source>
        <translation>Вращать профиль вокруг оси OZ</translation>
    </message>
    <message>
        <source>Обернути профіль навколо осі OX</source>
        <translation>Вращать профиль вокруг оси OX</translation>
    </message>
    <message>
        <source>Збільшити крок обертання</source>
        <translation>Увеличить шаг вращения</translation>
    </message>
    <message>
        <source>Зменшити крок обертання</source>
        <translation>Уменьшить шаг вращения</translation>
    </message>
    <message>
        <source>Щільність: крок обертання в радіанах</source>
        <translation>Плотность: шаг вращения в радианах</translation>
    </message>
    <message>
        <source>Назва фігури</source>
        <translation>Название фигуры</translation>
    </message>
    <message>
        <source>Поворот навколо осі OY</source>
        <translation>Поворот вокруг оси OY</translation>
    </message>
    <message>
        <source>Поворот навколо осі OZ</source>
        <translation>Поворот вокруг оси OZ</translation>
    </message>
    <message>
        <source>Поворот навколо осі OX</source>
        <translation>Поворот вокруг оси OX</translation>
    </message>
    <message>
        <source>Українська мова</source>
        <translation>Украинский язык</translation>
    </message>
    <message>
        <source>Російська мова</source>
        <translation>Русский язык</translation>
    </message>
    <message>
        <source>Англійська мова</source>
        <translation>Английский язык</translation>
    </message>
    <message>
        <source>Колір малювання</source>
        <translation>Цвет рисования</translation>
    </message>
    <message>
        <source>Прокрутка вікна по горизонталі</source>
        <translation>Прокрутка окна по горизонтали</translation>
    </message>
    <message>
        <source>Прокрутка вікна по вертикалі</source>
        <translation>Прокрутка окна по вертикали</translation>
    </message>
    <message>
        <source>колір малювання</source>
        <translation>цвет рисования</translation>
    </message>
    <message>
        <source>колір фону</source>
        <translation>цвет фона</translation>
    </message>
    <message>
        <source>Креслення, курсор: Y = %1, Z = %2</source>
        <translation>Чертёж, курсор: Y = %1, Z = %2</translation>
    </message>
    <message>
        <source>Номер останньої точки: %1</source>
        <translation>Номер последней точки: %1</translation>
    </message>
    <message>
        <source>Остання точка: немає</source>
        <translation>Последняя точка: нет</translation>
    </message>
    <message>
        <source>Вершин тіла: %1</source>
        <translation>Вершин тела: %1</translation>
    </message>
    <message>
        <source>немає</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Вершин многокутника: %1</source>
        <translation>Вершин многоугольника: %1</translation>
    </message>
    <message>
        <source>Курсор: Y = %1</source>
        <translation>Курсор: Y = %1</translation>
    </message>
    <message>
        <source>невідомо</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>Курсор: Z = %1</source>
        <translation>Курсор: Z = %1</translation>
    </message>
    <message>
        <source>Остання точка %1: Y = %2</source>
        <extracomment>%1 the point&apos;s number, %2 its coordinate</extracomment>
        <translation>Последняя точка %1: Y = %2</translation>
    </message>
    <message>
        <source>Остання точка %1: Z = %2</source>
        <extracomment>%1 the point&apos;s number, %2 its coordinate</extracomment>
        <translation>Последняя точка %1: Z = %2</translation>
    </message>
    <message>
        <source>Точок немає.</source>
        <translation>Точек нет.</translation>
    </message>
    <message>
        <source>Y = %1, Z = %2</source>
        <translation>Y = %1, Z = %2</translation>
    </message>
    <message>
        <source>Профіль, точок: %1: %2.</source>
        <extracomment>%1 the number of points, %2 the points</extracomment>
        <translation>Профиль, точек: %1: %2.</translation>
    </message>
    <message>
        <source>Профіль: %1, точок: %2: %3.</source>
        <extracomment>%1 the shape&apos;s name, %2 the number of points, %3 the points</extracomment>
        <translation>Профиль: %1, точек: %2: %3.</translation>
    </message>
    <message>
        <source> Тіло обертання навколо осі %1, вершин: %2.</source>
        <extracomment>%1 the axis, %2 the number of the body&apos;s vertices; after the profile&apos;s description</extracomment>
        <translation> Тело вращения вокруг оси %1, вершин: %2.</translation>
    </message>
</context>
<context>
    <name>MeasuresWindow</name>
    <message>
        <source>Виміри тіла</source>
        <translation>Измерения тела</translation>
    </message>
    <message>
        <source>Перевірка за теоремою Паппа — Гульдіна</source>
        <translation>Проверка по теореме Паппа — Гульдина</translation>
    </message>
    <message>
        <source>Частини тіла (виберіть рядок, щоб побачити розгортку)</source>
        <translation>Части тела (выберите строку, чтобы увидеть развёртку)</translation>
    </message>
    <message>
        <source>Частини тіла</source>
        <translation>Части тела</translation>
    </message>
    <message>
        <source>Відрізок</source>
        <translation>Отрезок</translation>
    </message>
    <message>
        <source>Частина</source>
        <translation>Часть</translation>
    </message>
    <message>
        <source>Розміри</source>
        <translation>Размеры</translation>
    </message>
    <message>
        <source>Формула</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>Площа</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>r(a) на частині</source>
        <translation>r(a) на части</translation>
    </message>
    <message>
        <source>Внесок у об&apos;єм</source>
        <translation>Вклад в объём</translation>
    </message>
    <message>
        <source>Друкувати розгортку…</source>
        <translation>Печатать развёртку…</translation>
    </message>
</context>
<context>
    <name>MeasuresWords</name>
    <message>
        <source>Круг</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>Кільце</source>
        <translation>Кольцо</translation>
    </message>
    <message>
        <source>Циліндр</source>
        <translation>Цилиндр</translation>
    </message>
    <message>
        <source>Конус</source>
        <translation>Конус</translation>
    </message>
    <message>
        <source>Зрізаний конус</source>
        <translation>Усечённый конус</translation>
    </message>
    <message>
        <source>Намалюйте профіль на полотні й оберніть його кнопкою «|| OY» або «|| OZ» (або «|| OX»).</source>
        <translation>Нарисуйте профиль на холсте и поверните его кнопкой «|| OY» или «|| OZ» (или «|| OX»).</translation>
    </message>
    <message>
        <source>Профіль тіла — це щонайменше дві різні точки: клацніть на полотні ще раз в іншому місці.</source>
        <translation>Профиль тела — это не меньше двух различных точек: щёлкните на холсте ещё раз в другом месте.</translation>
    </message>
    <message>
        <source>Профіль лежить на осі %1 і не замітає поверхні.</source>
        <extracomment>%1 is the axis: OX, OY or OZ.</extracomment>
        <translation>Профиль лежит на оси %1 и не описывает поверхности.</translation>
    </message>
    <message>
        <source>Навколо осі OX, перпендикулярної до площини рисунка, профіль обертається у власній площині й замітає круг, а не тіло: об&apos;єму немає.</source>
        <translation>Вокруг оси OX, перпендикулярной плоскости рисунка, профиль вращается в собственной плоскости и описывает круг, а не тело: объёма нет.</translation>
    </message>
    <message>
        <source>Навколо осі OX, перпендикулярної до площини рисунка, профіль обертається у власній площині й замітає плоске кільце, а не тіло: об&apos;єму немає.</source>
        <translation>Вокруг оси OX, перпендикулярной плоскости рисунка, профиль вращается в собственной плоскости и описывает плоское кольцо, а не тело: объёма нет.</translation>
    </message>
    <message>
        <source>Профіль перетинає вісь обертання: тіло — усе, що замітають його частини з обох боків від осі, а простір, який замітають обидві, лічиться один раз.</source>
        <translation>Профиль пересекает ось вращения: тело — всё, что описывают его части по обе стороны от оси, а пространство, которое описывают обе, считается один раз.</translation>
    </message>
    <message>
        <source>Частини поверхні, що лягають одна на одну, пораховано один раз, а ті, що опинилися всередині тіла, до його поверхні не входять.</source>
        <translation>Части поверхности, которые ложатся одна на другую, посчитаны один раз, а те, что оказались внутри тела, в его поверхность не входят.</translation>
    </message>
    <message>
        <source>Контур півперерізу (профіль, перпендикуляри з його кінців на вісь і вісь між ними) перетинає сам себе, тож тіло не обмежене однозначно: подано лише площі.</source>
        <translation>Контур полусечения (профиль, перпендикуляры из его концов на ось и ось между ними) пересекает сам себя, поэтому тело не ограничено однозначно: даны только площади.</translation>
    </message>
    <message numerus="yes">
        <source>%n вершин профілю — поза вузлами сітки; «Опції» → «Прив&apos;язка до сітки» ставить точки у вузли.</source>
        <translation>
            <numerusform>%n вершина профиля — вне узлов сетки; «Параметры» → «Привязка к сетке» ставит точки в узлы.</numerusform>
            <numerusform>%n вершины профиля — вне узлов сетки; «Параметры» → «Привязка к сетке» ставит точки в узлы.</numerusform>
            <numerusform>%n вершин профиля — вне узлов сетки; «Параметры» → «Привязка к сетке» ставит точки в узлы.</numerusform>
        </translation>
    </message>
    <message>
        <source>Осьовий переріз: прямокутник %1 × %2 = %3</source>
        <translation>Осевое сечение: прямоугольник %1 × %2 = %3</translation>
    </message>
    <message>
        <source>Осьовий переріз: трикутник ½ · %1 · %2 = %3</source>
        <translation>Осевое сечение: треугольник ½ · %1 · %2 = %3</translation>
    </message>
    <message>
        <source>Осьовий переріз: трапеція (%1 + %2) / 2 · %3 = %4</source>
        <translation>Осевое сечение: трапеция (%1 + %2) / 2 · %3 = %4</translation>
    </message>
    <message>
        <source>Осьовий переріз: площа %1</source>
        <translation>Осевое сечение: площадь %1</translation>
    </message>
    <message>
        <source>Осьовий переріз</source>
        <translation>Осевое сечение</translation>
    </message>
    <message>
        <source>Круг, який замітає профіль</source>
        <translation>Круг, который описывает профиль</translation>
    </message>
    <message>
        <source>Кільце, яке замітає профіль</source>
        <translation>Кольцо, которое описывает профиль</translation>
    </message>
    <message>
        <source>Тіла ще немає</source>
        <translation>Тела ещё нет</translation>
    </message>
    <message>
        <source>Замало точок</source>
        <translation>Слишком мало точек</translation>
    </message>
    <message>
        <source>Поверхні немає</source>
        <translation>Поверхности нет</translation>
    </message>
    <message>
        <source>Плоске кільце</source>
        <translation>Плоское кольцо</translation>
    </message>
    <message>
        <source>Бічна поверхня циліндра</source>
        <translation>Боковая поверхность цилиндра</translation>
    </message>
    <message>
        <source>Бічна поверхня конуса</source>
        <translation>Боковая поверхность конуса</translation>
    </message>
    <message>
        <source>Бічна поверхня зрізаного конуса</source>
        <translation>Боковая поверхность усечённого конуса</translation>
    </message>
    <message numerus="yes">
        <source>Складене тіло з %n частин</source>
        <translation>
            <numerusform>Составное тело из %n части</numerusform>
            <numerusform>Составное тело из %n частей</numerusform>
            <numerusform>Составное тело из %n частей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Сума об&apos;ємів %n дисків ≈ %1; точний об&apos;єм %2; різниця %3 %</source>
        <translation>
            <numerusform>Сумма объёмов %n диска ≈ %1; точный объём %2; разница %3 %</numerusform>
            <numerusform>Сумма объёмов %n дисков ≈ %1; точный объём %2; разница %3 %</numerusform>
            <numerusform>Сумма объёмов %n дисков ≈ %1; точный объём %2; разница %3 %</numerusform>
        </translation>
    </message>
    <message>
        <source>Площа круга: %1</source>
        <translation>Площадь круга: %1</translation>
    </message>
    <message>
        <source>Площа кільця: %1</source>
        <translation>Площадь кольца: %1</translation>
    </message>
    <message>
        <source>Площа бічної поверхні: %1</source>
        <translation>Площадь боковой поверхности: %1</translation>
    </message>
    <message>
        <source>Площа основ: %1</source>
        <translation>Площадь оснований: %1</translation>
    </message>
    <message>
        <source>Площа повної поверхні: %1</source>
        <translation>Площадь полной поверхности: %1</translation>
    </message>
    <message>
        <source>Площа, яку замітає профіль: 2π · L · d = 2π · %1 · %2 ≈ %3 (сума частин ≈ %4)</source>
        <translation>Площадь, которую описывает профиль: 2π · L · d = 2π · %1 · %2 ≈ %3 (сумма частей ≈ %4)</translation>
    </message>
    <message>
        <source>Об&apos;єм: %1</source>
        <translation>Объём: %1</translation>
    </message>
    <message>
        <source>Об&apos;єм як інтеграл: %1 (r(a) кожної частини — у таблиці)</source>
        <translation>Объём как интеграл: %1 (r(a) каждой части — в таблице)</translation>
    </message>
    <message>
        <source>Об&apos;єм: V = 2π · S · d = 2π · %1 · %2 ≈ %3 (сума частин ≈ %4)</source>
        <translation>Объём: V = 2π · S · d = 2π · %1 · %2 ≈ %3 (сумма частей ≈ %4)</translation>
    </message>
    <message>
        <source>Розгортка бічної поверхні циліндра: прямокутник %1 × %2</source>
        <translation>Развёртка боковой поверхности цилиндра: прямоугольник %1 × %2</translation>
    </message>
    <message>
        <source>Розгортка бічної поверхні конуса: сектор радіуса l = %1 з кутом %2°</source>
        <translation>Развёртка боковой поверхности конуса: сектор радиуса l = %1 с углом %2°</translation>
    </message>
    <message>
        <source>Розгортка бічної поверхні зрізаного конуса: частина кільця з радіусами %1 і %2 та кутом %3°</source>
        <translation>Развёртка боковой поверхности усечённого конуса: часть кольца с радиусами %1 и %2 и углом %3°</translation>
    </message>
    <message>
        <source>Круг радіуса %1</source>
        <translation>Круг радиуса %1</translation>
    </message>
    <message>
        <source>Кільце з радіусами %1 і %2</source>
        <translation>Кольцо с радиусами %1 и %2</translation>
    </message>
</context>
<context>
    <name>OwnMenus</name>
    <message>
        <source>Обчислення</source>
        <translation>Вычисления</translation>
    </message>
    <message>
        <source>Виміри тіла</source>
        <translation>Измерения тела</translation>
    </message>
    <message>
        <source>Вигляд</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Тіло в об&apos;ємі</source>
        <translation>Тело в объёме</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Тіло обертання — Зорелад</source>
        <translation>Тело вращения — Зорелад</translation>
    </message>
    <message>
        <source>PNG не записано</source>
        <translation>PNG не записан</translation>
    </message>
    <message>
        <source>Зберегти зображення</source>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>Малюнок PNG (*.png)</source>
        <translation>Рисунок PNG (*.png)</translation>
    </message>
    <message>
        <source>Експортувати зображення</source>
        <translation>Экспортировать изображение</translation>
    </message>
    <message>
        <source>Малюнок PNG (*.png);;Документ PDF (*.pdf);;Векторний малюнок SVG (*.svg)</source>
        <translation>Рисунок PNG (*.png);;Документ PDF (*.pdf);;Векторный рисунок SVG (*.svg)</translation>
    </message>
</context>
<context>
    <name>QuizViewAdapter</name>
    <message>
        <source>Невірно! Правильна відповідь: %1</source>
        <extracomment>%1 is the right answer, as its button shows it.</extracomment>
        <translation>Неверно! Правильный ответ: %1</translation>
    </message>
    <message>
        <source>Вірно!</source>
        <translation>Верно!</translation>
    </message>
    <message>
        <source>Залишилось запитань: %1</source>
        <translation>Осталось вопросов: %1</translation>
    </message>
</context>
<context>
    <name>SheetWords</name>
    <message>
        <source>2πR = %1 см</source>
        <translation>2πR = %1 см</translation>
    </message>
    <message>
        <source>H = %1 см</source>
        <translation>H = %1 см</translation>
    </message>
    <message>
        <source>l = %1 см</source>
        <translation>l = %1 см</translation>
    </message>
    <message>
        <source>R = %1 см</source>
        <translation>R = %1 см</translation>
    </message>
    <message>
        <source>r = %1 см</source>
        <translation>r = %1 см</translation>
    </message>
    <message>
        <source>кут %1°</source>
        <translation>угол %1°</translation>
    </message>
    <message>
        <source>масштаб 1 : %1</source>
        <translation>масштаб 1 : %1</translation>
    </message>
</context>
<context>
    <name>SolidWindow</name>
    <message>
        <source>Тіло в об&apos;ємі</source>
        <translation>Тело в объёме</translation>
    </message>
    <message>
        <source>Стрілки повертають тіло на 5°, «+» і «-» збільшують і зменшують, Home повертає початковий вигляд</source>
        <translation>Стрелки поворачивают тело на 5°, «+» и «-» увеличивают и уменьшают, Home возвращает начальный вид</translation>
    </message>
    <message>
        <source>Кут обертання</source>
        <translation>Угол вращения</translation>
    </message>
    <message>
        <source>Обертає профіль від 0° до 360° за три секунди</source>
        <translation>Вращает профиль от 0° до 360° за три секунды</translation>
    </message>
    <message>
        <source>Розріз</source>
        <translation>Разрез</translation>
    </message>
    <message>
        <source>Прибрати передню половину тіла, щоб побачити осьовий переріз</source>
        <translation>Убрать переднюю половину тела, чтобы увидеть осевое сечение</translation>
    </message>
    <message>
        <source>Диски</source>
        <translation>Диски</translation>
    </message>
    <message>
        <source>Показати тіло як диски однакової товщини й суму їхніх об&apos;ємів</source>
        <translation>Показать тело как диски одинаковой толщины и сумму их объёмов</translation>
    </message>
    <message>
        <source>Кількість дисків</source>
        <translation>Количество дисков</translation>
    </message>
    <message>
        <source>Зберегти зображення…</source>
        <translation>Сохранить изображение…</translation>
    </message>
    <message>
        <source>Зупинити</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Відтворити</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Тіло не обмежене однозначно: його об&apos;єм дисками не порахувати.</source>
        <translation>Тело ограничено неоднозначно: его объём дисками не сосчитать.</translation>
    </message>
    <message>
        <source>тіло.png</source>
        <translation>тело.png</translation>
    </message>
</context>
<context>
    <name>SurfaceView</name>
    <message>
        <source>Курсор</source>
        <translation>Курсор</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Зорелад. Навчальна програма зі стереометрії: циліндр, конус, куля</source>
        <translation>Зорелад. Учебная программа по стереометрии: цилиндр, конус, шар</translation>
    </message>
    <message>
        <source>Ok, почати роботу</source>
        <translation>Ok, начать работу</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Прив&apos;язка до сітки</source>
        <translation>Привязка к сетке</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Запитання</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Тема</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Прокрутка: %1</source>
        <extracomment>%1 the field scrolled, &quot;Запитання&quot; or &quot;Тема&quot;</extracomment>
        <translation>Прокрутка: %1</translation>
    </message>
    <message>
        <source>Прокрутка вбік: %1</source>
        <extracomment>%1 the field scrolled, &quot;Запитання&quot; or &quot;Тема&quot;</extracomment>
        <translation>Прокрутка вбок: %1</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Оцінка:</source>
        <translation>Оценка:</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>Сторінка підручника</source>
        <translation>Страница учебника</translation>
    </message>
    <message>
        <source>Малюнок сторінки</source>
        <translation>Рисунок страницы</translation>
    </message>
    <message>
        <source>Прокрутка сторінки</source>
        <translation>Прокрутка страницы</translation>
    </message>
    <message>
        <source>Прокрутка сторінки вбік</source>
        <translation>Прокрутка страницы вбок</translation>
    </message>
    <message>
        <source>Текст сторінки недоступний.</source>
        <translation>Текст страницы недоступен.</translation>
    </message>
</context>
<context>
    <name>WorkFileWords</name>
    <message>
        <source>файл порожній</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>це не файл тіла обертання Зорелада: він має починатися рядком «Зорелад 1»</source>
        <translation>это не файл тела вращения Зорелада: он должен начинаться строкой «Зорелад 1»</translation>
    </message>
    <message>
        <source>файл новішої версії програми (%1), ця читає версію 1</source>
        <extracomment>%1 is the version the file names, a whole number above 1.</extracomment>
        <translation>файл более новой версии программы (%1), эта читает версию 1</translation>
    </message>
    <message>
        <source>невідомий рядок: його слово має бути «крок», «вісь» або «точка»</source>
        <translation>неизвестная строка: её слово должно быть «крок», «вісь» или «точка»</translation>
    </message>
    <message>
        <source>після «точка» мають стояти дві координати й, можна, колір #RRGGBB</source>
        <translation>после «точка» должны стоять две координаты и, если нужно, цвет #RRGGBB</translation>
    </message>
    <message>
        <source>координати точки мають бути числами, наприклад «точка 4 -5»</source>
        <translation>координаты точки должны быть числами, например «точка 4 -5»</translation>
    </message>
    <message>
        <source>координата точки має щонайбільше один знак після коми</source>
        <translation>у координаты точки не больше одного знака после запятой</translation>
    </message>
    <message>
        <source>точка лежить поза полотном (від −45 до 44,9 вправо і від −30 до 30 угору)</source>
        <translation>точка лежит вне холста (от −45 до 44,9 вправо и от −30 до 30 вверх)</translation>
    </message>
    <message>
        <source>колір точки має бути записаний як #RRGGBB, наприклад #FF0000</source>
        <translation>цвет точки должен быть записан как #RRGGBB, например #FF0000</translation>
    </message>
    <message>
        <source>після «крок» має стояти число, наприклад «крок 0,1»</source>
        <translation>после «крок» должно стоять число, например «крок 0,1»</translation>
    </message>
    <message>
        <source>крок має лежати між −10 і 10</source>
        <translation>шаг должен лежать между −10 и 10</translation>
    </message>
    <message>
        <source>після «вісь» має стояти OX, OY, OZ або «немає»</source>
        <translation>после «вісь» должно стоять OX, OY, OZ или «немає»</translation>
    </message>
    <message>
        <source>рядок задовгий</source>
        <translation>строка слишком длинная</translation>
    </message>
    <message>
        <source>точок більше, ніж уміщує профіль (%1)</source>
        <extracomment>%1 is the most points a profile holds.</extracomment>
        <translation>точек больше, чем вмещает профиль (%1)</translation>
    </message>
    <message>
        <source>у файлі більше рядків, ніж буває у файлі тіла</source>
        <translation>в файле больше строк, чем бывает в файле тела</translation>
    </message>
    <message>
        <source>Не вдалося відкрити тіло з файлу &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 what is wrong with it.</extracomment>
        <translation>Не удалось открыть тело из файла &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Не вдалося відкрити тіло з файлу &quot;%1&quot; (рядок %2): %3</source>
        <extracomment>%1 is the file&apos;s name, %2 the line&apos;s number, %3 what is wrong with it.</extracomment>
        <translation>Не удалось открыть тело из файла &quot;%1&quot; (строка %2): %3</translation>
    </message>
</context>
<context>
    <name>WorkFiles</name>
    <message>
        <source>Тіла обертання Зорелада (*%1)</source>
        <extracomment>The file dialogs&apos; filter; %1 the extension, &quot;.zorelad&quot;</extracomment>
        <translation>Тела вращения Зорелада (*%1)</translation>
    </message>
    <message>
        <source>Відкрити…</source>
        <translation>Открыть…</translation>
    </message>
    <message>
        <source>Зберегти</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Зберегти як…</source>
        <translation>Сохранить как…</translation>
    </message>
    <message>
        <source>Експортувати зображення…</source>
        <translation>Экспортировать изображение…</translation>
    </message>
    <message>
        <source>Друкувати…</source>
        <translation>Печатать…</translation>
    </message>
    <message>
        <source>Відкрити тіло</source>
        <translation>Открыть тело</translation>
    </message>
    <message>
        <source>Зберегти тіло</source>
        <translation>Сохранить тело</translation>
    </message>
</context>
<context>
    <name>WorkPrint</name>
    <message>
        <source>Зорелад — тіло обертання</source>
        <translation>Зорелад — тело вращения</translation>
    </message>
    <message>
        <source>Точки профілю, у клітинках (вправо; вгору):</source>
        <translation>Точки профиля, в клетках (вправо; вверх):</translation>
    </message>
</context>
</TS>
