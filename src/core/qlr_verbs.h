#pragma once
// Grammar vocabulary, verb records, the conjugation engine and form composition.
// Grammatical categories travel as the English words of these tables and are
// decided by exact comparison. C++ arrays are 0-based: entry i of a table
// that the grammar numbers from 1 is Table[i - 1].

#include <array>
#include <string>

#include "ini_file.h"

struct TVerb {
    std::string Infinitive;
    std::string Note;
    char ClassLetter = '\0';
};
using TVerbs = std::array<TVerb, 100>;

extern const TVerb NoVerb; // empty texts, class letter '?'

using TTenses = std::array<std::array<std::string, 5>, 5>;

extern const std::array<std::string, 5> Moods;
extern const std::array<int, 5> TenseCounts;
extern const TTenses Tenses; // [mood][tense]; cells past a mood's count are empty
extern const std::array<std::string, 2> Forms;
extern const std::array<std::string, 2> Numbers;
extern const std::array<std::string, 3> Persons;
extern const std::array<std::string, 2> Genders;
extern const std::array<std::array<std::string, 3>, 2> PronounsMasc; // [number][person]
extern const std::array<std::array<std::string, 3>, 2> PronounsFem;

// 1 for "singular", 2 for any other word.
int NumberIndex(const std::string& Number);
// The value of the first character of the person word ("3rd person" gives 3).
int PersonIndex(const std::string& Person);

// Section and key of a slot in a model form file.
std::string SlotSection(const std::string& Mood, const std::string& Tense);
std::string SlotKey(const std::string& Mood, const std::string& Number, const std::string& Person);

// The slots whose stem carries the stress, where e→ie and o→ue fall: the
// singular and the third person plural of the present tenses and the imperative.
bool IsStressedSlot(const std::string& Mood, const std::string& Tense, const std::string& Number,
                    const std::string& Person);

// The model's stored form for a slot, before any derivation: for the
// imperative, the part of the form word (before the comma for the affirmative,
// after it for the negative). The empty text when the file lacks it.
std::string ModelForm(const std::string& Mood, const std::string& Tense, const std::string& Form,
                      const std::string& Number, const std::string& Person, const TIniFile& ModelFile);

// The bare form of Verb in one slot, still in markup, with "no " in front for
// the negative form: one value of ModelFile with Verb's stem transferred in.
// "n/a" passes unchanged.
std::string DeriveForm(const TVerb& Verb, const TVerb& ModelVerb, const std::string& Mood,
                       const std::string& Tense, const std::string& Form, const std::string& Number,
                       const std::string& Person, const TIniFile& ModelFile);

// The subject pronoun; in the imperative the third persons become usted/ustedes.
std::string SubjectPronoun(const std::string& Gender, const std::string& Number, const std::string& Person,
                           const std::string& Mood);

// The complete form in markup: the pronoun and a blank in front of the bare
// form for the indicative, the subjunctive, and the imperative when
// UseImpPron is set. Empty for an infinitive that does not end in "er".
std::string ComposeForm(const TVerb& Verb, const TVerb& ModelVerb, const std::string& Mood,
                        const std::string& Tense, const std::string& Form, const std::string& Number,
                        const std::string& Person, const std::string& Gender, bool UseImpPron,
                        const TIniFile& ModelFile);
