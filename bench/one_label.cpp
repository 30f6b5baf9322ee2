// The smallest Qt 6 window program: one label. bench/startup measures the program's
// start-up time and memory next to it.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Зорелад"));
    label.show();
    return app.exec();
}
