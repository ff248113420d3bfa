/*
 * Maps a class letter to its rule, and an infinitive to the model verb whose forms it borrows,
 * through two constant tables. ModelNameOf follows the class's rule; for ByFamily it asks
 * FamilyOfVerb, which tries endings first and stem vowels second. The single lookups return
 * pointers into the tables, valid for the whole run, or null when nothing matches.
 */
#include "qlr_verbs_models.h"

#include <array>

#include "utf8.h"

namespace qlr {

namespace {

using enum TVerbGroup;
using enum TModelRule;
using enum TDerivation;

// The letter's case matters: "i" and "s" verbs borrow from a family, while "I" and "S" verbs are
// their own model and need no derivation.
const std::array<TClassLetter, 6> ClassLetterTable{{
    {'R', Regular, Fixed, "vender", StemReplace, TColourMarks::None},
    {'T', RegularModel, Fixed, "vender", None, TColourMarks::None},
    {'I', Irregular, Self, "", None, TColourMarks::Irregular},
    {'i', Irregular, ByFamily, "", Prefix, TColourMarks::Irregular},
    {'S', SemiIrregular, Self, "", None, TColourMarks::SemiIrregular},
    {'s', SemiIrregular, ByFamily, "", StemReplace, TColourMarks::SemiIrregular},
}};

// hacer's row below carries the length of this array, 2, so a new entry needs that number raised
// too.
const TNamedStart HacerStarts[] = {{"deshacer", "desh"}, {"satisfacer", "satisf"}};

// In the order the families are tried for their member class.
const std::array<TModelFamily, 9> Families{{
    {"vender", 'T', 'R', "", "", "", true, "", nullptr, 0, "", ""},
    {"hacer", 'I', 'i', "cer", "", "", false, "h", HacerStarts, 2, "", ""},
    {"tener", 'I', 'i', "tener", "", "", false, "", nullptr, 0, "ten", "tén"},
    {"poner", 'I', 'i', "poner", "", "", false, "", nullptr, 0, "pon", "pón"},
    {"traer", 'I', 'i', "traer", "", "", false, "", nullptr, 0, "", ""},
    {"caer", 'I', 'i', "caer", "", "", false, "", nullptr, 0, "", ""},
    {"leer", 'S', 's', "eer", "", "", true, "", nullptr, 0, "", ""},
    {"perder", 'S', 's', "", "e", "ie", true, "", nullptr, 0, "", ""},
    {"mover", 'S', 's', "", "o", "ue", true, "", nullptr, 0, "", ""},
}};

// The stem-vowel family of Verb: the last "e" or "o" of the characters at
// positions L - 2 down to 1 (L the length in characters) decides.
const TModelFamily* FamilyByStemVowel(const std::string& Inf, char MemberLetter)
{
    // The last two characters are the "er", so the search starts at the stem's end: in "resolver"
    // it meets "o" at position 4 and picks "mover" before reaching the "e" at position 2.
    for (int P = utf8::Length(Inf) - 2; P >= 1; --P) {
        const std::string C = utf8::Copy(Inf, P, 1);
        for (const TModelFamily& F : Families)
            if (F.MemberLetter == MemberLetter && *F.StemVowel && C == F.StemVowel) return &F;
    }
    return nullptr;
}

} // namespace

const TClassLetter* FindClassLetter(char Letter)
{
    for (const TClassLetter& C : ClassLetterTable)
        if (C.Letter == Letter) return &C;
    return nullptr;
}

std::span<const TClassLetter> ClassLetters()
{
    return ClassLetterTable;
}

const TModelFamily* FindModelFamily(std::string_view Model)
{
    for (const TModelFamily& F : Families)
        if (Model == F.Model) return &F;
    return nullptr;
}

std::span<const TModelFamily> ModelFamilies()
{
    return Families;
}

const TModelFamily* FamilyOfVerb(const TClassLetter& Class, const std::string& Infinitive)
{
    if (Class.Rule != ByFamily) return nullptr;
    // "creer" ends in "eer" and so follows "leer"; by its stem vowel alone it would go to
    // "perder".
    for (const TModelFamily& F : Families)
        if (F.MemberLetter == Class.Letter && *F.Ending && utf8::EndsWith(Infinitive, F.Ending)) return &F;
    return FamilyByStemVowel(Infinitive, Class.Letter);
}

std::string ModelNameOf(const TClassLetter& Class, const std::string& Infinitive)
{
    switch (Class.Rule) {
    case Fixed:
        return Class.FixedModel;
    case Self:
        return Infinitive;
    case ByFamily:
        break;
    }
    const TModelFamily* Family = FamilyOfVerb(Class, Infinitive);
    return Family ? Family->Model : "";
}

} // namespace qlr
