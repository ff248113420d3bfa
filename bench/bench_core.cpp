// Figures of the conjugation core: composing forms, reading the verb list and
// model form files, a question, a diagnosis, and a whole pass over the shipped data.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "qlr_derive.h"
#include "qlr_diagnosis.h"
#include "qlr_exercise.h"
#include "qlr_grammar.h"
#include "qlr_model_file.h"
#include "qlr_verb_list.h"

using namespace qlr;

namespace {

// Makes Folder the working directory of the whole process while the object lives. Guards may nest
// if they end in reverse order: Shipped() called under another guard puts back the folder that
// guard had set.
struct TInFolder {
    explicit TInFolder(const std::filesystem::path& Folder) : Previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(Folder);
    }
    ~TInFolder() { std::filesystem::current_path(Previous); }
    std::filesystem::path Previous;
};

struct TShipped {
    TShipped()
    {
        TInFolder In(QUELLAR_DATA_DIR);
        Verbs = LoadVerbList();
    }
    TVerbList Verbs;
};

// The first call loads the list and later calls return the same object. Benchmarks call this ahead
// of their timed loop, so the load stays out of their figures.
const TShipped& Shipped()
{
    static const TShipped Data;
    return Data;
}

void ComposeAllSlots(benchmark::State& State, const char* Infinitive, bool Bare)
{
    TInFolder In(QUELLAR_DATA_DIR);
    const TShipped& D = Shipped();
    const TResolvedVerb Verb = D.Verbs.Resolve(*D.Verbs.Find(Infinitive));
    const TVerb& Model = Verb.ModelVerb;
    TModelFileCache Cache;
    Cache.OpenModelFile(Model);
    const TIniFile& ModelFile = Cache.ModelFile();
    const std::array<TSlot, SlotCount>& Slots = SlotsInFillOrder();
    for (auto _ : State) {
        for (const TSlot& S : Slots) {
            if (Bare)
                benchmark::DoNotOptimize(DeriveForm(Verb, S, TForm::Negative, ModelFile));
            else
                benchmark::DoNotOptimize(
                    ComposeForm(Verb, S, TForm::Negative, TGender::Feminine, true, ModelFile));
        }
    }
    State.SetItemsProcessed(State.iterations() * static_cast<int64_t>(Slots.size()));
}

void BM_DeriveForm_AllSlots(benchmark::State& State)
{
    ComposeAllSlots(State, "entender", true);
}
void BM_ComposeForm_AllSlots(benchmark::State& State)
{
    ComposeAllSlots(State, "entender", false);
}
void BM_ComposeForm_AllSlotsPrefixed(benchmark::State& State)
{
    ComposeAllSlots(State, "detener", false);
}

void BM_LoadVerbList(benchmark::State& State)
{
    TInFolder In(QUELLAR_DATA_DIR);
    for (auto _ : State) {
        TVerbList Verbs = LoadVerbList();
        benchmark::DoNotOptimize(Verbs);
    }
}

// Clear() is inside the timed loop and its cost is part of the figure. Cold concerns this cache
// alone; the operating system may still hold the file in memory.
void BM_OpenModelFile_Cold(benchmark::State& State)
{
    TInFolder In(QUELLAR_DATA_DIR);
    const TVerb Model{"tener", "", 'I'};
    TModelFileCache Cache;
    for (auto _ : State) {
        Cache.Clear();
        benchmark::DoNotOptimize(Cache.OpenModelFile(Model));
    }
}

void BM_OpenModelFile_Cached(benchmark::State& State)
{
    TInFolder In(QUELLAR_DATA_DIR);
    const TVerb Model{"tener", "", 'I'};
    TModelFileCache Cache;
    // Opened once untimed, so that even the first timed call is a repeat.
    Cache.OpenModelFile(Model);
    for (auto _ : State) {
        benchmark::DoNotOptimize(Cache.OpenModelFile(Model));
    }
}

// All 100 verbs x 51 slots, each model file opened once per run of its verbs.
void BM_AllVerbsAllSlots(benchmark::State& State)
{
    TInFolder In(QUELLAR_DATA_DIR);
    const TShipped& D = Shipped();
    const std::array<TSlot, SlotCount>& Slots = SlotsInFillOrder();
    TModelFileCache Cache;
    for (auto _ : State) {
        Cache.Clear();
        for (const TVerb& Listed : D.Verbs) {
            const TResolvedVerb Verb = D.Verbs.Resolve(Listed);
            Cache.OpenModelFile(Verb.ModelVerb);
            for (const TSlot& S : Slots)
                benchmark::DoNotOptimize(
                    ComposeForm(Verb, S, TForm::Affirmative, TGender::Masculine, false, Cache.ModelFile()));
        }
    }
    State.SetItemsProcessed(State.iterations() * static_cast<int64_t>(D.Verbs.size()) *
                            static_cast<int64_t>(Slots.size()));
}

// One exercise question as "Question" makes it: draw a verb of any class, open
// its model's file (a new one about every other draw), draw the slot, phrase
// it and compose the expected answer. Every mood and both forms and genders.
void BM_Question(benchmark::State& State)
{
    TInFolder In(QUELLAR_DATA_DIR);
    const TShipped& D = Shipped();
    TRandom Random;
    Random.SeedRandom(12345);
    TModelFileCache Cache;
    TExerciseSelection Everything;
    Everything.Moods = {TMood::Indicative, TMood::Subjunctive, TMood::Imperative, TMood::Participle};
    Everything.Forms = {TForm::Affirmative, TForm::Negative};
    Everything.Genders = {TGender::Masculine, TGender::Feminine};
    for (auto _ : State) {
        TQuestion Q = PickExerciseVerb(D.Verbs, Everything, {}, Cache, Random);
        benchmark::DoNotOptimize(Q.ExpectedAnswer);
    }
}

// The diagnosis of a false answer that fits no rule, the dearest case: every
// rule is tried, every other slot composed and the regular form made.
void BM_Diagnose_NoRuleFits(benchmark::State& State)
{
    TInFolder In(QUELLAR_DATA_DIR);
    const TShipped& D = Shipped();
    const TResolvedVerb Verb = D.Verbs.Resolve(*D.Verbs.Find("detener"));
    TModelFileCache Cache, Regular;
    Cache.OpenModelFile(Verb.ModelVerb);
    Regular.OpenModelFile(RegularVersion(Verb).ModelVerb);
    const TQuestionOptions Options{true, {}};
    const TSlot Slot{TMood::Subjunctive, TTense::Imperfect, TNumber::Plural, TPerson::Second};
    const TQuestion Q =
        MakeQuestionFor(Verb, Slot, TForm::Negative, TGender::Feminine, Options, Cache.ModelFile());
    for (auto _ : State)
        benchmark::DoNotOptimize(
            Diagnose(Q, "vosotras no detuvieseis x", Options, Cache.ModelFile(), Regular.ModelFile()));
}

} // namespace

BENCHMARK(BM_DeriveForm_AllSlots);
BENCHMARK(BM_ComposeForm_AllSlots);
BENCHMARK(BM_ComposeForm_AllSlotsPrefixed);
BENCHMARK(BM_LoadVerbList);
BENCHMARK(BM_OpenModelFile_Cold);
BENCHMARK(BM_OpenModelFile_Cached);
BENCHMARK(BM_Question);
BENCHMARK(BM_Diagnose_NoRuleFits);
BENCHMARK(BM_AllVerbsAllSlots)->Unit(benchmark::kMillisecond);
