// Opening a help text under Help -> Grammar, from the click to the painted
// window, on the worst texts within the limits: 4 MiB in one line without a
// blank (ASCII, and two-byte letters), 4 MiB of words in one line, and the
// most lines a help text may have, filling the 4 MiB or empty. Each
// iteration opens the text in a help window never shown before, as the first
// Help -> Grammar of a session does. The text is made in a scratch folder.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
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

// Opens conj.txt of the working directory in a help window never shown before.
void OpenHelpHere(benchmark::State& State)
{
    for (auto _ : State) {
        TfHelp Window;
        Window.ShowHelpText("conj");
        QCoreApplication::processEvents();
        State.PauseTiming();
        Window.hide();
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
void BM_HelpOpen_OneLineNoBlanksTwoByteLetters(benchmark::State& State)
{
    OpenHelp(State, "ñ");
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
BENCHMARK(BM_HelpOpen_OneLineNoBlanksTwoByteLetters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelpOpen_OneLineOfWords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelpOpen_MostLinesFillingTheLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelpOpen_MostLinesEmpty)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelpOpen_ShippedGrammar)->Unit(benchmark::kMillisecond);
