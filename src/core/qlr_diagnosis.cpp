/*
 * Explains a wrong answer in one sentence, or gives an empty text when it recognises nothing.
 * Diagnose runs its tests one after another and returns at the first that fits, so their order
 * decides which explanation is given. It starts with blanks, capitals and accents, goes on to
 * pronoun and negation, and then compares Typed with other forms: the verb's other slots, its
 * regular counterpart and the -se form. AnswerOf composes the first two of these, the regular one
 * from RegularVersion's verb together with RegularModelFile.
 */
#include "qlr_diagnosis.h"

#include <algorithm>
#include <array>
#include <vector>

#include "qlr_verbs_models.h"

namespace qlr {

namespace {

bool IsBlank(char C)
{
    return C == ' ' || C == '\t';
}

// Without blanks at either end, and each run of blanks one blank.
std::string SqueezeBlanks(std::string_view S)
{
    std::string Out;
    bool Pending = false;
    for (const char C : S) {
        if (IsBlank(C)) {
            // A blank waits until another character follows, so leading and trailing ones are
            // never written: " a  b " gives "a b".
            Pending = !Out.empty();
            continue;
        }
        if (Pending) Out += ' ';
        Pending = false;
        Out += C;
    }
    return Out;
}

// The two-byte letters of Latin-1 (lead byte C3) in lower case, and ASCII.
std::string Lower(std::string_view S)
{
    std::string Out(S);
    for (std::size_t I = 0; I < Out.size(); ++I) {
        const auto B = static_cast<unsigned char>(Out[I]);
        if (B >= 'A' && B <= 'Z') {
            // Capitals lie 32 below their small letters here and in the second byte further down:
            // É is C3 89 and é is C3 A9.
            Out[I] = static_cast<char>(B + 32);
        } else if (B == 0xC3 && I + 1 < Out.size()) {
            const auto Next = static_cast<unsigned char>(Out[I + 1]);
            // U+00C0 .. U+00DE without the multiplication sign U+00D7.
            if (Next >= 0x80 && Next <= 0x9E && Next != 0x97) Out[I + 1] = static_cast<char>(Next + 32);
            ++I;
        }
    }
    return Out;
}

// á é í ó ú ü read as a e i o u, ñ as n, in either case.
std::string WithoutAccents(std::string_view S)
{
    struct TFold {
        unsigned char Second;
        char Plain;
    };
    // Second bytes after the lead byte C3, first the small letters and then the capitals. Each
    // letter folds to one of its own case, so a difference of case survives this step.
    static constexpr std::array<TFold, 14> Folds{{{0xA1, 'a'},
                                                  {0xA9, 'e'},
                                                  {0xAD, 'i'},
                                                  {0xB3, 'o'},
                                                  {0xBA, 'u'},
                                                  {0xBC, 'u'},
                                                  {0xB1, 'n'},
                                                  {0x81, 'A'},
                                                  {0x89, 'E'},
                                                  {0x8D, 'I'},
                                                  {0x93, 'O'},
                                                  {0x9A, 'U'},
                                                  {0x9C, 'U'},
                                                  {0x91, 'N'}}};
    std::string Out;
    Out.reserve(S.size());
    for (std::size_t I = 0; I < S.size(); ++I) {
        if (static_cast<unsigned char>(S[I]) == 0xC3 && I + 1 < S.size()) {
            const auto Next = static_cast<unsigned char>(S[I + 1]);
            const auto* Fold =
                std::find_if(Folds.begin(), Folds.end(), [Next](const TFold& F) { return F.Second == Next; });
            if (Fold != Folds.end()) {
                Out += Fold->Plain;
                ++I;
                continue;
            }
        }
        Out += S[I];
    }
    return Out;
}

bool SameSlot(const TSlot& A, const TSlot& B)
{
    return A.Mood == B.Mood && A.Tense == B.Tense && A.Number == B.Number && A.Person == B.Person;
}

// The answer a slot gives, as a question on it would expect it; empty for a
// slot without a form.
std::string AnswerOf(const TResolvedVerb& Verb, const TSlot& Slot, TForm Form, TGender Gender,
                     bool UseImpPron, const TIniFile& ModelFile)
{
    // Asked before composing, because ComposeForm can put a pronoun or "no " in front of an empty
    // value, and the result would not look empty.
    if (StoredForm(Slot, Form, ModelFile).empty()) return "";
    const std::string Answer = StripMarkup(ComposeForm(Verb, Slot, Form, Gender, UseImpPron, ModelFile));
    return Answer == NotAvailable ? "" : Answer;
}

std::string_view MarkWords(char Mark)
{
    switch (Mark) {
    case '$':
        return "another stem";
    case '#':
        return "added consonants";
    case '*':
        return "an irregular ending or short form";
    case '+':
        return "a stem-vowel change";
    default:
        return "";
    }
}

// The -se form of an imperfect subjunctive in -ra (comiera, comiéramos), or
// empty when Answer does not end so.
std::string SeFormOf(const std::string& Answer)
{
    const std::size_t At = Answer.rfind("ra");
    if (At == std::string::npos) return "";
    // What may follow "ra" in the persons: comiera, comieras, comiéramos, comierais, comieran. Any
    // other rest means the last "ra" is not the ending.
    static constexpr std::array<std::string_view, 5> Endings{"", "s", "mos", "is", "n"};
    const std::string_view Rest = std::string_view(Answer).substr(At + 2);
    if (std::find(Endings.begin(), Endings.end(), Rest) == Endings.end()) return "";
    std::string Se = Answer;
    Se.replace(At, 2, "se");
    return Se;
}

TGender OtherGender(TGender Gender)
{
    return Gender == TGender::Masculine ? TGender::Feminine : TGender::Masculine;
}

} // namespace

TResolvedVerb RegularVersion(const TResolvedVerb& Verb)
{
    TResolvedVerb Regular{Verb.Verb, nullptr, nullptr, NoVerb};
    for (const TClassLetter& Class : ClassLetters())
        if (Class.Group == TVerbGroup::Regular) Regular.Class = &Class;
    // With no regular class the result has a null Class, and DeriveForm then leaves the model's
    // forms as they stand.
    if (!Regular.Class) return Regular;
    Regular.Family = FindModelFamily(Regular.Class->FixedModel);
    Regular.ModelVerb =
        TVerb{Regular.Class->FixedModel, "", Regular.Family ? Regular.Family->OwnLetter : '\0'};
    return Regular;
}

std::string Diagnose(const TQuestion& Question, std::string_view Typed, const TQuestionOptions& Options,
                     const TIniFile& ModelFile, const TIniFile& RegularModelFile)
{
    const std::string& Expected = Question.ExpectedAnswer;
    if (Typed.empty() || Typed == Expected || Expected == NotAvailable) return "";

    // Typed alone is squeezed, so Expected must already have single blanks.
    if (SqueezeBlanks(Typed) == Expected) return "Only the blanks are wrong.";
    if (Lower(Typed) == Lower(Expected)) return "Only the capital letters are wrong.";
    if (WithoutAccents(Typed) == WithoutAccents(Expected)) return "Only the accents are wrong.";
    if (WithoutAccents(Lower(Typed)) == WithoutAccents(Lower(Expected)))
        return "Only the accents and the capital letters are wrong.";

    // The expected answer as pronoun and verb part; no pronoun where the mood takes none.
    const std::string Pronoun = SubjectPronoun(Question.Slot, Question.Gender);
    // Whether a pronoun belongs is read off Expected itself, since the imperative has one only
    // under an option. Without one, Prefix is empty and VerbPart is the whole answer.
    const bool HasPronoun = !Pronoun.empty() && Expected.starts_with(Pronoun + " ");
    const std::string Prefix = HasPronoun ? Pronoun + " " : "";
    const std::string VerbPart = Expected.substr(Prefix.size());
    if (HasPronoun && Typed == VerbPart) return "The subject pronoun is missing: " + Pronoun + ".";
    if (HasPronoun) {
        const std::string Other = SubjectPronoun(Question.Slot, OtherGender(Question.Gender));
        // Pronouns such as yo and usted are the same for both genders; only one that differs, as
        // ella from él, can be the mistake.
        if (Other != Pronoun && Typed == Other + " " + VerbPart)
            return "The question asks for " + Pronoun + ".";
    }

    // Dropping the three characters of "no " turns an expected "yo no como" into "yo como".
    if (Question.Form == TForm::Negative && VerbPart.starts_with("no ") &&
        Typed == Prefix + VerbPart.substr(3))
        return "The question asks for the negative form.";
    // Matches the negated form with the pronoun or without it: for "yo como", both "yo no como"
    // and "no como".
    if (Question.Form == TForm::Affirmative &&
        (Typed == Prefix + "no " + VerbPart || Typed == "no " + VerbPart))
        return "The question asks for the affirmative form.";

    std::vector<std::string> Slots;
    for (const TSlot& Slot : SlotsInFillOrder()) {
        if (IsUnusedSlot(Slot) || SameSlot(Slot, Question.Slot)) continue;
        // Composed in the question's own form and gender, so "ellas comen" is not found when the
        // question is masculine.
        if (AnswerOf(Question.Verb, Slot, Question.Form, Question.Gender, Options.UseImpPron, ModelFile) ==
            Typed)
            Slots.push_back(SlotText(Slot, Question.Gender, Options.Display));
    }
    if (!Slots.empty()) {
        std::string Text = "That is the ";
        for (std::size_t I = 0; I < Slots.size(); ++I)
            Text.append(I ? " or " : "").append(Slots[I]);
        return Text + ".";
    }

    const TClassLetter* Class = Question.Verb.Class;
    if (Class && (Class->Group == TVerbGroup::Irregular || Class->Group == TVerbGroup::SemiIrregular)) {
        // AnswerOf strips the markup, so the form is composed once more here with its marks kept.
        const std::string Marked = ComposeForm(Question.Verb, Question.Slot, Question.Form, Question.Gender,
                                               Options.UseImpPron, ModelFile);
        const std::size_t MarkAt = Marked.find_first_of(IrregularityMarks);
        const std::string Regular = AnswerOf(RegularVersion(Question.Verb), Question.Slot, Question.Form,
                                             Question.Gender, Options.UseImpPron, RegularModelFile);
        // Without a mark the form in this slot does not count as irregular, and the sentence below
        // would not hold.
        if (MarkAt != std::string::npos && !Regular.empty() && Typed == Regular) {
            // The marks of a semi-irregular verb are not told apart, as in the table's legend;
            // otherwise the mark that comes first in the text is named.
            const std::string_view Mark =
                Class->Group == TVerbGroup::SemiIrregular ? "an irregular form" : MarkWords(Marked[MarkAt]);
            return "That is the regular form; here " + Question.Verb.Verb.Infinitive + " has " +
                   std::string(Mark) + ".";
        }
    }

    if (Question.Slot.Mood == TMood::Subjunctive && Question.Slot.Tense == TTense::Imperfect) {
        const std::string Se = SeFormOf(Expected);
        if (!Se.empty() && Typed == Se) return "That is the -se form; the exercise asks for the -ra form.";
    }
    return "";
}

} // namespace qlr
