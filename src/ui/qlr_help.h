#pragma once
// The help window: a title and a read-only text loaded from a help text file.

#include <QMargins>
#include <QPoint>
#include <QWidget>
#include <memory>
#include <string>

class QResizeEvent;
class QShowEvent;

namespace Ui {
class TfHelp;
}

namespace qlr {

class TfHelp : public QWidget {
    Q_OBJECT
public:
    explicit TfHelp(QWidget* Parent = nullptr);
    ~TfHelp() override;

    // Sets the title, clears the text, then loads it from FileName as UTF-8.
    // Throws std::runtime_error naming the file when it cannot be read.
    void LoadText(const std::string& Title, const std::string& FileName);

    // Shows the grammar ("conj") or the application help (any other topic)
    // from the file topic + ".txt" in the working directory. A file that
    // cannot be read throws std::runtime_error naming it, and the window is
    // then hidden.
    void ShowHelpText(const std::string& Topic);

protected:
    void showEvent(QShowEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private Q_SLOTS:
    void btCloseClick();

private:
    // Maps the window from the design once, before its first text or showing.
    void TakeDesignScale();
    // The text fills the window above Close, whatever its size; the title and
    // Close keep their designed margins to the window's edges.
    void FollowSize();

    std::unique_ptr<Ui::TfHelp> ui;
    QMargins TextMargins;   // of the text box to the window's left, top and right edges
    QPoint CloseFromCorner; // from Close's top left to the window's bottom right corner
    int GapAboveClose = 0;
};

} // namespace qlr
