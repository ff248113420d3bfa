#include "forms_command.h"

#include <cstdio>
#include <iostream>

#include "out_of_memory.h"
#include "qlr_conj_render.h"
#include "qlr_main_data.h"
#include "qlr_main_exercise.h"
#include "qlr_slots.h"
#include "usage_error.h"

namespace {

struct TFormsOptions {
    std::string Form = "affirmative";
    std::string Gender = "masculine";
    TConjOptions Conj;
};

// False for an unknown option.
bool ParseOption(const std::string& A, TFormsOptions& O)
{
    if (A == "--negative")
        O.Form = "negative";
    else if (A == "--feminine")
        O.Gender = "feminine";
    else if (A == "--imp-pron")
        O.Conj.UseImpPron = true;
    else if (A == "--no-sep")
        O.Conj.ConjSep = false;
    else if (A == "--no-sep2")
        O.Conj.ConjSep2 = false;
    else if (A == "--no-color")
        O.Conj.ConjColorIrreg = false;
    else if (A == "--same-color")
        O.Conj.ConjColorSame = true;
    else
        return false;
    return true;
}

void PrintRows(const TVerb& Verb, const TVerb& ModelVerb, const TIniFile& ModelFile, const TFormsOptions& O)
{
    for (const TConjCell& C : ComposeConjTable(Verb, ModelVerb, O.Form, O.Gender, O.Conj, ModelFile)) {
        const TSlot& S = C.Slot;
        char ColourText[16];
        std::snprintf(ColourText, sizeof ColourText, "0x%08X", C.Colour);
        const std::string Class = Verb.ClassLetter ? std::string(1, Verb.ClassLetter) : std::string();
        std::cout << Verb.Infinitive << '\t' << Class << '\t' << ModelVerb.Infinitive << '\t' << S.Mood
                  << '\t' << S.Tense << '\t' << S.Number << '\t' << S.Person << '\t' << O.Form << '\t'
                  << O.Gender << '\t' << C.Composed << '\t' << StripMarkup(C.Composed) << '\t' << C.Text
                  << '\t' << ColourText << '\n';
    }
}

// Prints the rows of Verb; false, naming the verb and the reason, when its
// model form file gives no forms (the rows are printed all the same).
bool PrintVerb(const TVerb& Verb, const TVerbs& Verbs, int NumVerbs, TModelFileCache& Cache,
               const TFormsOptions& O)
{
    const TVerb ModelVerb = GetModelVerb(Verbs, NumVerbs, Verb);
    std::string Problem;
    try {
        if (ModelVerb.Infinitive.empty()) Problem = "no model verb fits its class letter";
        const TModelFileState State = Cache.OpenModelFile(ModelVerb);
        if (Problem.empty()) Problem = ModelFileProblem(State, Cache.ModelFileName());
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& E) {
        Problem = E.what();
    }
    PrintRows(Verb, ModelVerb, Cache.ModelFile(), O);
    if (Problem.empty()) return true;
    std::cout.flush();
    std::cerr << "quellar-data: no forms for \"" << Verb.Infinitive << "\": " << Problem << '\n';
    return false;
}

} // namespace

int RunFormsCommand(const std::vector<std::string>& Args)
{
    TFormsOptions O;
    std::vector<std::string> Names;
    for (const std::string& A : Args) {
        if (A.rfind("--", 0) == 0) {
            if (!ParseOption(A, O)) throw TUsageError("unknown option " + A);
        } else {
            Names.push_back(A);
        }
    }

    TVerbs Verbs;
    int NumVerbs = 0;
    WhileReading("\"verbs.txt\"", [&] { LoadVerbList(Verbs, NumVerbs); });

    std::vector<TVerb> Chosen;
    if (Names.empty()) {
        for (int I = 0; I < NumVerbs; ++I)
            if (!Verbs[I].Infinitive.empty()) Chosen.push_back(Verbs[I]);
    }
    // A verb asked for that is not listed is a wrong command line; the rows of
    // the others are printed all the same.
    bool AllListed = true;
    for (const std::string& Name : Names) {
        const TVerb Verb = FindVerb(Name, Verbs, NumVerbs);
        if (Verb.ClassLetter == '?') {
            std::cerr << "quellar-data: the verb \"" << Name << "\" is not in verbs.txt\n";
            AllListed = false;
            continue;
        }
        Chosen.push_back(Verb);
    }
    TModelFileCache Cache;
    bool AllForms = true;
    for (const TVerb& Verb : Chosen)
        AllForms = WhileReading("the forms of \"" + Verb.Infinitive + "\" from \"" +
                                    ModelFileNameOf(GetModelVerb(Verbs, NumVerbs, Verb)).substr(2) + "\"",
                                [&] { return PrintVerb(Verb, Verbs, NumVerbs, Cache, O); }) &&
                   AllForms;
    if (!AllListed) return 2;
    return AllForms ? 0 : 1;
}
