// Every form of the shipped data against an independent morphological
// reference of Spanish (reference_analyser.h): each form that
// `quellar-data forms` gives, affirmative and negative, without pronoun and
// "no", must be read by the reference as that verb in that slot. The few
// forms where the reference is silent or wrong stand, each with its reason,
// in reference_exceptions.tsv beside this file.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/wait.h>

#include "data_tool_run.h"
#include "qlr_grammar.h"
#include "qlr_verb_list.h"
#include "reference_analyser.h"

namespace {

struct TFormRow {
    std::string Verb, Mood, Tense, Number, Person, Form, Answer;
    std::string Slot() const { return Mood + "\t" + Tense + "\t" + Number + "\t" + Person; }
    std::string Shown() const
    {
        const std::string Where = Mood == Tense || Mood == "participle" ? Tense : Mood + " " + Tense;
        return Verb + ", " + Where + (Number == "-" ? "" : ", " + Person + " " + Number) + " (" + Form + ")";
    }
};

std::vector<std::string> SplitOn(const std::string& Text, char Separator)
{
    std::vector<std::string> Parts{""};
    for (char C : Text) {
        if (C == Separator)
            Parts.emplace_back();
        else
            Parts.back() += C;
    }
    return Parts;
}

// The rows of `quellar-data forms ARGS` on the shipped data.
std::vector<TFormRow> FormRows(const std::string& Arguments)
{
    const TRun Run = RunTool("forms " + Arguments);
    EXPECT_EQ(Run.ExitCode, 0) << "forms " << Arguments << ": " << Run.Err;
    std::vector<TFormRow> Rows;
    std::istringstream Lines(Run.Out);
    for (std::string Line; std::getline(Lines, Line);) {
        const std::vector<std::string> C = SplitOn(Line, '\t');
        EXPECT_EQ(C.size(), 13u) << Line;
        if (C.size() == 13) Rows.push_back({C[0], C[3], C[4], C[5], C[6], C[7], C[10]});
    }
    return Rows;
}

// The subject pronoun the learner types in front (masculine), by person and number.
std::string Pronoun(const TFormRow& R)
{
    static const std::map<std::string, std::string> Pronouns{
        {"1st person singular", "yo"},     {"2nd person singular", "tú"},     {"3rd person singular", "él"},
        {"1st person plural", "nosotros"}, {"2nd person plural", "vosotros"}, {"3rd person plural", "ellos"}};
    return Pronouns.at(R.Person + " " + R.Number);
}

// The verb form alone: the answer without pronoun and "no"; empty, with Why
// set, when the answer is not made that way.
std::string BareForm(const TFormRow& R, std::string& Why)
{
    std::vector<std::string> Words = SplitOn(R.Answer, ' ');
    const bool WithPronoun = R.Mood == "indicative" || R.Mood == "subjunctive";
    if (WithPronoun) {
        if (Words.front() != Pronoun(R)) {
            Why = "the answer \"" + R.Answer + "\" does not begin with \"" + Pronoun(R) + "\"";
            return "";
        }
        Words.erase(Words.begin());
    }
    if (R.Form == "negative") {
        if (Words.empty() || Words.front() != "no") {
            Why = "the negative answer \"" + R.Answer + "\" has no \"no\" before the verb";
            return "";
        }
        Words.erase(Words.begin());
    }
    if (Words.size() != 1 || Words[0].empty()) {
        Why = "the answer \"" + R.Answer + "\" is not one verb form";
        return "";
    }
    return Words[0];
}

// The readings of the reference that fit the slot, without lemma and part of
// speech ("<ifi><p3><sg>"). The imperative of usted, ustedes and nosotros is
// the present subjunctive's form, and so is every negative imperative.
std::vector<std::string> SlotReadings(const TFormRow& R)
{
    static const std::map<std::string, std::string> Tenses{
        {"indicative present", "pri"},   {"indicative imperfect", "pii"},   {"indicative preterite", "ifi"},
        {"indicative future", "fti"},    {"indicative conditional", "cni"}, {"subjunctive present", "prs"},
        {"subjunctive imperfect", "pis"}};
    if (R.Mood == "infinitive") return {"<inf>"};
    if (R.Tense == "gerund") return {"<ger>"};
    if (R.Tense == "past participle") return {"<pp><m><sg>"};
    const std::string Person =
        "<p" + R.Person.substr(0, 1) + "><" + (R.Number == "singular" ? "sg" : "pl") + ">";
    if (R.Mood != "imperative") return {"<" + Tenses.at(R.Mood + " " + R.Tense) + ">" + Person};
    if (R.Form == "negative") return {"<prs>" + Person};
    if (R.Person == "2nd person") return {"<imp>" + Person};
    return {"<imp>" + Person, "<prs>" + Person};
}

// Whether Reading ("tener<vblex><ifi><p3><sg>") is Verb, as a verb, in one of Slot's readings.
bool Fits(const std::string& Reading, const std::string& Verb, const std::vector<std::string>& Slot)
{
    if (Reading.compare(0, Verb.size() + 3, Verb + "<vb") != 0) return false;
    const std::size_t Tags = Reading.find('>', Verb.size());
    if (Tags == std::string::npos) return false;
    for (const std::string& S : Slot)
        if (Reading.compare(Tags + 1, std::string::npos, S) == 0) return true;
    return false;
}

// The reviewed forms: "verb, mood, tense, number, person, form" -> reason.
struct TException {
    std::string Reason;
    int Line = 0;
    int Used = 0;
};

std::map<std::string, TException> LoadExceptions(const std::string& FileName)
{
    std::ifstream File(FileName);
    EXPECT_TRUE(File) << "cannot open " << FileName;
    std::map<std::string, TException> Result;
    int LineNo = 0;
    for (std::string Line; std::getline(File, Line);) {
        ++LineNo;
        if (Line.empty() || Line[0] == '#') continue;
        const std::vector<std::string> C = SplitOn(Line, '\t');
        if (C.size() != 7 || C[6].empty()) {
            ADD_FAILURE() << FileName << ":" << LineNo << ": not seven tab-separated fields with a reason";
            continue;
        }
        const std::string Key = C[0] + "\t" + C[1] + "\t" + C[2] + "\t" + C[3] + "\t" + C[4] + "\t" + C[5];
        if (!Result.emplace(Key, TException{C[6], LineNo}).second)
            ADD_FAILURE() << FileName << ":" << LineNo << ": given twice";
    }
    return Result;
}

const std::string ExceptionsFile = std::string(QUELLAR_FIXTURES_DIR) + "/../data/reference_exceptions.tsv";

TEST(ReferenceForms, EveryShippedFormIsConfirmedByTheReferenceOrReviewed)
{
    const std::string Missing = reference::Missing();
    ASSERT_EQ(Missing, "");

    std::vector<TFormRow> Rows = FormRows("");
    for (TFormRow& R : FormRows("--negative"))
        Rows.push_back(std::move(R));
    std::size_t Listed = 0;
    for (const qlr::TVerb& Verb : qlr::ParseVerbList(ReadAll(std::string(QUELLAR_DATA_DIR) + "/verbs.txt")))
        Listed += !Verb.Infinitive.empty();
    ASSERT_EQ(Rows.size(), 2u * Listed * qlr::SlotCount);

    // The verbs' own part of speech (vblex, vbser, vbhaver, vbmod), for the
    // reference's form of a slot.
    std::map<std::string, std::string> Lemmas;
    std::vector<TFormRow> Checked;
    std::vector<std::string> Words;
    for (const TFormRow& R : Rows) {
        Lemmas.emplace(R.Verb, "");
        if (R.Answer == "n/a") {
            // The imperative has no first person singular; every other slot has a form.
            EXPECT_TRUE(R.Mood == "imperative" && R.Person == "1st person" && R.Number == "singular")
                << R.Shown() << ": the program has no form";
            continue;
        }
        std::string Why;
        const std::string Bare = BareForm(R, Why);
        if (Bare.empty()) {
            ADD_FAILURE() << R.Shown() << ": " << Why;
            continue;
        }
        Checked.push_back(R);
        Words.push_back(Bare);
    }
    std::vector<std::string> Infinitives;
    for (const auto& [Verb, Unused] : Lemmas)
        Infinitives.push_back(Verb);
    const std::vector<std::vector<reference::TUnit>> InfinitiveUnits = reference::Analyse(Infinitives);
    for (std::size_t I = 0; I < Infinitives.size(); ++I) {
        std::string& Lemma = Lemmas[Infinitives[I]];
        for (const reference::TUnit& U : InfinitiveUnits[I])
            for (const std::string& Reading : U.Readings)
                if (Lemma.empty() && Fits(Reading, Infinitives[I], {"<inf>"}))
                    Lemma = Reading.substr(0, Reading.find('>', Infinitives[I].size()) + 1);
        if (Lemma.empty()) Lemma = Infinitives[I] + "<vblex>";
    }

    const std::vector<std::vector<reference::TUnit>> Units = reference::Analyse(Words);
    std::map<std::string, TException> Exceptions = LoadExceptions(ExceptionsFile);
    std::size_t Confirmed = 0;
    std::vector<std::size_t> Disagreed;
    for (std::size_t I = 0; I < Checked.size(); ++I) {
        const TFormRow& R = Checked[I];
        const std::vector<std::string> Slot = SlotReadings(R);
        bool Fit = false;
        if (Units[I].size() == 1)
            for (const std::string& Reading : Units[I][0].Readings)
                Fit = Fit || Fits(Reading, R.Verb, Slot);
        const auto Exception = Exceptions.find(R.Verb + "\t" + R.Slot() + "\t" + Words[I]);
        if (Exception != Exceptions.end()) {
            ++Exception->second.Used;
            EXPECT_FALSE(Fit) << ExceptionsFile << ":" << Exception->second.Line
                              << ": the reference confirms " << R.Shown() << " \"" << Words[I]
                              << "\"; the line is no longer needed";
        } else if (Fit) {
            ++Confirmed;
        } else {
            Disagreed.push_back(I);
        }
    }

    // The reference's own form of each slot where it disagrees.
    std::vector<std::string> Wanted;
    for (std::size_t I : Disagreed)
        Wanted.push_back(Lemmas[Checked[I].Verb] + SlotReadings(Checked[I]).front());
    const std::vector<std::string> Theirs = reference::Generate(Wanted);
    for (std::size_t D = 0; D < Disagreed.size(); ++D) {
        const std::size_t I = Disagreed[D];
        std::string Readings;
        for (const reference::TUnit& U : Units[I])
            for (const std::string& Reading : U.Readings)
                Readings += (Readings.empty() ? "" : ", ") + Reading;
        ADD_FAILURE() << Checked[I].Shown() << ": the program's form \"" << Words[I] << "\", the reference's "
                      << (Theirs[D].empty() ? "none" : "\"" + Theirs[D] + "\"") << " (it reads \"" << Words[I]
                      << "\" as " << (Readings.empty() ? "an unknown word" : Readings) << ")";
    }

    std::map<std::string, int> ByReason;
    std::size_t Reviewed = 0;
    for (const auto& [Key, E] : Exceptions) {
        EXPECT_GT(E.Used, 0) << ExceptionsFile << ":" << E.Line << ": no shipped form is "
                             << Key.substr(Key.rfind('\t') + 1)
                             << " in that slot; the line is no longer needed";
        ByReason[E.Reason] += E.Used;
        Reviewed += E.Used;
    }
    std::cout << Checked.size() << " forms checked: " << Confirmed << " confirmed by the reference, "
              << Reviewed << " reviewed, " << Disagreed.size() << " in disagreement\n";
    for (const auto& [Reason, Count] : ByReason)
        std::cout << "  " << Count << " reviewed: " << Reason << '\n';
    EXPECT_EQ(Confirmed + Reviewed + Disagreed.size(), Checked.size());
}

} // namespace
