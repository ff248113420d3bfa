// Fuzzes the conjugation of a verb list against one model form file, both from
// the input: the list, then a line "%%", then the model file. The first listed
// verbs are composed in every slot with every form, gender and pronoun option
// (repeats skipped after the first verb), and each form is rendered as a table
// cell with every display option. No file is read.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "ini_file.h"
#include "qlr_conj_render.h"
#include "qlr_derive.h"
#include "qlr_grammar.h"
#include "qlr_model_file.h"
#include "qlr_verb_list.h"

using namespace qlr;

namespace {

void CheckCell(const std::string& Composed, bool ConjSep, bool ConjSep2)
{
    std::string Cell = Composed;
    ApplySeparation(Cell, ConjSep, ConjSep2);
    if (Composed == "n/a") {
        FUZZ_REQUIRE(Cell == "----");
        return;
    }
    FUZZ_REQUIRE(Cell.size() <= Composed.size()); // marks are only taken away
    if (!ConjSep) FUZZ_REQUIRE(Cell.find('-') == std::string::npos);
}

void CheckColours(const TResolvedVerb& Verb, const std::string& Composed)
{
    for (int Options = 0; Options < 8; ++Options) {
        const bool Irreg = Options & 1, Same = Options & 2, Sep2 = Options & 4;
        TConjOptions Display;
        Display.ConjColorIrreg = Irreg;
        Display.ConjColorSame = Same;
        Display.ConjSep2 = Sep2;
        const TColor C = IrregularityColour(Verb, Composed, Display);
        FUZZ_REQUIRE(C == clDefault || C == clRed || C == clOrange || C == clDeepPink || C == clBlue);
        if (!Irreg || Composed == "n/a") FUZZ_REQUIRE(C == clDefault);
        if (Same) FUZZ_REQUIRE(C == clDefault || C == clRed);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string Input(reinterpret_cast<const char*>(Data), Size);
    const auto [ListText, ModelText] = SplitListAndModel(Input);

    const TVerbList Verbs = ParseVerbList(ListText);
    const TIniFile ModelFile = TIniFile::FromText(ModelText);

    // Only the first few verbs that conjugate at all, so that one input stays
    // cheap; the fuzzer moves other lines to the front.
    constexpr int MaxConjugated = 6;
    int Conjugated = 0;
    for (std::size_t I = 0; I < Verbs.size() && Conjugated < MaxConjugated; ++I) {
        const TResolvedVerb Verb = Verbs.Resolve(Verbs[I]);
        if (!EndsInEr(Verb.Verb.Infinitive)) {
            FUZZ_REQUIRE(ComposeForm(Verb,
                                     {TMood::Indicative, TTense::Present, TNumber::Singular, TPerson::First},
                                     TForm::Affirmative, TGender::Masculine, false, ModelFile)
                             .empty());
            continue;
        }
        // The first verb goes through every choice in every slot, and shows that
        // the gender and the imperative pronoun option change nothing where no
        // pronoun is written; the others skip those repeats.
        const bool Everything = Conjugated++ == 0;
        for (const TSlot& S : SlotsInFillOrder()) {
            const bool ImperativeSlot = S.Mood == TMood::Imperative;
            const bool PronounMood = S.Mood == TMood::Indicative || S.Mood == TMood::Subjunctive;
            std::array<std::string, 8> Composed;
            for (int Choice = 0; Choice < 8; ++Choice) {
                const TForm Form = AllForms[Choice & 1];
                const bool Feminine = Choice & 2, UseImpPron = Choice & 4;
                const bool Pronoun = PronounMood || (ImperativeSlot && UseImpPron);
                // The choice with the same form whose repeat this one would be.
                int Same = Choice;
                if (UseImpPron && !ImperativeSlot) Same &= ~4;
                if (Feminine && !Pronoun) Same &= ~2;
                if (Same != Choice && !Everything) continue;
                Composed[Choice] =
                    ComposeForm(Verb, S, Form, AllGenders[Feminine ? 1 : 0], UseImpPron, ModelFile);
                if (Same != Choice) {
                    FUZZ_REQUIRE(Composed[Choice] == Composed[Same]);
                    continue;
                }
                if (Form == TForm::Negative && Composed[Choice] != "n/a")
                    FUZZ_REQUIRE(Composed[Choice].find("no ") != std::string::npos);
                for (int Sep = 0; Sep < 4; ++Sep)
                    CheckCell(Composed[Choice], Sep & 1, Sep & 2);
                CheckColours(Verb, Composed[Choice]);
            }
        }
    }
    return 0;
}
