// The main window by keyboard and screen reader: Alt+1 .. Alt+6 for the
// accent letters, the Tab chain of the exercise panel and the names a reader
// tells that no caption gives.

#include <QKeySequence>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

#include "qlr_focus.h"
#include "qlr_main.h"
#include "ui_qlr_main.h"

namespace qlr {

void TfQuellar::SetUpKeyboard()
{
    // The letter keys act anywhere in the window, as the buttons do, and
    // leave the focus where it is; a menu entry never gets one.
    QPushButton* const Letters[] = {ui->btLetter1, ui->btLetter2, ui->btLetter3,
                                    ui->btLetter4, ui->btLetter5, ui->btLetter6};
    for (int I = 1; I <= 6; ++I) {
        const QKeySequence Keys(Qt::ALT | static_cast<Qt::Key>(Qt::Key_0 + I));
        auto* Key = new QShortcut(Keys, this);
        QObject::connect(Key, &QShortcut::activated, this, [this, I] { AppendLetterAtEnd(I); });
        QPushButton* Button = Letters[I - 1];
        const QString Tip = QStringLiteral("Adds %1 to the end of your answer (%2)")
                                .arg(Button->text(), Keys.toString(QKeySequence::NativeText));
        Button->setToolTip(Tip);
        Button->setAccessibleDescription(Tip);
    }
    // Question, then the answer box while it takes Tab, then Answer.
    QWidget::setTabOrder(ui->btQuestion, ui->edAnswer);
    QWidget::setTabOrder(ui->edAnswer, ui->btAnswer);
    KeepTextOnTabFocus(ui->edAnswer);
    ui->mMenu->setAccessibleName(QStringLiteral("Main menu"));
}

} // namespace qlr
