/*
 * Builds a verb's form in one slot from the value its model has there. StoredForm reads the value,
 * DeriveForm carries the verb's own stem or prefix into it and adds "no ", and ComposeForm puts
 * the pronoun in front. The markup stays in throughout, so callers strip or render it later.
 * ModelFile must be the file of the verb's model, because ReplaceStem and AddPrefix look for that
 * model's text in the value.
 */
#include "qlr_derive.h"

#include <array>

#include "qlr_model_file.h"
#include "qlr_verbs_models.h"
#include "utf8.h"

namespace qlr {

namespace {

const std::array<std::array<const char*, 3>, 2> PronounsMasc{
    {{"yo", "tú", "él"}, {"nosotros", "vosotros", "ellos"}}}; // [number][person]
const std::array<std::array<const char*, 3>, 2> PronounsFem{
    {{"yo", "tú", "ella"}, {"nosotras", "vosotras", "ellas"}}};

// The stem of Verb in place of its model's: stressed slots of a family with a
// stem vowel change it in both stems (perd → pierd, mov → muev).
void ReplaceStem(std::string& F, const TResolvedVerb& Verb, bool ChangesVowel)
{
    std::string ModelStem = StemOf(Verb.ModelVerb.Infinitive);
    std::string VerbStem = StemOf(Verb.Verb.Infinitive);
    // In a stressed slot the stored form already holds the changed stem, so both stems must change
    // or the search below finds nothing: with o to ue, mov and llov become muev and lluev.
    const TModelFamily* Family = ChangesVowel ? Verb.Family : nullptr;
    if (Family && *Family->StemVowel) {
        ModelStem = ChangeStemVowel(ModelStem, Family->StemVowel, Family->Diphthong);
        VerbStem = ChangeStemVowel(VerbStem, Family->StemVowel, Family->Diphthong);
    }
    utf8::ReplaceFirst(F, ModelStem, VerbStem);
}

// The forms of a family that replaces its stored start per named verb
// (hacer's family), or else the verb's prefix in front of the model's
// form; a prefixed tú imperative takes the family's written accent.
void AddPrefix(std::string& F, const TResolvedVerb& Verb, bool TuImperative)
{
    const TModelFamily* Family = Verb.Family;
    const std::string& Infinitive = Verb.Verb.Infinitive;
    if (Family && *Family->StoredStart) {
        for (int I = 0; I < Family->NamedStartCount; ++I)
            if (Infinitive == Family->NamedStarts[I].Infinitive) {
                utf8::ReplaceFirst(F, Family->StoredStart, Family->NamedStarts[I].Start);
                break;
            }
        // Such a family never takes the prefix below; a verb without a named start keeps the
        // model's form.
        return;
    }
    // Counted in characters: for contener on the model tener, 8 - 5 = 3 puts "con" in front.
    const int PrefixLength = utf8::Length(Infinitive) - utf8::Length(Verb.ModelVerb.Infinitive);
    if (PrefixLength <= 0) return;
    // This must come before the prefix is joined on, since the first match could then lie in the
    // prefix.
    if (TuImperative && Family && *Family->AccentFrom)
        utf8::ReplaceFirst(F, Family->AccentFrom, Family->AccentTo);
    F = utf8::Copy(Infinitive, 1, PrefixLength) + F;
}

} // namespace

std::string StoredForm(const TSlot& Slot, TForm Form, const TIniFile& ModelFile)
{
    std::string F = ModelFile.ReadString(std::string(SectionName(Slot)), std::string(KeyName(Slot)), "");
    if (Slot.Mood == TMood::Imperative) {
        // A value "come,comas" gives "come" or "comas"; one without a comma serves both forms.
        const std::size_t Comma = F.find(',');
        if (Comma != std::string::npos)
            F = Form == TForm::Affirmative ? F.substr(0, Comma) : F.substr(Comma + 1);
    }
    return F;
}

std::string UnderivedForm(const TSlot& Slot, TForm Form, const TIniFile& ModelFile)
{
    std::string F = StoredForm(Slot, Form, ModelFile);
    if (F != NotAvailable && Form == TForm::Negative) F = "no " + F;
    return F;
}

std::string DeriveForm(const TResolvedVerb& Verb, const TSlot& Slot, TForm Form, const TIniFile& ModelFile)
{
    std::string F = StoredForm(Slot, Form, ModelFile);
    if (F == NotAvailable) return F;

    const TClassLetter* Class = Verb.Class;
    if (EndsInEr(Verb.Verb.Infinitive) && Class) {
        if (Class->Derivation == TDerivation::StemReplace)
            ReplaceStem(F, Verb, Class->Rule == TModelRule::ByFamily && IsStressedSlot(Slot));
        else if (Class->Derivation == TDerivation::Prefix)
            AddPrefix(F, Verb,
                      Slot.Mood == TMood::Imperative && Form == TForm::Affirmative &&
                          Slot.Number == TNumber::Singular && Slot.Person == TPerson::Second);
    }

    // Added after the derivation, so that a prefix lands on the verb and not in front of "no".
    if (Form == TForm::Negative) F = "no " + F;
    return F;
}

std::string SubjectPronoun(const TSlot& Slot, TGender Gender)
{
    const int N = NumberIndex(Slot.Number);
    const int P = PersonIndex(Slot.Person);
    // An index below 1 stands for a slot without a number or a person; the tables count from 0,
    // hence the - 1 below.
    if (N < 1 || P < 1) return "";
    const auto& Table = Gender == TGender::Masculine ? PronounsMasc : PronounsFem;
    std::string Pronoun = Table[N - 1][P - 1];
    if (Slot.Mood == TMood::Imperative) {
        if (Pronoun == "él" || Pronoun == "ella")
            Pronoun = "usted";
        else if (Pronoun == "ellos" || Pronoun == "ellas")
            Pronoun = "ustedes";
    }
    return Pronoun;
}

std::string ComposeForm(const TResolvedVerb& Verb, const TSlot& Slot, TForm Form, TGender Gender,
                        bool UseImpPron, const TIniFile& ModelFile)
{
    if (!EndsInEr(Verb.Verb.Infinitive)) return "";
    std::string F = DeriveForm(Verb, Slot, Form, ModelFile);
    const bool TakesPronoun = Slot.Mood == TMood::Indicative || Slot.Mood == TMood::Subjunctive ||
                              (Slot.Mood == TMood::Imperative && UseImpPron);
    // The pronoun goes in front of any "no ", as in "yo no com--o".
    if (F != NotAvailable && TakesPronoun) F = SubjectPronoun(Slot, Gender) + " " + F;
    return F;
}

std::string StemOf(const std::string& Infinitive)
{
    return utf8::Copy(Infinitive, 1, utf8::Length(Infinitive) - 2);
}

std::string ChangeStemVowel(const std::string& Stem, const std::string& Vowel, const std::string& Diphthong)
{
    // Searched from the end: with e to ie, entend becomes entiend and not ientend. A stem without
    // the vowel comes back unchanged.
    for (int P = utf8::Length(Stem); P >= 1; --P) {
        if (utf8::Copy(Stem, P, 1) == Vowel) {
            std::string Changed = Stem;
            const std::size_t At = utf8::ByteOffset(Stem, P);
            Changed.replace(At, utf8::CharBytes(Stem, At), Diphthong);
            return Changed;
        }
    }
    return Stem;
}

std::string RequiredStart(const TModelFamily& Family, bool Stressed)
{
    if (*Family.StoredStart) return Family.StoredStart;
    if (!Family.StemIsReplaced) return "";
    const std::string Stem = StemOf(Family.Model);
    // This is the same vowel change that ReplaceStem makes, so the two must stay alike for the
    // result to match the text replaced there.
    return Stressed && *Family.StemVowel ? ChangeStemVowel(Stem, Family.StemVowel, Family.Diphthong) : Stem;
}

} // namespace qlr
