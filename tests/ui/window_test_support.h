#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <filesystem>
#include <string>
#include <vector>

// A message box the test closed, as the pupil would have seen it.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
};

// Accepts every message or error box as soon as it opens and remembers what it showed.
class BoxCloser {
public:
    BoxCloser()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen.push_back({box->windowTitle(), box->text(), box->icon()});
                box->accept();
            }
        });
        m_timer.start();
    }
    std::vector<SeenBox> seen;

private:
    QTimer m_timer;
};

// Runs each test in a fresh working directory of its own, holding the shipped language
// file unless the test removes it.
class WorkingDirectory {
public:
    explicit WorkingDirectory(bool withLanguageFile = true)
        : m_previous(std::filesystem::current_path()),
          m_dir(std::filesystem::temp_directory_path()
                / ("zl_ui_" + std::to_string(QCoreApplication::applicationPid()) + "_"
                   + std::to_string(s_counter++)))
    {
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        if (withLanguageFile) {
            std::filesystem::copy_file(std::filesystem::path(ZL_CONTENT_DIR) / "language.mod",
                                       m_dir / "language.mod");
        }
        std::filesystem::current_path(m_dir);
    }
    ~WorkingDirectory()
    {
        std::filesystem::current_path(m_previous);
        std::filesystem::remove_all(m_dir);
    }
    [[nodiscard]] const std::filesystem::path& path() const { return m_dir; }

private:
    static inline int s_counter = 0;
    std::filesystem::path m_previous;
    std::filesystem::path m_dir;
};
