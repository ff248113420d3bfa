#include "qlr_help.h"

#include <QPushButton>
#include <QShowEvent>
#include <stdexcept>

#include "help_text.h"
#include "qlr_app.h"
#include "qlr_scale.h"
#include "text_file.h"
#include "ui_qlr_help.h"

namespace {

// The file's lines joined by "\n"; CR LF, LF and a lone CR all end a line,
// and a line too long to lay out quickly is broken into shorter ones.
QString ReadTextLines(const std::string& FileName)
{
    // A directory, a FIFO or an unreadable file throws here, naming the file.
    const std::optional<TDataName> Name = TDataName::Make(FileName);
    if (!Name) throw std::runtime_error("Cannot read the file \"" + FileName + "\": the name is refused.");
    const TDataFile File = ReadDataFile(*Name, MaxHelpTextBytes);
    const std::string& Raw = File.Text;
    if (!File.Exists) throw std::runtime_error("Cannot read the file \"" + FileName + "\": no such file.");
    const std::string Text = HelpTextForDisplay(Raw);
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

} // namespace

TfHelp::TfHelp(QWidget* Parent)
    : QWidget(Parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::TfHelp>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_QuitOnClose, false);

    ConnectGuarded(ui->btClose, &QPushButton::clicked, this, &TfHelp::btCloseClick);
}

void TfHelp::showEvent(QShowEvent* Event)
{
    ScaleDesignedWindow(this);
    QWidget::showEvent(Event);
}

TfHelp::~TfHelp() = default;

void TfHelp::LoadText(const std::string& Title, const std::string& FileName)
{
    // The design scale sets the text box's font and size; given after the
    // text, it would have the whole text laid out again.
    ScaleDesignedWindow(this);
    ui->stTitle->setText(QString::fromStdString(Title));
    ui->memoHelp->clear();
    ui->memoHelp->setPlainText(ReadTextLines(FileName));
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
