#include "qlr_help.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStringDecoder>
#include <stdexcept>

#include "help_text.h"
#include "qlr_app.h"
#include "qlr_focus.h"
#include "qlr_scale.h"
#include "text_file.h"
#include "ui_qlr_help.h"

namespace qlr {

namespace {

// The file's lines joined by "\n"; CR LF, LF and a lone CR all end a line,
// and a line too long to lay out quickly is broken into shorter ones. A text
// of more lines than the text box sets up quickly is refused.
QString ReadTextLines(const std::string& FileName)
{
    // A missing file, a directory, a FIFO or an unreadable file throws here, naming the file.
    const std::string Raw = ReadNamedDataFile(FileName, MaxHelpTextBytes);
    // Straight from the file's bytes to the text box's text, piece by piece.
    QString Text;
    Text.reserve(static_cast<qsizetype>(Raw.size() + Raw.size() / MaxHelpLineChars + 1));
    const bool Shown = ForEachShownPiece(Raw, [&](std::string_view Piece) {
        Text += QString::fromUtf8(Piece.data(), static_cast<qsizetype>(Piece.size()));
    });
    if (!Shown) throw std::runtime_error(CannotReadFile(FileName, RefusedHelpText(Raw)));
    return Text;
}

} // namespace

TfHelp::TfHelp(QWidget* Parent)
    : QWidget(Parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::TfHelp>())
{
    // Before the form, which may have a reader ask for the window already.
    TellAsWindow(this);
    ui->setupUi(this);
    setAttribute(Qt::WA_QuitOnClose, false);
    ui->memoHelp->installEventFilter(this);

    ConnectGuarded(ui->btClose, &QPushButton::clicked, this, &TfHelp::btCloseClick);
    CloseOnEscape(ui->btClose);
}

void TfHelp::TakeDesignScale()
{
    if (!ScaleDesignedWindow(this)) return;
    const QRect Text = ui->memoHelp->geometry();
    TextMargins = QMargins(Text.left(), Text.top(), width() - Text.right() - 1, 0);
    CloseFromCorner = QPoint(width(), height()) - ui->btClose->pos();
    GapAboveClose = ui->btClose->y() - Text.bottom() - 1;
    // Close and a few lines of text stay on the smallest window.
    setMinimumSize(ui->btClose->width() * 4, Text.top() + CloseFromCorner.y() * 4);
    FitToScreen(this, TOverflow::Shrink);
}

void TfHelp::showEvent(QShowEvent* Event)
{
    TakeDesignScale();
    QWidget::showEvent(Event);
    // Page Down and the arrows scroll the text at once.
    ui->memoHelp->setFocus(Qt::OtherFocusReason);
}

bool TfHelp::eventFilter(QObject* Watched, QEvent* Event)
{
    // A text that is only read has no caret for Ctrl+Home and Ctrl+End to
    // move; they go to the top and the end of the text, as Home and End do.
    if (Watched == ui->memoHelp && Event->type() == QEvent::KeyPress) {
        const auto* Key = static_cast<QKeyEvent*>(Event);
        if (Key->modifiers() == Qt::ControlModifier &&
            (Key->key() == Qt::Key_Home || Key->key() == Qt::Key_End)) {
            ui->memoHelp->verticalScrollBar()->triggerAction(Key->key() == Qt::Key_Home
                                                                 ? QAbstractSlider::SliderToMinimum
                                                                 : QAbstractSlider::SliderToMaximum);
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

void TfHelp::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    FollowSize();
}

void TfHelp::FollowSize()
{
    if (CloseFromCorner.isNull()) return; // not mapped from the design yet
    const QPoint Close = QPoint(width(), height()) - CloseFromCorner;
    const int Width = width() - TextMargins.left() - TextMargins.right();
    ui->btClose->move(Close);
    ui->stTitle->resize(Width, ui->stTitle->height());
    ui->memoHelp->setGeometry(TextMargins.left(), TextMargins.top(), Width,
                              Close.y() - GapAboveClose - TextMargins.top());
}

TfHelp::~TfHelp() = default;

void TfHelp::LoadText(const std::string& Title, const std::string& FileName)
{
    // The design scale sets the text box's font and size; given after the
    // text, it would have the whole text laid out again.
    TakeDesignScale();
    ui->stTitle->setText(QString::fromStdString(Title));
    ui->memoHelp->clear();
    ui->memoHelp->setPlainText(ReadTextLines(FileName));
    // A new text is read from its top, with the keyboard in it.
    ui->memoHelp->setFocus(Qt::OtherFocusReason);
}

void TfHelp::btCloseClick()
{
    close();
}

void TfHelp::ShowHelpText(const std::string& Topic)
{
    const std::string Title =
        Topic == "conj" ? "Spanish grammar: Conjugation of verbs in -er." : "\"Quellar\" application help.";
    try {
        LoadText(Title, Topic + ".txt");
    } catch (...) {
        // No help window stands empty beside the error box.
        hide();
        throw;
    }
    show();
    raise();
    activateWindow();
}

} // namespace qlr
