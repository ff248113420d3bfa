#pragma once
// A verb's forms from its model's: the markup of a stored form, the
// derivation of the verb's bare form, the subject pronouns and the composed form.

#include <string>
#include <string_view>

#include "ini_file.h"
#include "qlr_grammar.h"
#include "qlr_verb.h"
#include "qlr_verbs_models.h"

namespace qlr {

// The stored form of a slot the verb lacks. It passes the derivation and the
// composition unchanged, and no question asks for it.
constexpr std::string_view NotAvailable = "n/a";

// The marks of irregularity a stored form may carry, at most one of each, in
// the order the table's colour rule weighs them: another stem, added
// consonants, an irregular ending or short form, a stem-vowel change. Besides
// them a form's markup holds "--" and "-" between its stem and its ending.
constexpr std::string_view IrregularityMarks = "$#*+";

// The model's stored form for a slot, before any derivation: for the
// imperative, the variant of the form (before the comma for the affirmative,
// after it for the negative). The empty text when the file lacks it.
std::string StoredForm(const TSlot& Slot, TForm Form, const TIniFile& ModelFile);

// The bare form of a verb that takes its model's forms as they stand: the
// stored form, with "no " in front for the negative; "n/a" unchanged.
std::string UnderivedForm(const TSlot& Slot, TForm Form, const TIniFile& ModelFile);

// The bare form of Verb in one slot, still in markup, with "no " in front for
// the negative form: one value of ModelFile (its model's) with Verb's stem
// transferred in. "n/a" passes unchanged.
std::string DeriveForm(const TResolvedVerb& Verb, const TSlot& Slot, TForm Form, const TIniFile& ModelFile);

// The subject pronoun; in the imperative the third persons become usted/ustedes.
// Empty for a slot without a person.
std::string SubjectPronoun(const TSlot& Slot, TGender Gender);

// The complete form in markup: the pronoun and a blank in front of the bare
// form for the indicative, the subjunctive, and the imperative when
// UseImpPron is set. Empty for an infinitive that does not end in "er".
std::string ComposeForm(const TResolvedVerb& Verb, const TSlot& Slot, TForm Form, TGender Gender,
                        bool UseImpPron, const TIniFile& ModelFile);

// The infinitive without its last two characters.
std::string StemOf(const std::string& Infinitive);
// Replaces the last Vowel of Stem by Diphthong, counting characters.
std::string ChangeStemVowel(const std::string& Stem, const std::string& Vowel, const std::string& Diphthong);

// The text every stored form of a family's model begins with where derived
// verbs replace it, in stressed or unstressed slots; empty for prefix families.
std::string RequiredStart(const TModelFamily& Family, bool Stressed);

} // namespace qlr
