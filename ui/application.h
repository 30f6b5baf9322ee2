#pragma once

#include <QApplication>

namespace zl {

// The application object. An error that escapes an event handler (a file that cannot be
// read, a picture that cannot be decoded) is shown in the error box, and the program goes
// on with the next event.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace zl
