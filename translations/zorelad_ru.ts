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
