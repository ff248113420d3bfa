// Opening a help text under Help -> Grammar, from the click to the painted
// window, on the worst texts within the limits: 4 MiB in one line without a
// blank (ASCII, and two-byte letters), 4 MiB of words in one line, and the
// most lines a help text may have, filling the 4 MiB or empty. Each
// iteration opens the text in a help window never shown before, as the first
// Help -> Grammar of a session does. The text is made in a scratch folder.
// Beside the worst, its floor: a plain Qt text box of the help text's font,
// size and wrapping, never shown before, given the text as the window shows
// it (read, checked and broken into lines beforehand) in UTF-8, as a file
// holds it, and painted.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "help_text.h"
#include "qlr_help.h"
#include "text_file.h"

using namespace qlr;

namespace fs = std::filesystem;

namespace {

// A scratch data folder holding conj.txt made of Unit repeated up to the
// size limit, or Times times.
class THelpFolder {
public:
    explicit THelpFolder(const std::string& Unit, std::size_t Times = MaxHelpTextBytes)
        : FPath(fs::temp_directory_path() / ("quellar-help-bench-" + std::to_string(::getpid())))
    {
        fs::create_directories(FPath);
        std::string Text;
        for (std::size_t I = 0; I < Times && Text.size() + Unit.size() <= MaxHelpTextBytes; ++I)
            Text += Unit;
        std::ofstream(FPath / "conj.txt", std::ios::binary) << Text;
        FPrevious = fs::current_path();
        fs::current_path(FPath);
    }
    ~THelpFolder()
    {
        fs::current_path(FPrevious);
        fs::remove_all(FPath);
    }

private:
    fs::path FPath, FPrevious;
};

// Not inlined, so that callgrind can count the instructions of the opening
// alone (--toggle-collect='*ShowAndPaint*').
[[gnu::noinline]] void ShowAndPaint(TfHelp& Window)
{
    Window.ShowHelpText("conj");
    QCoreApplication::processEvents();
}
[[gnu::noinline]] void ShowAndPaint(QPlainTextEdit& Box, const QByteArray& Text)
{
    Box.setPlainText(QString::fromUtf8(Text));
    Box.show();
    QCoreApplication::processEvents();
}

// Opens conj.txt of the working directory in a help window never shown before.
void OpenHelpHere(benchmark::State& State)
{
    // The fonts load at the first opening of a process, outside the count.
    TfHelp(nullptr).ShowHelpText("conj");
    for (auto _ : State) {
        TfHelp Window;
        ShowAndPaint(Window);
        State.PauseTiming();
        Window.hide();
        State.ResumeTiming();
    }
}

// The plain text box as the help window's, given conj.txt of the working
// directory as the window shows it.
void PlainTextBoxHere(benchmark::State& State)
{
    TfHelp Window;
    Window.ShowHelpText("conj");
    const auto* Memo = Window.findChild<QPlainTextEdit*>();
    const QByteArray Shown = Memo->toPlainText().toUtf8();
    const QFont Font = Memo->font();
    const QSize Size = Memo->size();
    const QPlainTextEdit::LineWrapMode Wrap = Memo->lineWrapMode();
    Window.hide();
    for (auto _ : State) {
        State.PauseTiming();
        QPlainTextEdit Box;
        Box.setReadOnly(true);
        Box.setFont(Font);
        Box.setLineWrapMode(Wrap);
        Box.resize(Size);
        State.ResumeTiming();
        ShowAndPaint(Box, Shown);
        State.PauseTiming();
        Box.hide();
        State.ResumeTiming();
    }
}

void OpenHelp(benchmark::State& State, const std::string& Unit, std::size_t Times = MaxHelpTextBytes)
{
    const THelpFolder Folder(Unit, Times);
    OpenHelpHere(State);
}

void BM_HelpOpen_OneLineNoBlanks(benchmark::State& State)
{
    OpenHelp(State, "a");
}
void BM_HelpFloor_OneLineNoBlanks(benchmark::State& State)
{
    const THelpFolder Folder("a");
    PlainTextBoxHere(State);
}
void BM_HelpOpen_OneLineNoBlanksTwoByteLetters(benchmark::State& State)
{
    OpenHelp(State, "ñ");
}
void BM_HelpFloor_OneLineNoBlanksTwoByteLetters(benchmark::State& State)
{
    const THelpFolder Folder("ñ");
    PlainTextBoxHere(State);
}
void BM_HelpOpen_OneLineOfWords(benchmark::State& State)
{
    OpenHelp(State, "conjugation ");
}
void BM_HelpOpen_MostLinesFillingTheLimit(benchmark::State& State)
{
    OpenHelp(State, std::string(MaxHelpTextBytes / MaxHelpLines - 1, 'a') + "\n", MaxHelpLines);
}
void BM_HelpOpen_MostLinesEmpty(benchmark::State& State)
{
    OpenHelp(State, "\n", MaxHelpLines);
}
void BM_HelpOpen_ShippedGrammar(benchmark::State& State)
{
    fs::current_path(QUELLAR_DATA_DIR);
    OpenHelpHere(State);
}

} // namespace

BENCHMARK(BM_HelpOpen_OneLineNoBlanks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelpFloor_OneLineNoBlanks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelpOpen_OneLineNoBlanksTwoByteLetters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelpFloor_OneLineNoBlanksTwoByteLetters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelpOpen_OneLineOfWords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelpOpen_MostLinesFillingTheLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelpOpen_MostLinesEmpty)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelpOpen_ShippedGrammar)->Unit(benchmark::kMillisecond);
