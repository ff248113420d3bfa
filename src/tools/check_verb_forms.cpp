// quellar-data check: every slot of a listed verb gives a form the learner can be asked.

#include "check_support.h"
#include "qlr_conj_render.h"
#include "qlr_main_exercise.h"
#include "qlr_slots.h"
#include "qlr_verbs_models.h"

namespace {

std::string SlotName(const TSlot& S, const std::string& Form)
{
    return (S.Mood == S.Tense || S.Mood == "participle" ? S.Tense : S.Mood + " " + S.Tense) +
           (S.Number == "-" ? "" : ", " + S.Person + " " + S.Number) + " (" + Form + ")";
}

// What is wrong with the form of Verb in one slot, or empty.
std::string FormProblem(const TVerb& Verb, const TVerb& ModelVerb, const TSlot& S, const std::string& Form,
                        const TIniFile& Ini)
{
    const std::string Bare = DeriveForm(Verb, ModelVerb, S.Mood, S.Tense, Form, S.Number, S.Person, Ini);
    const std::string Own = Form == "negative" ? Bare.substr(std::min<std::size_t>(3, Bare.size())) : Bare;
    if (Own.empty()) return "no form";
    if (Bare == "n/a") return "the form is n/a";
    const TClassLetter* Class = FindClassLetter(Verb.ClassLetter);
    if (Verb.Infinitive != ModelVerb.Infinitive && Class && Class->Derivation != TDerivation::None) {
        // A derived verb whose form is still the model's own was not derived.
        const TVerb AsModel{ModelVerb.Infinitive, "", 'S'};
        if (DeriveForm(AsModel, ModelVerb, S.Mood, S.Tense, Form, S.Number, S.Person, Ini) == Bare)
            return (Class->Derivation == TDerivation::Prefix ? "the form is the model's own: "
                                                             : "the model's stem was not replaced: ") +
                   Quoted(Bare);
    }
    std::string Cell =
        ComposeForm(Verb, ModelVerb, S.Mood, S.Tense, Form, S.Number, S.Person, "masculine", true, Ini);
    const std::string Answer = StripMarkup(Cell);
    ApplySeparation(Cell, true, true);
    if (Answer.find_first_of("$#*+~,") != std::string::npos ||
        Cell.find_first_of("$#*+~,") != std::string::npos)
        return "markup left in " + Quoted(Answer);
    if (!IsValidUtf8(Answer)) return "invalid UTF-8 in the form";
    return "";
}

} // namespace

void CheckVerbForms(const TVerb& Verb, int Line, const TVerbs& Verbs, int NumVerbs, TModelFileCache& Cache,
                    TProblems& P)
{
    const TVerb ModelVerb = GetModelVerb(Verbs, NumVerbs, Verb);
    try {
        Cache.OpenModelFile(ModelVerb);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        // The model file's own check has reported why it cannot be read; its
        // verbs then give no forms, as the reader is empty.
    }
    const TIniFile& Ini = Cache.ModelFile();
    int Reported = 0;
    for (const TSlot& S : AllSlots()) {
        if (S.Mood == "imperative" && S.Number == "singular" && S.Person == "1st person") continue;
        for (const std::string& Form : Forms) {
            const std::string Problem = FormProblem(Verb, ModelVerb, S, Form, Ini);
            if (!Problem.empty() && Reported++ < 5)
                P.Add("verbs.txt", Line, Quoted(Verb.Infinitive) + ", " + SlotName(S, Form) + ": " + Problem);
        }
    }
}
