// Every English meaning of verbs.txt against an independent dictionary:
// Apertium's English-Spanish pair (Debian: apertium-eng-spa), read through
// lt-proc's bilingual mode. Each meaning ("to owe, must" is two) must be a
// translation of its verb one way or the other: the verb's English, or a
// meaning whose Spanish holds the verb. The few the dictionary lacks stand,
// each with its reason, in meaning_exceptions.tsv beside this file.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "qlr_verb_list.h"
#include "reference_analyser.h"

namespace {

const std::string Pair = "/usr/share/apertium/apertium-eng-spa/";
const std::string SpanishToEnglish = Pair + "spa-eng.autobil.bin";
const std::string EnglishToSpanish = Pair + "eng-spa.autobil.bin";
const std::string ExceptionsFile = std::string(QUELLAR_FIXTURES_DIR) + "/../data/meaning_exceptions.tsv";

// The parts of speech a verb has in the dictionary, on either side.
const char* const SpanishTags[] = {"vblex", "vbser", "vbhaver", "vbmod"};
const char* const EnglishTags[] = {"vblex", "vbser", "vbhaver", "vbmod", "vaux"};

struct TMeaning {
    std::string Verb, Meaning;
    bool operator<(const TMeaning& O) const { return std::tie(Verb, Meaning) < std::tie(O.Verb, O.Meaning); }
};

std::string Trimmed(std::string S)
{
    while (!S.empty() && S.back() == ' ')
        S.pop_back();
    while (!S.empty() && S.front() == ' ')
        S.erase(0, 1);
    return S;
}

// "to succeed (follow), to happen" -> "succeed", "happen".
std::vector<std::string> MeaningParts(const std::string& Note)
{
    std::vector<std::string> Parts;
    std::string Rest = Note;
    for (std::size_t Open; (Open = Rest.find('(')) != std::string::npos;) {
        const std::size_t Close = Rest.find(')', Open);
        Rest.erase(Open, Close == std::string::npos ? std::string::npos : Close - Open + 1);
    }
    std::string Part;
    for (char C : Rest + ",") {
        if (C != ',') {
            Part += C;
            continue;
        }
        Part = Trimmed(Part);
        if (Part.rfind("to ", 0) == 0) Part = Part.substr(3);
        if (!Part.empty()) Parts.push_back(Part);
        Part.clear();
    }
    return Parts;
}

// A lemma of the dictionary's stream without its tags and multi-word marks:
// "go# back<vblex>" and "go<vblex># back" are "go back".
std::string BareLemma(const std::string& Reading)
{
    std::string Out;
    bool InTag = false;
    for (char C : Reading) {
        if (C == '<') InTag = true;
        if (!InTag && C != '#') Out += C;
        if (C == '>') InTag = false;
    }
    return Trimmed(Out);
}

// A lemma as the dictionary's input: "be born" with the tag T is "be# born<T>".
std::string Unit(const std::string& Lemma, const std::string& Tag)
{
    const std::size_t Blank = Lemma.find(' ');
    const std::string Written =
        Blank == std::string::npos ? Lemma : Lemma.substr(0, Blank) + "#" + Lemma.substr(Blank);
    return "^" + reference::Escape(Written) + "<" + Tag + ">$";
}

// The translations of each lemma, through Transducer, under every tag given.
template <std::size_t N>
std::vector<std::set<std::string>> Translate(const std::vector<std::string>& Lemmas,
                                             const std::string& Transducer, const char* const (&Tags)[N])
{
    std::vector<std::string> Sections;
    for (const std::string& L : Lemmas) {
        std::string S;
        for (const char* Tag : Tags)
            S += Unit(L, Tag) + " ";
        Sections.push_back(S);
    }
    std::vector<std::set<std::string>> Result;
    for (const std::string& Out : reference::RunLtProc("-b", Transducer, Sections)) {
        std::set<std::string> Words;
        for (const reference::TUnit& U : reference::ParseUnits(Out))
            for (const std::string& R : U.Readings)
                if (!R.empty() && R[0] != '@') Words.insert(BareLemma(R));
        Result.push_back(std::move(Words));
    }
    return Result;
}

// The ways the dictionary may spell a meaning: as written; with British -ise
// for -ize, as the dictionary writes it; and a phrasal verb's verb alone
// ("put in": put, "attend to": attend), its particle being no verb.
std::vector<std::string> Spellings(const std::string& Meaning)
{
    std::vector<std::string> S{Meaning};
    if (Meaning.size() > 3 && Meaning.compare(Meaning.size() - 3, 3, "ize") == 0)
        S.push_back(Meaning.substr(0, Meaning.size() - 3) + "ise");
    static const std::set<std::string> Particles{"in", "on", "up", "out", "back", "to", "off", "away"};
    const std::size_t Blank = Meaning.find(' ');
    if (Blank != std::string::npos && Particles.count(Meaning.substr(Blank + 1)))
        S.push_back(Meaning.substr(0, Blank));
    return S;
}

// The meanings of Meanings that the dictionary does not confirm.
std::vector<TMeaning> Unconfirmed(const std::vector<TMeaning>& Meanings)
{
    std::vector<std::string> Verbs, English;
    std::vector<std::size_t> Of; // the meaning each spelling in English belongs to
    for (std::size_t I = 0; I < Meanings.size(); ++I) {
        Verbs.push_back(Meanings[I].Verb);
        for (const std::string& S : Spellings(Meanings[I].Meaning)) {
            English.push_back(S);
            Of.push_back(I);
        }
    }
    const std::vector<std::set<std::string>> VerbsEnglish = Translate(Verbs, SpanishToEnglish, SpanishTags);
    const std::vector<std::set<std::string>> SpellingsSpanish =
        Translate(English, EnglishToSpanish, EnglishTags);
    std::vector<bool> Confirmed(Meanings.size(), false);
    for (std::size_t J = 0; J < English.size(); ++J) {
        const std::size_t I = Of[J];
        if (VerbsEnglish[I].count(English[J]) || SpellingsSpanish[J].count(Meanings[I].Verb))
            Confirmed[I] = true;
    }
    std::vector<TMeaning> Missing;
    for (std::size_t I = 0; I < Meanings.size(); ++I)
        if (!Confirmed[I]) Missing.push_back(Meanings[I]);
    return Missing;
}

struct TException {
    int Line;
    int Used = 0;
};

// verb TAB meaning TAB reason; "#" lines are comments.
std::map<TMeaning, TException> LoadExceptions()
{
    std::map<TMeaning, TException> Exceptions;
    std::ifstream In(ExceptionsFile);
    EXPECT_TRUE(In) << ExceptionsFile;
    int Number = 0;
    for (std::string Line; std::getline(In, Line);) {
        ++Number;
        if (Line.empty() || Line[0] == '#') continue;
        const std::size_t A = Line.find('\t'), B = Line.find('\t', A + 1);
        const bool Whole = A != std::string::npos && B != std::string::npos && B + 1 < Line.size();
        EXPECT_TRUE(Whole) << ExceptionsFile << ":" << Number << ": verb, meaning and reason, apart by tabs";
        if (Whole) Exceptions[{Line.substr(0, A), Line.substr(A + 1, B - A - 1)}] = {Number};
    }
    return Exceptions;
}

TEST(ReferenceMeanings, TheDictionaryIsInstalled)
{
    for (const std::string& File : {std::string("/usr/bin/lt-proc"), SpanishToEnglish, EnglishToSpanish})
        ASSERT_TRUE(std::filesystem::exists(File))
            << File
            << " is missing: install the Debian packages lttoolbox and apertium-eng-spa (./test.sh does)";
}

TEST(ReferenceMeanings, MeaningsSplitIntoTheWordsLookedUp)
{
    EXPECT_EQ(MeaningParts("to owe, must"), (std::vector<std::string>{"owe", "must"}));
    EXPECT_EQ(MeaningParts("to happen, to succeed (follow)"),
              (std::vector<std::string>{"happen", "succeed"}));
    EXPECT_EQ(MeaningParts("to be able to, can"), (std::vector<std::string>{"be able to", "can"}));
    EXPECT_EQ(MeaningParts(""), std::vector<std::string>{});
}

// The test below can fail: a wrong meaning of a common verb is caught, a
// right one of the same verbs passes.
TEST(ReferenceMeanings, AWrongMeaningIsNotConfirmed)
{
    const std::vector<TMeaning> Wrong{{"comer", "drink"}, {"saber", "eat"}, {"comer", "know"}};
    EXPECT_EQ(Unconfirmed(Wrong).size(), Wrong.size());
    const std::vector<TMeaning> Right{
        {"comer", "eat"}, {"saber", "know"}, {"nacer", "be born"}, {"ser", "be"}};
    EXPECT_TRUE(Unconfirmed(Right).empty());
}

TEST(ReferenceMeanings, EveryListedMeaningIsATranslationOfItsVerbOrReviewed)
{
    std::ifstream List(std::string(QUELLAR_DATA_DIR) + "/verbs.txt", std::ios::binary);
    const qlr::TVerbList Verbs =
        qlr::ParseVerbList({std::istreambuf_iterator<char>(List), std::istreambuf_iterator<char>()});
    std::vector<TMeaning> Meanings;
    for (const qlr::TVerb& Verb : Verbs) {
        const std::vector<std::string> Parts = MeaningParts(Verb.Note);
        EXPECT_FALSE(Parts.empty()) << Verb.Infinitive << " has no meaning";
        for (const std::string& P : Parts)
            Meanings.push_back({Verb.Infinitive, P});
    }
    ASSERT_GE(Meanings.size(), 100u);
    std::map<TMeaning, TException> Exceptions = LoadExceptions();
    const std::vector<TMeaning> Missing = Unconfirmed(Meanings);
    for (const TMeaning& M : Missing) {
        const auto E = Exceptions.find(M);
        if (E != Exceptions.end())
            ++E->second.Used;
        else
            ADD_FAILURE() << M.Verb << ": the dictionary does not give \"" << M.Meaning
                          << "\" as its meaning";
    }
    for (const auto& [M, E] : Exceptions)
        EXPECT_GT(E.Used, 0)
            << ExceptionsFile << ":" << E.Line << ": " << M.Verb << " \"" << M.Meaning
            << "\" is confirmed by the dictionary or not listed; the line is no longer needed";
}

} // namespace
