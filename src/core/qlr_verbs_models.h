#pragma once
// The model verbs: every class letter and every model family, in one place.
// TVerbList::Resolve, the derivation, the cell colours, the exercise selection and
// the data check all read these tables; no other file names a model verb or
// says what a class letter means.

#include <span>
#include <string>
#include <string_view>

namespace qlr {

// What a class letter says about its verbs.
enum class TVerbGroup { Regular, RegularModel, Irregular, SemiIrregular };
enum class TModelRule { Fixed, Self, ByFamily };      // how the model verb is found
enum class TDerivation { None, StemReplace, Prefix }; // how a form is made from the model's
enum class TColourMarks { None, Irregular, SemiIrregular };

struct TClassLetter {
    char Letter;
    TVerbGroup Group;
    TModelRule Rule;
    const char* FixedModel; // for TModelRule::Fixed
    TDerivation Derivation;
    TColourMarks Marks;
};

// A verb whose own start replaces the family's stored start ("h" of hacer).
struct TNamedStart {
    const char* Infinitive;
    const char* Start;
};

struct TModelFamily {
    const char* Model;
    char OwnLetter;        // the class letter the model's own line must have
    char MemberLetter;     // the class whose verbs the family takes, by ending or stem vowel
    const char* Ending;    // the family takes the verbs ending so (empty: by stem vowel)
    const char* StemVowel; // the vowel that diphthongs in stressed slots, or empty
    const char* Diphthong;
    // Whether derived verbs put their stem in place of the model's; false for
    // families that put a prefix in front of the model's forms instead.
    bool StemIsReplaced;
    const char* StoredStart;        // replaced per named verb (hacer's "h"), or empty
    const TNamedStart* NamedStarts; // the named verbs and their own starts
    int NamedStartCount;
    const char* AccentFrom; // the tú imperative of a prefixed verb takes its accent
    const char* AccentTo;
};

// Null for a letter that names no class.
const TClassLetter* FindClassLetter(char Letter);
const TModelFamily* FindModelFamily(std::string_view Model);
// Every class letter, in the order of their table (qlr_verbs_models.cpp).
std::span<const TClassLetter> ClassLetters();
// Every family, in the order they are tried.
std::span<const TModelFamily> ModelFamilies();

// The family a verb of a family class belongs to by its ending or stem
// vowel; null for other classes and when none fits.
const TModelFamily* FamilyOfVerb(const TClassLetter& Class, const std::string& Infinitive);

// The name of the model verb of a verb of this class; empty when no model fits.
std::string ModelNameOf(const TClassLetter& Class, const std::string& Infinitive);

} // namespace qlr
