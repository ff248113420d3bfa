// quellar-data check: every slot of a listed verb gives a form the learner can be asked.

#include "check_support.h"
#include "qlr_conj_render.h"
#include "qlr_derive.h"
#include "qlr_exercise.h"
#include "qlr_grammar.h"
#include "qlr_verbs_models.h"

namespace qlr {

namespace {

std::string SlotName(const TSlot& S, TForm Form)
{
    std::string Name;
    if (S.Mood == TMood::Indicative || S.Mood == TMood::Subjunctive) Name.append(Word(S.Mood)).append(" ");
    Name.append(Word(S.Tense));
    if (HasPersons(S.Mood)) Name.append(", ").append(Word(S.Person)).append(" ").append(Word(S.Number));
    Name.append(" (").append(Word(Form)).append(")");
    return Name;
}

// What is wrong with the form of Verb in one slot, or empty.
std::string FormProblem(const TResolvedVerb& Verb, const TSlot& S, TForm Form, const TIniFile& Ini)
{
    const std::string Bare = DeriveForm(Verb, S, Form, Ini);
    const std::string Own =
        Form == TForm::Negative ? Bare.substr(std::min<std::size_t>(3, Bare.size())) : Bare;
    if (Own.empty()) return "no form";
    if (Bare == NotAvailable) return "the form is n/a";
    const TClassLetter* Class = Verb.Class;
    if (Verb.Verb.Infinitive != Verb.ModelVerb.Infinitive && Class &&
        Class->Derivation != TDerivation::None) {
        // A derived verb whose form is still the model's own was not derived.
        if (UnderivedForm(S, Form, Ini) == Bare)
            return (Class->Derivation == TDerivation::Prefix ? "the form is the model's own: "
                                                             : "the model's stem was not replaced: ") +
                   Quoted(Bare);
    }
    std::string Cell = ComposeForm(Verb, S, Form, TGender::Masculine, true, Ini);
    const std::string Answer = StripMarkup(Cell);
    ApplySeparation(Cell, true, true);
    // The marks, the "~~" that stands in for "--" while the separation is
    // made, and the comma between the imperative's two variants.
    const std::string Markup = std::string(IrregularityMarks) + "~,";
    if (Answer.find_first_of(Markup) != std::string::npos || Cell.find_first_of(Markup) != std::string::npos)
        return "markup left in " + Quoted(Answer);
    if (!IsValidUtf8(Answer)) return "invalid UTF-8 in the form";
    return "";
}

} // namespace

void CheckVerbForms(const TResolvedVerb& Verb, int Line, TModelFileCache& Cache, TProblems& P)
{
    try {
        Cache.OpenModelFile(Verb.ModelVerb);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        // The model file's own check has reported why it cannot be read; its
        // verbs then give no forms, as the reader is empty.
    }
    const TIniFile& Ini = Cache.ModelFile();
    int Reported = 0;
    for (const TSlot& S : SlotsInFillOrder()) {
        if (IsUnusedSlot(S)) continue;
        for (const TForm Form : AllForms) {
            const std::string Problem = FormProblem(Verb, S, Form, Ini);
            if (!Problem.empty() && Reported++ < 5)
                P.Add("verbs.txt", Line,
                      Quoted(Verb.Verb.Infinitive) + ", " + SlotName(S, Form) + ": " + Problem);
        }
    }
}

} // namespace qlr
