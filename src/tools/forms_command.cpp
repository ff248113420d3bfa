/*
 * Prints the forms of the verbs named on the command line, or of the whole list when none is
 * named, as tab-separated rows. RunFormsCommand sorts the arguments into options and names, loads
 * the verb list and resolves each chosen verb to its model. PrintVerb then opens the model form
 * file in a cache shared by all verbs, and PrintRows composes the table from the file the cache
 * holds, so the opening must come first. Rows go to standard output and complaints to standard
 * error. A verb that fails does not stop the others; it shows in the exit code.
 */
#include "forms_command.h"

#include <cstdio>
#include <iostream>

#include "out_of_memory.h"
#include "qlr_conj_render.h"
#include "qlr_exercise.h"
#include "qlr_grammar.h"
#include "qlr_model_file.h"
#include "qlr_verb_list.h"
#include "usage_error.h"

namespace qlr {

namespace {

struct TFormsOptions {
    TForm Form = TForm::Affirmative;
    TGender Gender = TGender::Masculine;
    TConjOptions Conj;
};

// False for an unknown option.
bool ParseOption(const std::string& A, TFormsOptions& O)
{
    if (A == "--negative")
        O.Form = TForm::Negative;
    else if (A == "--feminine")
        O.Gender = TGender::Feminine;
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

void PrintRows(const TResolvedVerb& Resolved, const TIniFile& ModelFile, const TFormsOptions& O)
{
    const TVerb& Verb = Resolved.Verb;
    const TVerb& ModelVerb = Resolved.ModelVerb;
    for (const TConjCell& C : ComposeConjTable(Resolved, O.Form, O.Gender, O.Conj, ModelFile)) {
        const TSlot& S = C.Slot;
        // "0x", eight digits and the closing NUL take 11 of the 16 bytes.
        char ColourText[16];
        std::snprintf(ColourText, sizeof ColourText, "0x%08X", C.Colour);
        // A zero class letter gives an empty column, not a NUL byte in the output, and the columns
        // after it keep their places.
        const std::string Class = Verb.ClassLetter ? std::string(1, Verb.ClassLetter) : std::string();
        std::cout << Verb.Infinitive << '\t' << Class << '\t' << ModelVerb.Infinitive << '\t' << Word(S.Mood)
                  << '\t' << Word(S.Tense) << '\t' << Word(S.Number) << '\t' << Word(S.Person) << '\t'
                  << Word(O.Form) << '\t' << Word(O.Gender) << '\t' << C.Composed << '\t'
                  << StripMarkup(C.Composed) << '\t' << C.Text << '\t' << ColourText << '\n';
    }
}

// Prints the rows of Verb; false, naming the verb and the reason, when its
// model form file gives no forms (the rows are printed all the same).
bool PrintVerb(const TResolvedVerb& Resolved, TModelFileCache& Cache, const TFormsOptions& O)
{
    std::string Problem;
    try {
        if (Resolved.ModelVerb.Infinitive.empty()) Problem = "no model verb fits its class letter";
        // Called even when no model fits: the cache is shared, and without the call it would still
        // hold the previous verb's file for PrintRows. The reason found first is kept.
        const TModelFileState State = Cache.OpenModelFile(Resolved.ModelVerb);
        if (Problem.empty()) Problem = ModelFileProblem(State, Cache.ModelFileName());
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& E) {
        Problem = E.what();
    }
    PrintRows(Resolved, Cache.ModelFile(), O);
    if (Problem.empty()) return true;
    // The rows are flushed before the message, so that it follows them when both streams go to the
    // same terminal.
    std::cout.flush();
    std::cerr << "quellar-data: no forms for \"" << Resolved.Verb.Infinitive << "\": " << Problem << '\n';
    return false;
}

} // namespace

int RunFormsCommand(const std::vector<std::string>& Args)
{
    TFormsOptions O;
    std::vector<std::string> Names;
    for (const std::string& A : Args) {
        // True only where "--" starts the argument; one with a single hyphen is taken as a verb's
        // name.
        if (A.rfind("--", 0) == 0) {
            if (!ParseOption(A, O)) throw TUsageError("unknown option " + A);
        } else {
            Names.push_back(A);
        }
    }

    TVerbList Verbs;
    WhileReading("\"verbs.txt\"", [&] { Verbs = LoadVerbList(); });

    std::vector<TVerb> Chosen;
    if (Names.empty()) {
        // Empty lines of verbs.txt give records without an infinitive, which have no forms to
        // print.
        for (const TVerb& Verb : Verbs)
            if (!Verb.Infinitive.empty()) Chosen.push_back(Verb);
    }
    // A verb asked for that is not listed is a wrong command line; the rows of
    // the others are printed all the same.
    bool AllListed = true;
    for (const std::string& Name : Names) {
        const TVerb* Verb = Verbs.Find(Name);
        // Find can also give a record that carries the letter for verbs not listed, so a pointer
        // alone does not prove that the verb is in the list.
        if (!Verb || Verb->ClassLetter == NotListedLetter) {
            std::cerr << "quellar-data: the verb \"" << Name << "\" is not in verbs.txt\n";
            AllListed = false;
            continue;
        }
        Chosen.push_back(*Verb);
    }
    TModelFileCache Cache;
    bool EveryVerbHasForms = true;
    for (const TVerb& Verb : Chosen) {
        const TResolvedVerb Resolved = Verbs.Resolve(Verb);
        // The call stands before the && on purpose: with the operands swapped, the first failure
        // would keep all later verbs from being printed.
        EveryVerbHasForms = WhileReading("the forms of \"" + Verb.Infinitive + "\" from \"" +
                                             ModelFileRelativeName(Resolved.ModelVerb) + "\"",
                                         [&] { return PrintVerb(Resolved, Cache, O); }) &&
                            EveryVerbHasForms;
    }
    // A name that is not listed outranks missing forms: if both happen, the result is 2, not 1.
    if (!AllListed) return 2;
    return EveryVerbHasForms ? 0 : 1;
}

} // namespace qlr
