/*
 * Asks the X server and window manager about a window by running command-line tools and picking
 * the answer out of their printed text. The queries go through one helper that starts a process
 * and waits for it, and small parsers turn its output into ids, atoms or numbers. Nothing is
 * cached, so an answer holds only for the moment of the call, and a caller waiting for the window
 * manager has to ask again. A tool that prints nothing gives an empty title or list, id 0, false
 * or an empty rectangle.
 */
#include "window_system.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <algorithm>

namespace desktop {

namespace {

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    // In a locale that is not UTF-8, xprop writes the bytes of a title as octal escapes.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // The process takes its environment when it starts, so this has to come before start().
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // Blocks for at most 10 seconds. The outcome is not reported: a program that could not start
    // simply yields an empty string.
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The window ids of an xprop line such as "_NET_ACTIVE_WINDOW: window id # 0x400010".
std::vector<WId> windowIds(const QString& line)
{
    std::vector<WId> ids;
    // Everything after the first '#': for the line above, " 0x400010", which base 16 reads, prefix
    // included, as 4194320. A line without '#', as for a property that is not set, leaves nothing
    // to split and gives no ids.
    const QString list = line.section(QLatin1Char('#'), 1);
    for (const QString& item : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const WId id = item.trimmed().toULongLong(&ok, 16);
        if (ok) ids.push_back(id);
    }
    return ids;
}

} // namespace

QString shownTitle(const QWidget* window)
{
    const QString id = QString::number(window->winId());
    // The manager's own version of the title, where it keeps one, is what it shows.
    for (const char* property : {"_NET_WM_VISIBLE_NAME", "_NET_WM_NAME"}) {
        const QString line =
            run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("-notype"),
                                          QString::fromLatin1(property)});
        const qsizetype first = line.indexOf(QLatin1Char('"'));
        const qsizetype last = line.lastIndexOf(QLatin1Char('"'));
        // From the first quote to the last: in _NET_WM_NAME = "ab" they stand at 15 and 18, so two
        // characters from 16 are taken. With no quotes both are -1 and the next property is tried,
        // while an empty title between two quotes is returned as it is.
        if (first >= 0 && last > first) return line.mid(first + 1, last - first - 1);
    }
    return {};
}

std::vector<WId> stackingOrder()
{
    return windowIds(run(QStringLiteral("xprop"),
                         {QStringLiteral("-root"), QStringLiteral("-notype"),
                          QStringLiteral("_NET_CLIENT_LIST_STACKING")}));
}

bool isAbove(const QWidget* upper, const QWidget* lower)
{
    // Both windows are looked up in one snapshot, since two queries could straddle a restacking.
    // The list runs from bottom to top, so the later position is the higher window.
    const std::vector<WId> order = stackingOrder();
    const auto up = std::find(order.begin(), order.end(), upper->winId());
    const auto low = std::find(order.begin(), order.end(), lower->winId());
    return up != order.end() && low != order.end() && up > low;
}

WId activeWindow()
{
    const std::vector<WId> ids = windowIds(run(
        QStringLiteral("xprop"),
        {QStringLiteral("-root"), QStringLiteral("-notype"), QStringLiteral("_NET_ACTIVE_WINDOW")}));
    // An announced id of 0x0 also comes out as 0, so 0 means no active window either way.
    return ids.empty() ? 0 : ids.front();
}

WId transientFor(const QWidget* window)
{
    const std::vector<WId> ids = windowIds(run(
        QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                  QStringLiteral("-notype"), QStringLiteral("WM_TRANSIENT_FOR")}));
    return ids.empty() ? 0 : ids.front();
}

bool isMaximised(const QWidget* window)
{
    const QString state = run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                                        QStringLiteral("-notype"), QStringLiteral("_NET_WM_STATE")});
    // Both atoms are required: a window maximised only in height or only in width does not count.
    return state.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT"))
           && state.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ"));
}

QRect frameOnScreen(const QWidget* window)
{
    const QString id = QString::number(window->winId());
    // "  Absolute upper-left X:  0", "  Width: 1366", ...
    const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    // Picks the number after the colon on the first line that starts with the name, so "  Width:
    // 1366" gives 1366. A name that is not found gives 0.
    const auto field = [&](const QString& name) {
        for (const QString& line : info.split(QLatin1Char('\n'))) {
            if (line.trimmed().startsWith(name)) return line.section(QLatin1Char(':'), 1).trimmed().toInt();
        }
        return 0;
    };
    const QRect client(field(QStringLiteral("Absolute upper-left X")), field(QStringLiteral("Absolute upper-left Y")),
                       field(QStringLiteral("Width")), field(QStringLiteral("Height")));
    // "_NET_FRAME_EXTENTS = 0, 0, 19, 0": left, right, top, bottom.
    const QStringList extents = run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("-notype"),
                                                              QStringLiteral("_NET_FRAME_EXTENTS")})
                                    .section(QLatin1Char('='), 1)
                                    .split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Without announced extents there is no '=' in the line and the list is empty, so the client
    // rectangle stands alone.
    if (extents.size() != 4) return client;
    // The extents come as left, right, top, bottom but adjusted() takes left, top, right, bottom,
    // hence the order 0, 2, 1, 3. Left and top are negated to grow outwards: with 0, 0, 19, 0 a
    // client at y 19 and 700 high becomes a frame at y 0 and 719 high.
    return client.adjusted(-extents[0].trimmed().toInt(), -extents[2].trimmed().toInt(), extents[1].trimmed().toInt(),
                           extents[3].trimmed().toInt());
}

namespace {

// The atoms of a property such as "_NET_WM_STATE(ATOM) = _NET_WM_STATE_ABOVE, ...".
QStringList atoms(const QWidget* window, const char* property)
{
    const QString line = run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                                       QString::fromLatin1(property)});
    QStringList found;
    // Cutting at '=' drops the property name and its "(ATOM)" type. Trimming removes the space
    // after each comma and the final line break, so callers can compare whole atoms.
    for (const QString& item : line.section(QLatin1Char('='), 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        found << item.trimmed();
    }
    return found;
}

} // namespace

QStringList windowStates(const QWidget* window) { return atoms(window, "_NET_WM_STATE"); }

QStringList allowedActions(const QWidget* window) { return atoms(window, "_NET_WM_ALLOWED_ACTIONS"); }

void clickAt(QPoint global)
{
    // Returns once xdotool has ended, which says nothing about whether the window has handled the
    // click, so callers wait for its effect.
    run(QStringLiteral("xdotool"),
        // No --sync: it waits for a motion that never comes when the pointer is already
        // there. The server takes the move and the click in the order they are sent.
        {QStringLiteral("mousemove"), QString::number(global.x()),
         QString::number(global.y()), QStringLiteral("click"), QStringLiteral("1")});
}

} // namespace desktop
