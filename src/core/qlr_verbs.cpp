/*
 * Builds a conjugated form by reading one stored value of a model verb and adapting it to another
 * verb. ComposeForm calls DeriveForm, which takes the model's value through ModelForm, swaps the
 * stem or adds a prefix as the verb's class says, and puts "no " in front of negatives;
 * ComposeForm then adds the pronoun. ModelVerb and ModelFile have to belong together, because stem
 * and prefix are worked out from the one and applied to text from the other.
 */
#include "qlr_verbs.h"

#include "qlr_verbs_models.h"
#include "utf8.h"

const TVerb NoVerb{"", "", '?'};

const std::array<std::string, 5> Moods{"infinitive", "participle", "imperative", "indicative", "subjunctive"};
// How many leading entries of each Tenses row are used; the rest are empty fillers.
const std::array<int, 5> TenseCounts{1, 2, 1, 5, 2};
const TTenses Tenses{{
    {"infinitive", "", "", "", ""},
    {"gerund", "past participle", "", "", ""},
    {"imperative", "", "", "", ""},
    {"present", "imperfect", "preterite", "future", "conditional"},
    {"present", "imperfect", "", "", ""},
}};
const std::array<std::string, 2> Forms{"affirmative", "negative"};
const std::array<std::string, 2> Numbers{"singular", "plural"};
const std::array<std::string, 3> Persons{"1st person", "2nd person", "3rd person"};
const std::array<std::string, 2> Genders{"masculine", "feminine"};
// Indexed by number, then person, each less 1: [1][0] is "nosotros".
const std::array<std::array<std::string, 3>, 2> PronounsMasc{
    {{"yo", "tú", "él"}, {"nosotros", "vosotros", "ellos"}}};
const std::array<std::array<std::string, 3>, 2> PronounsFem{
    {{"yo", "tú", "ella"}, {"nosotras", "vosotras", "ellas"}}};

namespace {

bool IsBareMood(const std::string& Mood)
{
    return Mood == "infinitive" || Mood == "participle";
}

bool EndsInEr(const std::string& Infinitive)
{
    return Infinitive.size() >= 2 && Infinitive.compare(Infinitive.size() - 2, 2, "er") == 0;
}

// The stem of Verb in place of its model's: stressed slots of a family with a
// stem vowel change it in both stems (perd → pierd, mov → muev).
void ReplaceStem(std::string& F, const TVerb& Verb, const TVerb& ModelVerb, bool ChangesVowel)
{
    // Both stems change because the stored form already has the diphthong: for "morder" on
    // "mover", "muevo" has no "mov" to find, but "muev" becomes "muerd" and gives "muerdo".
    std::string ModelStem = StemOf(ModelVerb.Infinitive);
    std::string VerbStem = StemOf(Verb.Infinitive);
    const TModelFamily* Family = ChangesVowel ? FindModelFamily(ModelVerb.Infinitive) : nullptr;
    if (Family && *Family->StemVowel) {
        ModelStem = ChangeStemVowel(ModelStem, Family->StemVowel, Family->Diphthong);
        VerbStem = ChangeStemVowel(VerbStem, Family->StemVowel, Family->Diphthong);
    }
    utf8::ReplaceFirst(F, ModelStem, VerbStem);
}

// The forms of a family that replaces its stored start per named verb
// (hacer's family), or else the verb's prefix in front of the model's
// form; a prefixed tú imperative takes the family's written accent.
void AddPrefix(std::string& F, const TVerb& Verb, const TVerb& ModelVerb, bool TuImperative)
{
    // Here the stored "h" itself is swapped: "hago" becomes "deshago" for "deshacer" and
    // "satisfago" for "satisfacer". A verb not named in the family leaves the form as it is.
    const TModelFamily* Family = FamilyOfVerb(Verb);
    if (Family && *Family->StoredStart) {
        for (int I = 0; I < Family->NamedStartCount; ++I)
            if (Verb.Infinitive == Family->NamedStarts[I].Infinitive) {
                utf8::ReplaceFirst(F, Family->StoredStart, Family->NamedStarts[I].Start);
                break;
            }
        return;
    }
    // "obtener" has 7 characters and "tener" 5, so the first 2, "ob", go in front. For the
    // affirmative tú imperative "ten" first becomes "tén", giving "obtén".
    const int PrefixLength = utf8::Length(Verb.Infinitive) - utf8::Length(ModelVerb.Infinitive);
    if (PrefixLength <= 0) return;
    const TModelFamily* Model = FindModelFamily(ModelVerb.Infinitive);
    if (TuImperative && Model && *Model->AccentFrom)
        utf8::ReplaceFirst(F, Model->AccentFrom, Model->AccentTo);
    F = utf8::Copy(Verb.Infinitive, 1, PrefixLength) + F;
}

} // namespace

// Any text but "singular", the empty one included, counts as plural.
int NumberIndex(const std::string& Number)
{
    return Number == "singular" ? 1 : 2;
}

// "3rd person" gives 3; a text without a leading digit gives 0, for which SubjectPronoun returns
// no pronoun.
int PersonIndex(const std::string& Person)
{
    if (Person.empty() || Person[0] < '0' || Person[0] > '9') return 0;
    return Person[0] - '0';
}

// "past participle" becomes "past_participle" and an imperative stays "imperative"; the indicative
// and subjunctive need the mood in front, as they share tense names such as "present".
std::string SlotSection(const std::string& Mood, const std::string& Tense)
{
    std::string Section = Tense;
    utf8::ReplaceFirst(Section, " ", "_");
    if (IsBareMood(Mood) || Mood == "imperative") return Section;
    return Mood + "_" + Section;
}

std::string SlotKey(const std::string& Mood, const std::string& Number, const std::string& Person)
{
    if (IsBareMood(Mood)) return "P00";
    std::string Key = "P";
    Key += std::to_string(NumberIndex(Number));
    Key += std::to_string(PersonIndex(Person));
    return Key;
}

// The first and second persons plural are left out since their stress falls on the ending:
// "movemos" beside "mueven".
bool IsStressedSlot(const std::string& Mood, const std::string& Tense, const std::string& Number,
                    const std::string& Person)
{
    const bool PresentLike =
        ((Mood == "indicative" || Mood == "subjunctive") && Tense == "present") || Mood == "imperative";
    const bool StemStressed = Number == "singular" || (Number == "plural" && Person == "3rd person");
    return PresentLike && StemStressed;
}

std::string ModelForm(const std::string& Mood, const std::string& Tense, const std::string& Form,
                      const std::string& Number, const std::string& Person, const TIniFile& ModelFile)
{
    std::string F = ModelFile.ReadString(SlotSection(Mood, Tense), SlotKey(Mood, Number, Person), "");
    if (Mood == "imperative") {
        // An imperative stores both words in one value: "ten,tengas" gives "ten" for the
        // affirmative and "tengas" otherwise. Without a comma the whole value serves both.
        const std::size_t Comma = F.find(',');
        if (Comma != std::string::npos) F = Form == "affirmative" ? F.substr(0, Comma) : F.substr(Comma + 1);
    }
    return F;
}

std::string DeriveForm(const TVerb& Verb, const TVerb& ModelVerb, const std::string& Mood,
                       const std::string& Tense, const std::string& Form, const std::string& Number,
                       const std::string& Person, const TIniFile& ModelFile)
{
    std::string F = ModelForm(Mood, Tense, Form, Number, Person, ModelFile);
    // Leaves before a stem, a prefix or "no " can touch it, so callers can still compare with
    // "n/a".
    if (F == "n/a") return F;

    const TClassLetter* Class = FindClassLetter(Verb.ClassLetter);
    if (EndsInEr(Verb.Infinitive) && Class) {
        if (Class->Derivation == TDerivation::StemReplace)
            ReplaceStem(F, Verb, ModelVerb,
                        Class->Rule == TModelRule::ByFamily && IsStressedSlot(Mood, Tense, Number, Person));
        else if (Class->Derivation == TDerivation::Prefix)
            AddPrefix(F, Verb, ModelVerb,
                      Mood == "imperative" && Form == "affirmative" && Number == "singular" &&
                          Person == "2nd person");
    }

    // Comes after the prefix, which goes to the very front: the other order would give "obno
    // tengas" instead of "no obtengas".
    if (Form == "negative") F = "no " + F;
    return F;
}

std::string SubjectPronoun(const std::string& Gender, const std::string& Number, const std::string& Person,
                           const std::string& Mood)
{
    const int N = NumberIndex(Number);
    const int P = PersonIndex(Person);
    if (P < 1 || P > 3) return "";
    const auto& Table = Gender == "masculine" ? PronounsMasc : PronounsFem;
    std::string Pronoun = Table[N - 1][P - 1];
    if (Mood == "imperative") {
        if (Pronoun == "él" || Pronoun == "ella")
            Pronoun = "usted";
        else if (Pronoun == "ellos" || Pronoun == "ellas")
            Pronoun = "ustedes";
    }
    return Pronoun;
}

std::string ComposeForm(const TVerb& Verb, const TVerb& ModelVerb, const std::string& Mood,
                        const std::string& Tense, const std::string& Form, const std::string& Number,
                        const std::string& Person, const std::string& Gender, bool UseImpPron,
                        const TIniFile& ModelFile)
{
    if (!EndsInEr(Verb.Infinitive)) return "";
    std::string F = DeriveForm(Verb, ModelVerb, Mood, Tense, Form, Number, Person, ModelFile);
    // The pronoun goes before any "no ", as in "tú no obtienes".
    if (F != "n/a" && (Mood == "indicative" || Mood == "subjunctive" || (Mood == "imperative" && UseImpPron)))
        F = SubjectPronoun(Gender, Number, Person, Mood) + " " + F;
    return F;
}
