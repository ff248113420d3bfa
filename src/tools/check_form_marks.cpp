// quellar-data check: the irregularity mark and the place of "--" in each
// stored form, against the form itself and the regular form of its slot.

#include "check_form_marks.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "form_exceptions_text.h"
#include "qlr_derive.h"
#include "qlr_model_file.h"
#include "qlr_verbs_models.h"

namespace qlr {

namespace {

// The -er endings, written once here and not read from vender.ini, so that a
// fault in the regular model shows against them.
struct TEndingRow {
    // Section and Key are compared with SectionName and KeyName of a slot, so they must be spelled
    // just as those functions spell them.
    const char* Section;
    const char* Key;
    const char* Affirmative;
    const char* Negative; // the imperative's negative variant where it differs
};
// The search in RegularEnding takes the first row whose section and key match, so a slot has one
// row here. The endings are UTF-8, where an accented vowel takes two bytes; IrregularEndings cuts
// them by bytes and relies on how they begin.
const TEndingRow Endings[] = {
    {"infinitive", "P00", "er", nullptr},
    {"gerund", "P00", "iendo", nullptr},
    {"past_participle", "P00", "ido", nullptr},
    {"imperative", "P12", "e", "as"},
    {"imperative", "P13", "a", nullptr},
    {"imperative", "P21", "amos", nullptr},
    {"imperative", "P22", "ed", "áis"},
    {"imperative", "P23", "an", nullptr},
    {"indicative_present", "P11", "o", nullptr},
    {"indicative_present", "P12", "es", nullptr},
    {"indicative_present", "P13", "e", nullptr},
    {"indicative_present", "P21", "emos", nullptr},
    {"indicative_present", "P22", "éis", nullptr},
    {"indicative_present", "P23", "en", nullptr},
    {"indicative_imperfect", "P11", "ía", nullptr},
    {"indicative_imperfect", "P12", "ías", nullptr},
    {"indicative_imperfect", "P13", "ía", nullptr},
    {"indicative_imperfect", "P21", "íamos", nullptr},
    {"indicative_imperfect", "P22", "íais", nullptr},
    {"indicative_imperfect", "P23", "ían", nullptr},
    {"indicative_preterite", "P11", "í", nullptr},
    {"indicative_preterite", "P12", "iste", nullptr},
    {"indicative_preterite", "P13", "ió", nullptr},
    {"indicative_preterite", "P21", "imos", nullptr},
    {"indicative_preterite", "P22", "isteis", nullptr},
    {"indicative_preterite", "P23", "ieron", nullptr},
    {"indicative_future", "P11", "eré", nullptr},
    {"indicative_future", "P12", "erás", nullptr},
    {"indicative_future", "P13", "erá", nullptr},
    {"indicative_future", "P21", "eremos", nullptr},
    {"indicative_future", "P22", "eréis", nullptr},
    {"indicative_future", "P23", "erán", nullptr},
    {"indicative_conditional", "P11", "ería", nullptr},
    {"indicative_conditional", "P12", "erías", nullptr},
    {"indicative_conditional", "P13", "ería", nullptr},
    {"indicative_conditional", "P21", "eríamos", nullptr},
    {"indicative_conditional", "P22", "eríais", nullptr},
    {"indicative_conditional", "P23", "erían", nullptr},
    {"subjunctive_present", "P11", "a", nullptr},
    {"subjunctive_present", "P12", "as", nullptr},
    {"subjunctive_present", "P13", "a", nullptr},
    {"subjunctive_present", "P21", "amos", nullptr},
    {"subjunctive_present", "P22", "áis", nullptr},
    {"subjunctive_present", "P23", "an", nullptr},
    {"subjunctive_imperfect", "P11", "iera", nullptr},
    {"subjunctive_imperfect", "P12", "ieras", nullptr},
    {"subjunctive_imperfect", "P13", "iera", nullptr},
    {"subjunctive_imperfect", "P21", "iéramos", nullptr},
    {"subjunctive_imperfect", "P22", "ierais", nullptr},
    {"subjunctive_imperfect", "P23", "ieran", nullptr},
};

// Negative matters only where the row has a second ending: imperative P22 gives "áis" for the
// negative and "ed" otherwise, while P13 gives "a" for both.
std::string RegularEnding(const TSlot& S, TForm Form)
{
    const std::string Section(SectionName(S)), Key(KeyName(S));
    for (const TEndingRow& R : Endings)
        if (Section == R.Section && Key == R.Key)
            return Form == TForm::Negative && R.Negative ? R.Negative : R.Affirmative;
    // A slot without a row, such as the first person singular of the imperative, has an empty
    // regular ending.
    return "";
}

// The accented vowels are compared as whole strings because each is two bytes long. "y" and "ü" do
// not count as vowels here, and an empty string gives false.
bool EndsInVowel(const std::string& S)
{
    static const std::array<std::string, 10> Vowels{"a", "e", "i", "o", "u", "á", "é", "í", "ó", "ú"};
    for (const std::string& V : Vowels)
        if (utf8::EndsWith(S, V)) return true;
    return false;
}

// The endings Spanish gives this slot after an irregular stem, besides the
// regular one: the future and conditional after a stem of their own (tendr-é),
// the strong preterite (tuv-e, tuv-o; traj-eron, traj-era after "j"), í and y
// after a vowel (ca-ído, ca-yó) and the strong participle (hech-o).
std::vector<std::string> IrregularEndings(const TSlot& S, const std::string& Regular, const std::string& Stem)
{
    // The regular ending itself is not put in the list, since the caller looks here only after the
    // stored ending has turned out to differ from it.
    std::vector<std::string> E;
    // Drops the "er" of the infinitive: "eré" leaves "é", "ería" leaves "ía". Each future and
    // conditional row has to start with these two bytes, and substr would throw on an ending
    // shorter than that.
    if (S.Tense == TTense::Future || S.Tense == TTense::Conditional) E.push_back(Regular.substr(2));
    if (S.Mood == TMood::Indicative && S.Tense == TTense::Preterite) {
        if (Regular == "í") E.push_back("e");
        if (Regular == "ió") E.push_back("o");
    }
    const bool AfterJ = utf8::EndsWith(Stem, "j");
    // After "j" the "i" is lost: "ieron" becomes "eron" and "iera" becomes "era". The present
    // subjunctive is not touched, as its endings start with "a" or "á".
    if (AfterJ && Regular.starts_with("ie") &&
        ((S.Mood == TMood::Indicative && S.Tense == TTense::Preterite) || S.Mood == TMood::Subjunctive))
        E.push_back(Regular.substr(1));
    // The accented "é" has other bytes than "e", so "iéramos" does not pass the test for "ie"
    // above and needs its own to give "éramos".
    if (AfterJ && Regular.starts_with("ié")) E.push_back(Regular.substr(1));
    // Only a plain "i" counts here, because "í" starts with another byte. The size test leaves out
    // an ending that is "i" alone.
    if (EndsInVowel(Stem) && Regular.starts_with("i") && Regular.size() > 1) {
        const std::string Rest = Regular.substr(1);
        // An "i" before a vowel turns into "y", before a consonant into "í": "ió" leaves "ó" and
        // gives "yó", "ido" leaves "do" and gives "ído". CharBytes takes the first character
        // whole, since one byte of "ó" would match no vowel.
        E.push_back((EndsInVowel(Rest.substr(0, utf8::CharBytes(Rest, 0))) ? "y" : "í") + Rest);
    }
    if (S.Tense == TTense::PastParticiple) E.push_back("o");
    return E;
}

// The mark a marked form of an irregular verb must carry, by its stem.
char ExpectedMark(const std::string& Marked, const std::string& Stem, const std::string& RegularStem)
{
    // Each "--" accounts for two of the dashes counted, so what remains are the single ones:
    // "cono-zc--o" has three dashes, less two, which leaves one and asks for "#". This test comes
    // first, so added consonants decide the mark whatever the stem looks like.
    if (CountOf(Marked, "-") - 2 * CountOf(Marked, "--") > 0) return '#';
    for (const auto& [Vowel, Diphthong] : {std::pair{"e", "ie"}, std::pair{"o", "ue"}}) {
        const std::string Changed = ChangeStemVowel(RegularStem, Vowel, Diphthong);
        // Without the first condition a stem that has no such vowel, and so comes back unchanged,
        // would match itself and get "+" in place of "*".
        if (Changed != RegularStem && Stem == Changed) return '+';
    }
    // Every string starts with the empty one, so an empty stem is kept out here and falls to "$".
    // A stem like "tuv" beside "ten" is no start of it and gets "$" too.
    if (!Stem.empty() && RegularStem.starts_with(Stem)) return '*';
    return '$';
}

// The dashes stay in the result, because ExpectedMark still has to count them.
std::string WithoutMarks(std::string S)
{
    std::erase_if(S, [](char C) { return IrregularityMarks.find(C) != std::string_view::npos; });
    return S;
}

std::string Mark(char C)
{
    return Quoted(std::string(1, C));
}

} // namespace

TFormExceptions::TFormExceptions()
{
    std::istringstream In(FormExceptionsText);
    int Line = 0;
    for (std::string Text; std::getline(In, Text);) {
        // Comment lines and empty lines are counted as well, so Line is the place in the text. It
        // also identifies the entry when FUsed is asked about it.
        ++Line;
        if (Text.empty() || Text[0] == '#') continue;
        // Starting with one empty field gives F.back() something to refer to from the first
        // character on. Two tabs in a row make an empty field and do not shift the ones after it.
        std::vector<std::string> F{""};
        for (char C : Text)
            if (C == '\t')
                F.emplace_back();
            else
                F.back().push_back(C);
        // The text is part of the program and not of the user's data, so a bad line is a
        // logic_error. Only the reason is required to be filled in.
        if (F.size() != 5 || F[4].empty())
            throw std::logic_error("form exceptions, line " + std::to_string(Line) +
                                   ": model, section, key, form and reason, apart by tabs");
        FEntries.push_back({F[0], F[1], F[2], F[3], F[4], Line});
    }
}

// The first entry that fits wins, and "*" stands for any key or any form but not for a model or
// section. CheckFormMarks marks only the entry returned here, so a narrow entry placed after a
// wider one that covers it would be reported as unused.
const TFormException* TFormExceptions::Find(const std::string& Model, const std::string& Section,
                                            const std::string& Key, const std::string& Form) const
{
    for (const TFormException& E : FEntries)
        if (E.Model == Model && E.Section == Section && (E.Key == "*" || E.Key == Key) &&
            (E.Form == "*" || E.Form == Form))
            return &E;
    return nullptr;
}

// Cuts the stored form at "--", compares the parts with the regular stem and ending, then judges
// the mark first and the place of "--" second. For tener, "tuv--e" in the first person preterite
// gives "tuve" against "tení": without a mark it is reported, with "$" it passes, as "e" is among
// the irregular endings.
std::vector<TFormProblem> FormMarkProblems(const std::string& Model, char ClassLetter, const TSlot& S,
                                           TForm Form, const std::string& Stored)
{
    std::vector<TFormProblem> Problems;
    const TClassLetter* Class = FindClassLetter(ClassLetter);
    const std::size_t Split = Stored.find("--");
    if (!Class || Stored == NotAvailable || Split == std::string::npos ||
        Stored.find("---") != std::string::npos)
        return Problems; // the markup check has said what is wrong
    const std::string Regular = RegularEnding(S, Form);
    const std::string RegularStem = StemOf(Model);
    std::string Stem = WithoutMarks(Stored.substr(0, Split));
    // Single dashes go, so that "cono-zc" is compared as "conozc". The ending keeps its dashes,
    // and one left in it makes it differ from the slot's endings.
    std::erase(Stem, '-');
    const std::string Ending = WithoutMarks(Stored.substr(Split + 2));
    const std::string Bare = Stem + Ending;
    // Compares whole words, wherever "--" stands: "vende--mos" is regular too, and its misplaced
    // "--" is left to the check of the place below.
    const bool IsRegular = Bare == RegularStem + Regular;
    const std::size_t Marks = Stored.find_first_of(IrregularityMarks);
    const bool Marked = Marks != std::string::npos;
    const bool SemiIrregular = Class->Marks == TColourMarks::SemiIrregular;
    const bool Irregular = Class->Marks == TColourMarks::Irregular;

    if (!SemiIrregular && !Irregular) {
        if (Marked)
            Problems.push_back({Quoted(Stored) + ": a form of a regular verb carries no mark", false});
    } else if (Marked && IsRegular) {
        Problems.push_back({Quoted(Stored) + " is the regular form " + Quoted(Bare) +
                                " but carries the mark " + Mark(Stored[Marks]),
                            false});
    } else if (!Marked && !IsRegular) {
        Problems.push_back({Quoted(Stored) + " differs from the regular " + Quoted(RegularStem + Regular) +
                                " but carries no mark",
                            false});
    } else if (Marked && Irregular) {
        // A marked form that equals the regular one has been dealt with above, so this form
        // differs from it. Semi-irregular classes do not come here: which mark they carry is not
        // checked. The form is passed with its dashes because Stem has already lost them.
        const char Expected = ExpectedMark(WithoutMarks(Stored), Stem, RegularStem);
        // The second condition demands exactly one mark: "tuv--e$$" has eight bytes and six
        // without its marks, and six plus one is not eight.
        if (Stored.find(Expected) == std::string::npos || WithoutMarks(Stored).size() + 1 != Stored.size()) {
            const char* Why = Expected == '#'   ? "adds consonants to the root (a single \"-\")"
                              : Expected == '+' ? "turns the stem's last e or o into ie or ue"
                              : Expected == '*' ? "keeps the infinitive's stem or a start of it"
                                                : "has another stem";
            Problems.push_back({Quoted(Stored) + " " + Why + ": its mark is " + Mark(Expected), true});
        }
    }
    if (!Marked || !(SemiIrregular || Irregular)) {
        if (Stem != RegularStem || Ending != Regular) {
            // Only a word that is regular as a whole has a known place for "--": "vende--mos" is
            // answered with "vend--emos".
            if (Bare == RegularStem + Regular)
                Problems.push_back({Quoted(Stored) + ": the slot's ending is " + Quoted(Regular) +
                                        ", so \"--\" goes before it: " + Quoted(RegularStem + "--" + Regular),
                                    false});
        }
        if (CountOf(Stored, "-") - 2 * CountOf(Stored, "--") > 0 && IsRegular)
            Problems.push_back(
                {Quoted(Stored) + ": a single \"-\" marks added consonants in a regular form", false});
    } else if (Ending != Regular) {
        // Reached by marked forms of irregular and semi-irregular verbs. Stem has no dashes left,
        // so the tests for a final "j" or vowel see its real last letter.
        const std::vector<std::string> Others = IrregularEndings(S, Regular, Stem);
        if (std::find(Others.begin(), Others.end(), Ending) == Others.end())
            Problems.push_back({Quoted(Stored) + ": " + Quoted(Ending) +
                                    " after \"--\" is no ending of the slot (" + Quoted(Regular) +
                                    " and the irregular endings of its kind)",
                                true});
    }
    return Problems;
}

void TFormExceptions::ReportUnused(TProblems& P) const
{
    // Has to run after the model files are checked, since an entry counts as needed only once
    // CheckFormMarks has used it. Entries of models not in FChecked are passed over, as nothing is
    // known about them.
    for (const TFormException& E : FEntries)
        if (FChecked.count(E.Model) && !FUsed.count(E.Line))
            P.Add("verbs/" + E.Model + ".ini", 0,
                  "the form exception [" + E.Section + "] " + E.Key + " " + Quoted(E.Form) +
                      " is no longer needed: the file does not hold the form, or the rules pass it");
}

void CheckFormMarks(const std::string& File, int Line, const std::string& Model, char ClassLetter,
                    const TSlot& S, TForm Form, const std::string& Stored, TFormExceptions& Exceptions,
                    TProblems& P)
{
    const std::string Section(SectionName(S)), Key(KeyName(S));
    // The entry is looked up by the form as stored, marks and dashes included, so a change to
    // either in the model file makes an entry with a literal form stop matching.
    const TFormException* Exception = Exceptions.Find(Model, Section, Key, Stored);
    for (const TFormProblem& Problem : FormMarkProblems(Model, ClassLetter, S, Form, Stored)) {
        // A reviewed form lifts the rules of its mark's kind and its ending,
        // never the rule that a form differing from the regular one is marked.
        if (Exception && Problem.Reviewable) {
            // Marked here and not when found: an entry whose form breaks no reviewable rule stays
            // unused, and ReportUnused then names it.
            Exceptions.MarkUsed(*Exception);
            continue;
        }
        P.Add(File, Line, "[" + Section + "] " + Key + ": " + Problem.Message);
    }
}

} // namespace qlr
