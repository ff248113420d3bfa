#include "qlr_prompts.h"

#include <QApplication>
#include <QCompleter>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>

namespace qlr {

namespace {

class TQtPrompts final : public TPrompts {
public:
    void Message(const std::string& Caption, const std::string& Text, TMessageKind Kind) override
    {
        QMessageBox Box(Kind == TMessageKind::Error ? QMessageBox::Critical : QMessageBox::Information,
                        QString::fromStdString(Caption), QString::fromStdString(Text), QMessageBox::Ok,
                        QApplication::activeWindow());
        Box.exec();
    }

    std::string Input(const std::string& Caption, const std::string& Prompt, const std::string& Default,
                      const std::vector<std::string>& Completions) override
    {
        QInputDialog Box(QApplication::activeWindow());
        Box.setWindowTitle(QString::fromStdString(Caption));
        Box.setLabelText(QString::fromStdString(Prompt));
        Box.setInputMode(QInputDialog::TextInput);
        Box.setTextValue(QString::fromStdString(Default));
        if (!Completions.empty()) {
            QStringList Texts;
            Texts.reserve(static_cast<qsizetype>(Completions.size()));
            for (const std::string& Text : Completions)
                Texts << QString::fromStdString(Text);
            auto* Completer = new QCompleter(Texts, &Box);
            Completer->setCaseSensitivity(Qt::CaseSensitive);
            Completer->setModelSorting(QCompleter::UnsortedModel);
            // The box's own edit; it exists once the box is in text mode.
            if (QLineEdit* Edit = Box.findChild<QLineEdit*>()) Edit->setCompleter(Completer);
        }
        return Box.exec() == QDialog::Accepted ? Box.textValue().toStdString() : Default;
    }
};

std::unique_ptr<TPrompts>& Installed()
{
    static std::unique_ptr<TPrompts> Current = std::make_unique<TQtPrompts>();
    return Current;
}

} // namespace

TPrompts& Prompts()
{
    return *Installed();
}

std::unique_ptr<TPrompts> SetPrompts(std::unique_ptr<TPrompts> Replacement)
{
    if (!Replacement) Replacement = std::make_unique<TQtPrompts>();
    std::swap(Installed(), Replacement);
    return Replacement;
}

void ShowMessage(const std::string& Caption, const std::string& Text, TMessageKind Kind)
{
    Prompts().Message(Caption, Text, Kind);
}

std::string InputBox(const std::string& Caption, const std::string& Prompt, const std::string& Default,
                     const std::vector<std::string>& Completions)
{
    return Prompts().Input(Caption, Prompt, Default, Completions);
}

bool IsMessageBox(const QWidget* Window)
{
    return qobject_cast<const QMessageBox*>(Window) != nullptr;
}

bool IsInputBox(const QWidget* Window)
{
    return qobject_cast<const QInputDialog*>(Window) != nullptr;
}

} // namespace qlr
