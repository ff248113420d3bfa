// One fill of the conjugation table, repaint included, beside its floor: the
// same 51 cells given the same texts and colours without any conjugation work.
// Fills alternate between an irregular and a regular verb, so texts and
// colours change from one fill to the next; the repaint is the event loop's,
// as in any program that fills a shown window.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPalette>
#include <filesystem>
#include <vector>

#include "qlr_conj.h"
#include "qlr_model_file.h"

using namespace qlr;

namespace {

const TVerb Tener{"tener", "", 'I'};
const TVerb Comer{"comer", "", 'R'};
const TVerb Vender{"vender", "", 'T'};
// Each verb with its model, as TVerbList::Resolve gives them.
const TResolvedVerb Verbs[2] = {{Tener, FindClassLetter('I'), FindModelFamily("tener"), Tener},
                                {Comer, FindClassLetter('R'), FindModelFamily("vender"), Vender}};

struct TCellLook {
    QLineEdit* Cell;
    QString Text;
    QPalette Palette;
};

// A shown table; each iteration switches between "tener" and "comer", so no
// fill repeats the texts already shown.
struct TShownTable {
    TShownTable()
    {
        std::filesystem::current_path(QUELLAR_DATA_DIR);
        ModelFileCache.OpenModelFile(Tener);
        Window.SetTable(Verbs[0], Options);
        Window.show();
        QApplication::processEvents();
    }
    // Not inlined, so that callgrind can count instructions per fill
    // (--toggle-collect='*TShownTable::Fill*').
    [[gnu::noinline]] void Fill(int I)
    {
        const TResolvedVerb& Verb = Verbs[I & 1];
        ModelFileCache.OpenModelFile(Verb.ModelVerb);
        Window.FillConjTable(Verb, TForm::Affirmative, TGender::Masculine, Options,
                             ModelFileCache.ModelFile());
        QCoreApplication::processEvents();
    }
    TConjOptions Options;
    TModelFileCache ModelFileCache;
    TfConj Window{ModelFileCache};
};

void BM_TableFill(benchmark::State& State)
{
    TShownTable Table;
    int I = 0;
    for (auto _ : State)
        Table.Fill(++I);
}

void BM_TableFillFloor(benchmark::State& State)
{
    TShownTable Table;
    std::vector<TCellLook> Looks[2];
    for (int F = 0; F < 2; ++F) {
        Table.Fill(F);
        for (QLineEdit* Cell : Table.Window.findChildren<QLineEdit*>())
            Looks[F].push_back({Cell, Cell->text(), Cell->palette()});
    }
    int I = 0;
    for (auto _ : State) {
        for (const TCellLook& L : Looks[++I & 1]) {
            L.Cell->setText(L.Text);
            L.Cell->setPalette(L.Palette);
        }
        QCoreApplication::processEvents();
    }
    State.counters["cells"] = static_cast<double>(Looks[0].size());
}

} // namespace

BENCHMARK(BM_TableFill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableFillFloor)->Unit(benchmark::kMicrosecond);
