#include "qlr_prompts.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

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

    std::string Input(const std::string& Caption, const std::string& Prompt,
                      const std::string& Default) override
    {
        bool Ok = false;
        const QString Text = QInputDialog::getText(
            QApplication::activeWindow(), QString::fromStdString(Caption), QString::fromStdString(Prompt),
            QLineEdit::Normal, QString::fromStdString(Default), &Ok);
        return Ok ? Text.toStdString() : Default;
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

std::string InputBox(const std::string& Caption, const std::string& Prompt, const std::string& Default)
{
    return Prompts().Input(Caption, Prompt, Default);
}

bool IsMessageBox(const QWidget* Window)
{
    return qobject_cast<const QMessageBox*>(Window) != nullptr;
}

bool IsInputBox(const QWidget* Window)
{
    return qobject_cast<const QInputDialog*>(Window) != nullptr;
}
