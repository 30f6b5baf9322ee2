#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <QWindow>

#include <memory>

class QImage;

namespace Ui { class TForm6; }

// The textbook window: one picture page at its natural size in a window that scrolls
// vertically and keeps a fixed width. Created hidden; closing it, or Escape, only hides it.
class TForm6 : public QWidget {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);
    ~TForm6() override;

    // Puts a decoded page into Image1 and gives Image1 exactly the picture's size. The
    // picture's pixels are taken over, not copied. `file` is where the page was read from,
    // `text` what the page says, which a screen reader reads out; a page without it says so.
    void setPicture(QImage picture, const QString& file = {}, const QString& text = {});
    // Lets the shown page's pixels go; Image1 keeps its size and shows the background.
    void releasePicture();
    // The file of the page shown last, or none before the first.
    [[nodiscard]] const QString& pictureFile() const { return m_pictureFile; }

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void FormResize();

private:
    void nameScrollBars();
    void describePage();

    std::unique_ptr<Ui::TForm6> m_ui;
    bool m_placed = false;
    QPointer<QWindow> m_watchedHandle;   // the platform window whose showing is watched
    QString m_pictureFile;
    QString m_pageText;   // what the page shown says
};
