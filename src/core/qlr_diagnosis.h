#pragma once
// What a false answer is: the answer with only its blanks, capitals or
// accents wrong, without its pronoun, in the other gender or form, another
// slot's form, the regular form of an irregular verb, or the -se form. Found
// from the verb's own forms; where none of these fits, nothing is said.

#include <string>
#include <string_view>

#include "ini_file.h"
#include "qlr_derive.h"
#include "qlr_exercise.h"
#include "qlr_verb.h"

namespace qlr {

// Verb as the regular model conjugates it: its own stem in the regular
// model's forms. Its ModelVerb names the file that Diagnose's
// RegularModelFile must be.
TResolvedVerb RegularVersion(const TResolvedVerb& Verb);

// One sentence that says what Typed is, given that it was typed for Question
// under Options; ModelFile is the question's model form file and
// RegularModelFile that of RegularVersion(Question.Verb). Empty when Typed is
// empty, is the expected answer, or fits no rule: never a guess.
std::string Diagnose(const TQuestion& Question, std::string_view Typed, const TQuestionOptions& Options,
                     const TIniFile& ModelFile, const TIniFile& RegularModelFile);

} // namespace qlr
