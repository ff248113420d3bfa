#include "qlr_prompts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>

namespace {

// The window a plain message box opened over, and when that box closed: the
// window system hands the activation back to that window while the box closes
// or shortly after, never much later.
QPointer<const QWidget> GMessageBoxOwner;
QElapsedTimer GMessageBoxClosed;
constexpr qint64 MessageBoxReturnWindowMs = 1000;

class TQtPrompts final : public TPrompts {
public:
    void Message(const std::string& Caption, const std::string& Text, TMessageKind Kind) override
    {
        QWidget* Owner = QApplication::activeWindow();
        QMessageBox Box(Kind == TMessageKind::Error ? QMessageBox::Critical : QMessageBox::Information,
                        QString::fromStdString(Caption), QString::fromStdString(Text), QMessageBox::Ok,
                        Owner);
        GMessageBoxOwner = Owner;
        GMessageBoxClosed.invalidate();
        Box.exec();
        GMessageBoxClosed.start();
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

bool ConsumeMessageBoxReturn(const QWidget* Window)
{
    if (!GMessageBoxOwner || GMessageBoxOwner != Window) return false;
    GMessageBoxOwner = nullptr;
    // A box that never gave the activation back must not swallow a later
    // return from another window.
    return !GMessageBoxClosed.isValid() || GMessageBoxClosed.elapsed() < MessageBoxReturnWindowMs;
}
