#pragma once
// The one place that shows message boxes and input boxes. Tests install a
// scripted fake with SetPrompts, so no real modal box ever opens in a test.
// The prompts in use are the program's one piece of state held outside an
// owner, kept so on purpose: the boxes are opened from deep inside handlers,
// and this seam is what lets the tests replace them.

#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace qlr {

enum class TMessageKind { Information, Error };

class TPrompts {
public:
    virtual ~TPrompts() = default;
    // A modal box with a caption, a text, a kind and a single OK button.
    virtual void Message(const std::string& Caption, const std::string& Text, TMessageKind Kind) = 0;
    // A modal input box; the default text comes back on Cancel. As the
    // learner types, the Completions that begin with the text (letter case
    // counting) are offered in their order.
    virtual std::string Input(const std::string& Caption, const std::string& Prompt,
                              const std::string& Default, const std::vector<std::string>& Completions) = 0;
};

// The prompts in use: the real boxes unless a test installed its own.
TPrompts& Prompts();
// Installs Replacement (nullptr restores the real boxes); returns the previous one.
std::unique_ptr<TPrompts> SetPrompts(std::unique_ptr<TPrompts> Replacement);

void ShowMessage(const std::string& Caption, const std::string& Text, TMessageKind Kind);
std::string InputBox(const std::string& Caption, const std::string& Prompt, const std::string& Default,
                     const std::vector<std::string>& Completions = {});

// What the real boxes are, told from their window: a plain message box only
// opens over a window and hands the focus back; an input box is a window of
// its own that the learner turns to.
bool IsMessageBox(const QWidget* Window);
bool IsInputBox(const QWidget* Window);

} // namespace qlr
