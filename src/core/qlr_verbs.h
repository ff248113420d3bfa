#pragma once
// Verb records, the conjugation engine and form composition.

#include <array>
#include <string>

#include "ini_file.h"
#include "qlr_grammar.h"

struct TVerb {
    std::string Infinitive;
    std::string Note;
    char ClassLetter = '\0';
};
using TVerbs = std::array<TVerb, 100>;

extern const TVerb NoVerb; // empty texts, class letter '?'

// The model's stored form for a slot, before any derivation: for the
// imperative, the part of the form word (before the comma for the affirmative,
// after it for the negative). The empty text when the file lacks it.
std::string ModelForm(const TSlot& Slot, TForm Form, const TIniFile& ModelFile);

// The bare form of Verb in one slot, still in markup, with "no " in front for
// the negative form: one value of ModelFile with Verb's stem transferred in.
// "n/a" passes unchanged.
std::string DeriveForm(const TVerb& Verb, const TVerb& ModelVerb, const TSlot& Slot, TForm Form,
                       const TIniFile& ModelFile);

// The subject pronoun; in the imperative the third persons become usted/ustedes.
// Empty for a slot without a person.
std::string SubjectPronoun(const TSlot& Slot, TGender Gender);

// The complete form in markup: the pronoun and a blank in front of the bare
// form for the indicative, the subjunctive, and the imperative when
// UseImpPron is set. Empty for an infinitive that does not end in "er".
std::string ComposeForm(const TVerb& Verb, const TVerb& ModelVerb, const TSlot& Slot, TForm Form,
                        TGender Gender, bool UseImpPron, const TIniFile& ModelFile);
