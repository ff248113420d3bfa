// What a table cell shows for a composed form: the separators under the two
// separation options, the irregularity marks dropped, and the text colour by
// mark and class letter under the two colour options.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "qlr_conj_render.h"
#include "qlr_derive.h"
#include "qlr_model_file.h"
#include "qlr_verb_list.h"

using namespace qlr;

namespace {

// One form with its text under the four combinations of ConjSep and ConjSep2.
struct TSeparationCase {
    const char* Name;
    // The markup: a single "-" sets off a part added to the root, "--" stands before the suffix,
    // and $ # * + are irregularity marks.
    std::string Form;
    std::string BothOn;  // ConjSep on, ConjSep2 on
    std::string SepOnly; // ConjSep on, ConjSep2 off
    // ConjSep2 has no say once ConjSep is off, so this text and the next are the same in each row.
    std::string SepOffA; // ConjSep off, ConjSep2 on
    std::string SepOffB; // ConjSep off, ConjSep2 off
};

void PrintTo(const TSeparationCase& C, std::ostream* Os)
{
    *Os << C.Name;
}

class Separation : public ::testing::TestWithParam<TSeparationCase> {};

TEST_P(Separation, UnderEachCombinationOfTheOptions)
{
    const TSeparationCase& C = GetParam();
    const struct {
        bool Sep, Sep2;
        const std::string& Expected;
    } Combos[] = {{true, true, C.BothOn},
                  {true, false, C.SepOnly},
                  {false, true, C.SepOffA},
                  {false, false, C.SepOffB}};
    for (const auto& Combo : Combos) {
        // ApplySeparation rewrites its argument in place, so each combination needs a fresh copy
        // of the form.
        std::string Form = C.Form;
        ApplySeparation(Form, Combo.Sep, Combo.Sep2);
        EXPECT_EQ(Form, Combo.Expected) << "ConjSep " << Combo.Sep << ", ConjSep2 " << Combo.Sep2;
    }
}

// With ConjSep on, "--" is shown as one "-", and ConjSep2 decides only about single hyphens. In
// "a-b--c-d" without ConjSep2 just the first single one goes, giving "ab-c-d", while without
// ConjSep all of them go, giving "abcd". A hyphen left at the end is cut, even if a mark followed
// it: "ten--$" ends as "ten". In "ten--$$" the second $ stays, so the hyphen is not last and the
// result is "ten-$". The "----" for "n/a" is a fixed text that keeps its hyphens under each
// combination.
INSTANTIATE_TEST_SUITE_P(
    Forms, Separation,
    ::testing::Values(
        TSeparationCase{"RootStemAndSuffix", "A-B--C", "A-B-C", "AB-C", "ABC", "ABC"},
        TSeparationCase{"StemAndSuffixOnly", "vend--o", "vend-o", "vend-o", "vendo", "vendo"},
        TSeparationCase{"NoMarkup", "como", "como", "como", "como", "como"},
        TSeparationCase{"Empty", "", "", "", "", ""},
        TSeparationCase{"NotAvailable", "n/a", "----", "----", "----", "----"},
        TSeparationCase{"ComposedWithMark", "yo deten-g--o#", "yo deten-g-o", "yo deteng-o", "yo detengo",
                        "yo detengo"},
        TSeparationCase{"NegativeComposed", "tú no beb--as", "tú no beb-as", "tú no beb-as", "tú no bebas",
                        "tú no bebas"},
        // An empty suffix leaves no hyphen at the end.
        TSeparationCase{"EmptySuffix", "A--", "A", "A", "A", "A"},
        TSeparationCase{"EmptySuffixBeforeMark", "ten--$", "ten", "ten", "ten", "ten"},
        TSeparationCase{"EmptySuffixWithRoot", "deten-g--", "deten-g", "deteng", "deteng", "deteng"},
        // The "--" is protected while the first single "-" goes, wherever it stands.
        TSeparationCase{"SingleHyphenAfterSuffixSeparator", "A--B-C", "A-B-C", "A-BC", "ABC", "ABC"},
        TSeparationCase{"EveryHyphenGoesWithoutSeparation", "a-b--c-d", "a-b-c-d", "ab-c-d", "abcd", "abcd"},
        TSeparationCase{"TrailingSingleHyphen", "abc-", "abc", "abc", "abc", "abc"},
        // Each mark is removed once; a second one of the same kind stays.
        TSeparationCase{"EveryMarkRemovedOnce", "v$e#n*d+--o", "vend-o", "vend-o", "vendo", "vendo"},
        TSeparationCase{"SecondDollarStays", "ten--$$", "ten-$", "ten-$", "ten$", "ten$"},
        TSeparationCase{"SecondOfEachMarkStays", "#a*b+c$--d#*+$", "abc-d#*+$", "abc-d#*+$", "abcd#*+$",
                        "abcd#*+$"},
        TSeparationCase{"MultiByteLetters", "tañ--ó#", "tañ-ó", "tañ-ó", "tañó", "tañó"}),
    [](const ::testing::TestParamInfo<TSeparationCase>& Info) { return std::string(Info.param.Name); });

struct TColourCase {
    const char* Name;
    char ClassLetter;
    std::string Form;
    // Filled by position in the rows below, so the order matters: swapping two of them compiles
    // without complaint.
    bool ColorIrreg, ColorSame, Sep2;
    TColor Expected;
};

void PrintTo(const TColourCase& C, std::ostream* Os)
{
    *Os << C.Name;
}

class Colour : public ::testing::TestWithParam<TColourCase> {};

TEST_P(Colour, ByMarkClassAndOptions)
{
    const TColourCase& C = GetParam();
    // Only the class letter varies between rows, and Resolve runs on an empty list: the colour
    // needs the class of the verb but no listed model.
    const TVerb Verb{"tener", "a note", C.ClassLetter};
    TConjOptions Options;
    Options.ConjColorIrreg = C.ColorIrreg;
    Options.ConjColorSame = C.ColorSame;
    Options.ConjSep2 = C.Sep2;
    EXPECT_EQ(IrregularityColour(TVerbList().Resolve(Verb), C.Form, Options), C.Expected);
}

// Of the marks, $ is tried first, then #, * and +, wherever they stand: "*x#" is deep pink and
// "+x$" red. ConjSep2 off gives # the orange of *. ConjColorSame turns each coloured form red but
// leaves an unmarked one alone, and ConjColorIrreg off overrules it, so "x#" with the first on and
// the second off stays clDefault.
INSTANTIATE_TEST_SUITE_P(
    Irregular, Colour,
    ::testing::Values(TColourCase{"DollarRed", 'I', "tuv--e$", true, false, true, clRed},
                      TColourCase{"HashDeepPinkWithSep2", 'I', "ten-g--o#", true, false, true, clDeepPink},
                      TColourCase{"HashOrangeWithoutSep2", 'I', "ten-g--o#", true, false, false, clOrange},
                      TColourCase{"StarOrange", 'I', "tien--es*", true, false, true, clOrange},
                      TColourCase{"StarOrangeWithoutSep2", 'I', "tien--es*", true, false, false, clOrange},
                      TColourCase{"PlusBlue", 'I', "le--yó+", true, false, true, clBlue},
                      TColourCase{"NoMarkDefault", 'I', "ten--emos", true, false, true, clDefault},
                      TColourCase{"LowerCaseLikeUpper", 'i', "yo deten-g--o#", true, false, true, clDeepPink},
                      TColourCase{"LowerCaseDollar", 'i', "detuv--e$", true, false, false, clRed},
                      // The first rule that matches decides, not the position in the form.
                      TColourCase{"DollarBeforePlus", 'I', "+x$", true, false, true, clRed},
                      TColourCase{"DollarAndPlusIrregOff", 'I', "x$+", false, false, true, clDefault},
                      TColourCase{"DollarAndPlusSame", 'I', "x$+", true, true, true, clRed},
                      TColourCase{"HashBeforeStarSep2", 'I', "*x#", true, false, true, clDeepPink},
                      TColourCase{"HashBeforeStarNoSep2", 'I', "x#*", true, false, false, clOrange},
                      TColourCase{"HashAndStarSameSep2", 'I', "x#*", true, true, true, clRed},
                      TColourCase{"HashAndStarSameNoSep2", 'I', "x#*", true, true, false, clRed},
                      TColourCase{"StarBeforePlus", 'I', "x+*", true, false, true, clOrange},
                      TColourCase{"PlusSame", 'I', "x+", true, true, false, clRed},
                      TColourCase{"EachMarkOffWhenIrregOff", 'I', "x#", false, false, true, clDefault},
                      TColourCase{"SameIgnoredWhenIrregOff", 'I', "x#", false, true, true, clDefault},
                      TColourCase{"UncolouredStaysDefaultUnderSame", 'I', "ten--emos", true, true, true,
                                  clDefault},
                      TColourCase{"NotAvailableNeverColoured", 'I', "n/a", true, true, true, clDefault}),
    [](const ::testing::TestParamInfo<TColourCase>& Info) { return std::string(Info.param.Name); });

INSTANTIATE_TEST_SUITE_P(
    SemiIrregular, Colour,
    ::testing::Values(TColourCase{"PlusBlue", 'S', "le--yó+", true, false, true, clBlue},
                      TColourCase{"LowerCasePlusBlue", 's', "cre--yó+", true, false, false, clBlue},
                      TColourCase{"DollarAlonePlain", 'S', "x$", true, false, true, clDefault},
                      TColourCase{"HashAlonePlain", 's', "x#", true, false, true, clDefault},
                      TColourCase{"StarAlonePlain", 'S', "x*", true, false, false, clDefault},
                      TColourCase{"PlusWinsOverOtherMarks", 'S', "x$#*+", true, false, true, clBlue},
                      TColourCase{"PlusSame", 'S', "x+", true, true, true, clRed},
                      TColourCase{"DollarSameStaysPlain", 's', "x$", true, true, true, clDefault},
                      TColourCase{"PlusIrregOff", 'S', "x+", false, true, true, clDefault}),
    [](const ::testing::TestParamInfo<TColourCase>& Info) { return std::string(Info.param.Name); });

// For letters outside I, i, S and s no mark counts, so even a form with all four keeps clDefault.
INSTANTIATE_TEST_SUITE_P(
    OtherClasses, Colour,
    ::testing::Values(TColourCase{"RegularDollar", 'R', "x$", true, true, true, clDefault},
                      TColourCase{"PlainRegularPlus", 'T', "x+", true, false, true, clDefault},
                      TColourCase{"UnknownHash", '?', "x#", true, false, true, clDefault},
                      TColourCase{"NulStar", '\0', "x*", true, false, false, clDefault},
                      TColourCase{"LowerCaseRAllMarks", 'r', "x$#*+", true, true, true, clDefault},
                      TColourCase{"OtherLetterAllMarks", 'X', "x$#*+", true, false, true, clDefault}),
    [](const ::testing::TestParamInfo<TColourCase>& Info) { return std::string(Info.param.Name); });

TEST(Colour, OnlyTheClassLetterOfTheVerbCounts)
{
    // The infinitive and note play no part.
    const TVerb A{"vender", "", 'I'};
    const TVerb B{"", "irregular in name only", 'I'};
    // Orange for "*" also pins the default options: irregular colours are on and not merged into
    // one, or the result would be clDefault or clRed.
    EXPECT_EQ(IrregularityColour(TVerbList().Resolve(A), "x*", TConjOptions{}), clOrange);
    EXPECT_EQ(IrregularityColour(TVerbList().Resolve(B), "x*", TConjOptions{}), clOrange);
}

// Red sits in the lowest byte and blue in the third, so clRed is 0xFF and clBlue 0xFF0000; written
// the other way round, the two would change places. clDefault has a bit above these three bytes
// and so cannot equal a mixed colour.
TEST(Colour, ValuesAreTheToolkitColours)
{
    EXPECT_EQ(clDefault, 0x20000000u);
    EXPECT_EQ(clRed, 0xFFu);
    EXPECT_EQ(clOrange, 0x7FFFu);
    EXPECT_EQ(clDeepPink, 0x9314FFu);
    EXPECT_EQ(clBlue, 0xFF0000u);
}

// A model file of its own, "valer" (class I, its own model): the forms carry
// the marks of the case and the other slots are empty.
TIniFile Forms(const std::string& Present, const std::string& Preterite = "")
{
    // The imperative line carries no mark, so it adds nothing to a legend; the forms around its
    // comma are the affirmative and the negative one. An empty Preterite leaves that key without a
    // value.
    return TIniFile::FromText("[indicative_present]\nP11=" + Present + "\n[indicative_preterite]\nP11=" +
                              Preterite + "\n[imperative]\nP12=a--b,c--d\n");
}

struct TLegendCase {
    const char* Name;
    char ClassLetter;
    TIniFile ModelFile;
    TConjOptions Options;
    // Compared as a whole vector, so the order of the lines counts too.
    std::vector<TLegendLine> Lines;
};

void PrintTo(const TLegendCase& C, std::ostream* Os)
{
    *Os << C.Name;
}

// Sets the three options that bear on colours and leaves ConjSep at its default.
TConjOptions With(bool Sep2, bool Same, bool Irreg = true)
{
    TConjOptions O;
    O.ConjSep2 = Sep2;
    O.ConjColorSame = Same;
    O.ConjColorIrreg = Irreg;
    return O;
}

class Legend : public ::testing::TestWithParam<TLegendCase> {};

// The legend tells the colours this table shows, not every colour a mark can
// give: a verb without another stem has no red line.
TEST_P(Legend, TellsOnlyTheColoursTheTableShows)
{
    const TLegendCase& C = GetParam();
    const TResolvedVerb Verb = TVerbList{}.Resolve(TVerb{"valer", "", C.ClassLetter});
    EXPECT_EQ(ConjLegend(Verb, C.Options, C.ModelFile), C.Lines);
}

// Lines follow the order of the marks and not of the tables: $ in the preterite comes before + in
// the present. Kinds that share a colour share a line, joined by "or": with ConjSep2 off, # and *
// are both orange and give "added consonants or irregular ending or short form". Under
// ConjColorSame the kinds are not told apart and one red line "irregular form" is left; class S
// has the same words in blue.
INSTANTIATE_TEST_SUITE_P(
    Tables, Legend,
    ::testing::Values(
        TLegendCase{
            "OneKind", 'I', Forms("sal-g--o#"), With(true, false), {{clDeepPink, "added consonants"}}},
        TLegendCase{"InTheOrderOfTheMarks",
                    'I',
                    Forms("sal--go+", "sal--í$"),
                    With(true, false),
                    {{clRed, "other stem"}, {clBlue, "stem-vowel change"}}},
        TLegendCase{"SharedColourJoined",
                    'I',
                    Forms("sal-g--o#", "sal--i*"),
                    With(false, false),
                    {{clOrange, "added consonants or irregular ending or short form"}}},
        TLegendCase{"ApartWithSep2",
                    'I',
                    Forms("sal-g--o#", "sal--i*"),
                    With(true, false),
                    {{clDeepPink, "added consonants"}, {clOrange, "irregular ending or short form"}}},
        TLegendCase{"OneColourForAll",
                    'I',
                    Forms("sal-g--o#", "sal--í$"),
                    With(true, true),
                    {{clRed, "irregular form"}}},
        TLegendCase{
            "SemiIrregularAnyKind", 'S', Forms("sal--go+"), With(true, false), {{clBlue, "irregular form"}}},
        TLegendCase{"NoColoursNoLines", 'I', Forms("sal-g--o#"), With(true, false, false), {}},
        TLegendCase{"RegularNoLines", 'R', Forms("sal-g--o#"), With(true, false), {}},
        TLegendCase{"UnmarkedNoLines", 'I', Forms("sal--o"), With(true, false), {}}),
    [](const ::testing::TestParamInfo<TLegendCase>& Info) { return std::string(Info.param.Name); });

// The negative table counts too: a colour of the negative imperative alone.
TEST(Legend, CountsTheNegativeForms)
{
    const TResolvedVerb Verb = TVerbList{}.Resolve(TVerb{"valer", "", 'I'});
    // The mark stands only behind the comma, in the form for the negative imperative; the
    // affirmative "sal--" is plain. A legend that left the negative forms out would be empty.
    const TIniFile File = TIniFile::FromText("[imperative]\nP12=sal--,salg--as$\n");
    // The parentheses around the vector keep the comma within its braces from being read as a
    // separator of macro arguments.
    EXPECT_EQ(ConjLegend(Verb, TConjOptions{}, File), (std::vector<TLegendLine>{{clRed, "other stem"}}));
}

// A cell gets the words of its own mark, while the legend joins those of a shared colour. The kind
// is empty where the cell has no colour: for an unmarked form, for "n/a", and with irregular
// colours switched off.
TEST(Legend, EachColouredCellCarriesItsKind)
{
    const TResolvedVerb Verb = TVerbList{}.Resolve(TVerb{"valer", "", 'I'});
    // Both marks would be orange under these options, yet the cell names one kind: # is tried
    // before *, as for the colour.
    EXPECT_EQ(IrregularityKind(Verb, "sal-g--o#*", With(false, false)), "added consonants");
    EXPECT_EQ(IrregularityKind(Verb, "sal--i*", With(false, false)), "irregular ending or short form");
    EXPECT_EQ(IrregularityKind(Verb, "sal--i*", With(false, true)), "irregular form");
    EXPECT_EQ(IrregularityKind(Verb, "sal--o", With(false, false)), "");
    EXPECT_EQ(IrregularityKind(Verb, "sal--i*", With(false, false, false)), "");
    EXPECT_EQ(IrregularityKind(Verb, "n/a", With(false, false)), "");
}

} // namespace
