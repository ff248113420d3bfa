#pragma once
// Drawing exercise questions and scoring them.

#include <cstdint>
#include <string>

#include "qlr_verbs.h"

void SeedRandom(std::uint32_t Seed);
int RandomInt(int n); // uniform in 0 .. n-1, the program's one generator

struct TExDisplayOptions {
    bool NoInd = true; // "Do not display \"indicative\""
    bool NoAff = true; // "Do not display \"affirmative\""
};

// "er_all", or the chosen words joined by "+"; empty when none is chosen.
std::string BuildVerbSelector(bool Regular, bool Irregular, bool SemiIrregular);

// Whether VerbSelector admits a verb of this class letter.
bool VerbAdmitted(const std::string& VerbSelector, char ClassLetter);
// Whether any of the NumVerbs listed verbs is admitted.
bool AnyVerbAdmitted(int NumVerbs, const TVerbs& Verbs, const std::string& VerbSelector);

// "3rd pers pl, fem" and the like; empty for a masculine participle.
std::string AbbreviateSlot(const std::string& Number, const std::string& Person, const std::string& Gender);

// Every "-", then the first of each irregularity mark, removed.
std::string StripMarkup(const std::string& Form);

// Draws a slot within the selection, phrases it and composes the expected
// answer (markup stripped) from the open ModelFile. At least one mood and one
// gender must be selected.
void MakeQuestion(const TVerb& Verb, const TVerb& ModelVerb, bool SelInd, bool SelSubj, bool SelImp,
                  bool SelPart, bool SelMasc, bool SelFem, bool SelAff, bool SelNeg, bool UseImpPron,
                  const TExDisplayOptions& Display, std::string& QuestionText, std::string& ExpectedAnswer);

// Draws an admitted verb, opens its model's file and makes a question for it.
// The caller checks AnyVerbAdmitted first; without an admitted verb this
// throws std::logic_error instead of drawing forever.
void PickExerciseVerb(int NumVerbs, const TVerbs& Verbs, const std::string& VerbSelector, bool SelInd,
                      bool SelSubj, bool SelImp, bool SelPart, bool SelMasc, bool SelFem, bool SelAff,
                      bool SelNeg, bool UseImpPron, const TExDisplayOptions& Display, TVerb& CurVerb,
                      std::string& QuestionText, std::string& ExpectedAnswer);

// correct / asked * 100, cut (not rounded) to two decimals.
double SuccessRate(int Asked, int Correct);
