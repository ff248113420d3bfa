#include "qlr_prompts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QStringList>
#include <algorithm>

namespace qlr {

namespace {

// The completion list of the verb box stands over the box's own controls and
// takes the keyboard and the mouse while it is open. This keeps it clear of
// the box's buttons, lets Return end the box with the typed text unless an
// offer was chosen with the arrows, and lets a click on a button of the box
// act at once instead of only closing the list.
class TOfferList final : public QObject {
public:
    TOfferList(QDialog* Box, QLineEdit* Edit, QAbstractItemView* Popup)
        : QObject(Box), FBox(Box), FEdit(Edit), FPopup(Popup)
    {
        FPopup->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched != FPopup) return false;
        switch (Event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
            KeepClearOfButtons();
            return false;
        case QEvent::KeyPress: {
            const int Key = static_cast<QKeyEvent*>(Event)->key();
            if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && !FPopup->currentIndex().isValid()) {
                FPopup->hide();
                FBox->accept();
                return true;
            }
            return false;
        }
        case QEvent::MouseButtonPress: {
            const auto* Mouse = static_cast<QMouseEvent*>(Event);
            if (FPopup->rect().contains(Mouse->position().toPoint())) return false;
            auto* Button =
                qobject_cast<QAbstractButton*>(QApplication::widgetAt(Mouse->globalPosition().toPoint()));
            if (!Button || !FBox->isAncestorOf(Button) || !Button->isEnabled()) return false;
            FPopup->hide();
            // After this press is done with, as a click on the button would be.
            QMetaObject::invokeMethod(Button, &QAbstractButton::click, Qt::QueuedConnection);
            return true;
        }
        default:
            return false;
        }
    }

private:
    // Below the edit the list would cover OK and Cancel. It opens below the
    // whole box then, where it hides neither the buttons nor the box's
    // caption and prompt; only where the screen ends first, upwards.
    void KeepClearOfButtons()
    {
        if (Moving) return;
        const QDialogButtonBox* Buttons = FBox->findChild<QDialogButtonBox*>();
        if (!Buttons) return;
        const QRect Over(Buttons->mapToGlobal(QPoint(0, 0)), Buttons->size());
        QRect List = FPopup->geometry();
        if (!List.intersects(Over)) return;
        const QScreen* Screen = FEdit->screen();
        const QRect Room = Screen ? Screen->availableGeometry() : QRect();
        const int BelowBox = std::max(FBox->frameGeometry().bottom(), Over.bottom()) + 1;
        if (!Screen || BelowBox + List.height() - 1 <= Room.bottom()) {
            List.moveTop(BelowBox);
        } else {
            List.moveBottom(FEdit->mapToGlobal(QPoint(0, 0)).y() - 1);
            // Near the top of the screen it gets shorter rather than leave it.
            List.setTop(std::max(List.top(), Room.top()));
        }
        Moving = true;
        FPopup->setGeometry(List);
        Moving = false;
    }

    QDialog* FBox;
    QLineEdit* FEdit;
    QAbstractItemView* FPopup;
    bool Moving = false;
};

// Wide enough for the caption in the title bar, beside the window manager's
// icon and buttons, and for the prompt on one line: never below 300 pixels.
// The box sizes itself to its layout, so the width goes to the prompt.
void WidenForTexts(QInputDialog& Box, const QString& Caption)
{
    Box.sizeHint(); // builds the box's layout, and with it the prompt's label
    QLabel* Prompt = Box.findChild<QLabel*>();
    if (!Prompt || !Box.layout()) return;
    const QFontMetrics Fm(Box.font());
    const int TitleBarExtras = 8 * Fm.height();
    const QMargins M = Box.layout()->contentsMargins();
    const int Width = std::max({300, Fm.horizontalAdvance(Caption) + TitleBarExtras,
                                Prompt->sizeHint().width() + M.left() + M.right()});
    Prompt->setMinimumWidth(Width - M.left() - M.right());
}

// Without a window manager no window gets the keyboard back when a box
// closes; the window the box stood over asks for it.
void GiveFocusBack(QWidget* Window)
{
    if (Window && Window->isVisible()) Window->activateWindow();
}

class TQtPrompts final : public TPrompts {
public:
    void Message(const std::string& Caption, const std::string& Text, TMessageKind Kind) override
    {
        // Lines end in LF on screen, so that a screen reader reads no CR.
        const QString Lines =
            QString::fromStdString(Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const QPointer<QWidget> Over = QApplication::activeWindow();
        QMessageBox Box(Kind == TMessageKind::Error ? QMessageBox::Critical : QMessageBox::Information,
                        QString::fromStdString(Caption), Lines, QMessageBox::Ok, Over);
        Box.exec();
        GiveFocusBack(Over);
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
            if (QLineEdit* Edit = Box.findChild<QLineEdit*>()) {
                Edit->setCompleter(Completer);
                new TOfferList(&Box, Edit, Completer->popup());
            }
        }
        WidenForTexts(Box, Box.windowTitle());
        const QPointer<QWidget> Over = QApplication::activeWindow();
        const bool Accepted = Box.exec() == QDialog::Accepted;
        GiveFocusBack(Over);
        return Accepted ? Box.textValue().toStdString() : Default;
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
