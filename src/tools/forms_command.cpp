#include "forms_command.h"

#include <cstdio>
#include <iostream>

#include "qlr_conj_render.h"
#include "qlr_main_data.h"
#include "qlr_main_exercise.h"
#include "qlr_slots.h"

namespace {

struct TFormsOptions {
    std::string Form = "affirmative";
    std::string Gender = "masculine";
    bool UseImpPron = false;
    bool ConjSep = true, ConjSep2 = true, ConjColorIrreg = true, ConjColorSame = false;
};

void PrintVerb(const TVerb& Verb, const TVerbs& Verbs, int NumVerbs, const TFormsOptions& O)
{
    const TVerb ModelVerb = GetModelVerb(Verbs, NumVerbs, Verb);
    OpenModelFile(ModelVerb);
    for (const TSlot& S : AllSlots()) {
        const std::string Composed = ComposeForm(Verb, ModelVerb, S.Mood, S.Tense, O.Form, S.Number, S.Person,
                                                 O.Gender, O.UseImpPron, *ModelFile);
        std::string Cell = Composed;
        ApplySeparation(Cell, O.ConjSep, O.ConjSep2);
        const TColor Colour =
            IrregularityColour(Verb, Composed, O.ConjColorIrreg, O.ConjColorSame, O.ConjSep2);
        char ColourText[16];
        std::snprintf(ColourText, sizeof ColourText, "0x%08X", Colour);
        const std::string Class = Verb.ClassLetter ? std::string(1, Verb.ClassLetter) : std::string();
        std::cout << Verb.Infinitive << '\t' << Class << '\t' << ModelVerb.Infinitive << '\t' << S.Mood
                  << '\t' << S.Tense << '\t' << S.Number << '\t' << S.Person << '\t' << O.Form << '\t'
                  << O.Gender << '\t' << Composed << '\t' << StripMarkup(Composed) << '\t' << Cell << '\t'
                  << ColourText << '\n';
    }
}

} // namespace

int RunFormsCommand(const std::vector<std::string>& Args)
{
    TFormsOptions O;
    std::vector<std::string> Names;
    for (const std::string& A : Args) {
        if (A == "--negative")
            O.Form = "negative";
        else if (A == "--feminine")
            O.Gender = "feminine";
        else if (A == "--imp-pron")
            O.UseImpPron = true;
        else if (A == "--no-sep")
            O.ConjSep = false;
        else if (A == "--no-sep2")
            O.ConjSep2 = false;
        else if (A == "--no-color")
            O.ConjColorIrreg = false;
        else if (A == "--same-color")
            O.ConjColorSame = true;
        else if (A.rfind("--", 0) == 0) {
            std::cerr << "quellar-data: unknown option " << A << '\n';
            return 2;
        } else
            Names.push_back(A);
    }

    TVerbs Verbs;
    int NumVerbs = 0;
    LoadVerbList(Verbs, NumVerbs);

    std::vector<TVerb> Chosen;
    if (Names.empty()) {
        for (int I = 0; I < NumVerbs; ++I)
            if (!Verbs[I].Infinitive.empty()) Chosen.push_back(Verbs[I]);
    }
    for (const std::string& Name : Names) {
        const TVerb Verb = FindVerb(Name, Verbs, NumVerbs);
        if (Verb.ClassLetter == '?') {
            std::cerr << "quellar-data: the verb \"" << Name << "\" is not in verbs.txt\n";
            return 2;
        }
        Chosen.push_back(Verb);
    }
    for (const TVerb& Verb : Chosen)
        PrintVerb(Verb, Verbs, NumVerbs, O);
    return 0;
}
