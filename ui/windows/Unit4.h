#pragma once

#include "quiz/random_source.h"
#include "quiz/quiz_file.h"
#include "quiz/quiz_run.h"

#include <QWidget>

#include <filesystem>
#include <memory>
#include <string>

namespace Ui { class TForm4; }

class TForm5;
class TestViewAdapter;

// The test window: a question, its five answers and the Next button. Every showing loads
// test TestNumber and starts a run; closing it abandons the run. The window only routes
// events to the test run and shows what the run sets through TestViewAdapter. Escape
// closes it like its close box.
class TForm4 : public QWidget {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
    ~TForm4() override;   // in the .cpp, where Ui::TForm4 is complete

    // The window that shows the results at the end of a run; it must outlive this one.
    void setResultsWindow(TForm5& results);

    // The program draws from the clock-seeded generator; tests put a seeded one here.
    void setRandomSource(std::unique_ptr<zl::RandomSource> random);
    // The directory of the test files; empty (the default) is the working directory.
    void setTestDirectory(const std::filesystem::path& directory);
    // The test the next showing loads, 1 to 3, as the main window's test commands choose it.
    // A showing while the window is visible does not happen, so the test under way goes on.
    void setTestNumber(int testNumber) { TestNumber = testNumber; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void FormShow();
    void FormClose();
    void xpButton1Click();
    void xpButton6Click();

private:
    void nameScrollBars();

    std::unique_ptr<Ui::TForm4> m_ui;
    std::unique_ptr<TestViewAdapter> m_view;
    std::unique_ptr<zl::RandomSource> m_random;
    std::filesystem::path m_testDirectory;
    int TestNumber = 0;   // 0 until a test command is first chosen
    // The tables of the test file last loaded and the run on them live as long as the
    // window, which the program makes once.
    std::unique_ptr<zl::TestTables> m_tables;
    zl::TestRun m_run;
};
