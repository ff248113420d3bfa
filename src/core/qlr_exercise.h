#pragma once
// Drawing exercise questions: the verb within the chosen classes, the slot
// within the chosen moods, forms and genders, the question text and its answer.

#include <cstdint>
#include <random>
#include <string>

#include "qlr_model_file.h"
#include "qlr_verb.h"
#include "qlr_verb_list.h"

namespace qlr {

// The exercise's pseudo-random generator; each session owns one.
class TRandom {
public:
    void SeedRandom(std::uint32_t Seed) { FEngine.seed(Seed); }
    int RandomInt(int n); // uniform in 0 .. n-1

private:
    std::mt19937 FEngine{5489u};
};

struct TExDisplayOptions {
    bool NoInd = true; // "Do not display \"indicative\""
    bool NoAff = true; // "Do not display \"affirmative\""
};

// The learner's choice for the exercise, as the selection dialog returns it;
// the defaults are the dialog's.
struct TExerciseSelection {
    bool Regular = true, Irregular = true, SemiIrregular = true;
    bool SelInd = true, SelSubj = true, SelImp = false, SelPart = false;
    bool SelAff = true, SelNeg = false;
    bool SelMasc = true, SelFem = false;

    std::string VerbSelector() const; // BuildVerbSelector of the three classes
};

struct TQuestionOptions {
    bool UseImpPron = false;
    TExDisplayOptions Display;
};

struct TQuestion {
    TResolvedVerb Verb;
    std::string QuestionText, ExpectedAnswer; // the answer without markup, or "n/a"
    TModelFileState ModelFileState = TModelFileState::NoneOpen;
};

// "er_all", or the chosen words joined by "+"; empty when none is chosen.
std::string BuildVerbSelector(bool Regular, bool Irregular, bool SemiIrregular);

// Whether the selection's verb classes admit a verb of this class: all three
// classes admit every verb, the class letter "T" and unknown letters only then.
bool VerbAdmitted(const TExerciseSelection& Selection, const TClassLetter* Class);

// Every "-", then the first of each irregularity mark, removed.
std::string StripMarkup(const std::string& Form);

// Draws a slot within the selection, phrases it and composes the expected
// answer (markup stripped) from ModelFile, which must be its model verb's. A
// slot that ModelFile lacks gives "n/a". At least one mood and one gender must
// be selected, else this throws std::logic_error.
TQuestion MakeQuestion(const TResolvedVerb& Verb, const TExerciseSelection& Selection,
                       const TQuestionOptions& Options, const TIniFile& ModelFile, TRandom& Random);

// Draws an admitted verb, opens its model's file in Cache and makes a question
// for it. Without an admitted verb this throws std::logic_error instead of
// drawing forever.
TQuestion PickExerciseVerb(const TVerbList& Verbs, const TExerciseSelection& Selection,
                           const TQuestionOptions& Options, TModelFileCache& Cache, TRandom& Random);

} // namespace qlr
