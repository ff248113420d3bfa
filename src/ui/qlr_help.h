#pragma once
// The help window: a title and a read-only text loaded from a help text file.

#include <QWidget>
#include <memory>
#include <string>

class QShowEvent;

namespace Ui {
class TfHelp;
}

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

private Q_SLOTS:
    void btCloseClick();

private:
    std::unique_ptr<Ui::TfHelp> ui;
};
