// The conjugation engine and form composition: where a slot is read, the stem
// transfer of each class and verb family, the imperative variants, "n/a",
// the negation, the subject pronouns, and multi-byte letters in stems.

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "core_fixtures.h"
#include "grammar_words.h"
#include "ini_file.h"
#include "qlr_derive.h"
#include "qlr_grammar.h"

using namespace qlr;

namespace {

using coretest::IsValidUtf8;
using coretest::Resolved;
namespace gw = grammarwords;

// Small model form files, a few real forms each, in the markup of the data.
const char* const VenderText = R"([infinitive]
P00=vend--er
[gerund]
P00=vend--iendo
[past_participle]
P00=vend--ido
[imperative]
P11=n/a
P12=vend--e,vend--as
P13=vend--a
P22=vend--ed,vend--áis
P23=vend--an
[indicative_present]
P11=vend--o
P21=vend--emos
[indicative_preterite]
P13=vend--ió
[subjunctive_imperfect]
P23=vend--ieran
)";

// Model for verbs in -eer. The stem "le" gives way to the verb's own, so "le--yendo+" becomes
// "cre--yendo+" for creer; the mark after the ending has to survive the change.
const char* const LeerText = R"([infinitive]
P00=le--er
[gerund]
P00=le--yendo+
[indicative_present]
P11=le--o
[indicative_preterite]
P13=le--yó+
[subjunctive_imperfect]
P13=le--yera+
)";

// Both stems of the model appear here: "pierd" where the stress falls on the stem, "perd"
// elsewhere. The expected forms of entender follow the same split, "entiend--o" beside
// "entend--emos". There is no infinitive section, so a test that asks for that slot reads an
// absent key.
const char* const PerderText = R"([gerund]
P00=perd--iendo
[imperative]
P12=pierd--e,pierd--as
P21=perd--amos
P22=perd--ed,perd--áis
P23=pierd--an
[indicative_present]
P11=pierd--o
P13=pierd--e
P21=perd--emos
P23=pierd--en
[indicative_imperfect]
P13=perd--ía
[subjunctive_present]
P11=pierd--a
P21=perd--amos
[subjunctive_imperfect]
P13=perd--iera
)";

// The same arrangement for "o" and "ue": "muev" in stressed slots, "mov" in the others. The
// imperative values have no comma, so one value answers both the affirmative and the negative.
const char* const MoverText = R"([imperative]
P13=muev--a
P21=mov--amos
[indicative_present]
P11=muev--o
P21=mov--emos
P23=muev--en
[indicative_preterite]
P13=mov--ió
[subjunctive_present]
P22=mov--áis
)";

// The stem differs from slot to slot (hac, hech, haz, hag, hiz), and the "h" is all these share at
// the front. The related verbs are therefore formed by exchanging that "h", not by exchanging a
// whole stem.
const char* const HacerText = R"([infinitive]
P00=hac--er
[past_participle]
P00=hech--o$
[imperative]
P12=haz--$,hag--as$
[indicative_present]
P11=hag--o$
[indicative_preterite]
P13=hiz--o*
)";

// The stems ten, tien, tuv and tend all stay as they are behind a prefix. The stored "ten--$" has
// no accent, so the accent expected in "detén--$" must come from the engine. "n/a" stands for a
// form that does not exist.
const char* const TenerText = R"([infinitive]
P00=ten--er
[gerund]
P00=ten--iendo
[past_participle]
P00=ten--ido
[imperative]
P11=n/a
P12=ten--$,ten-g--as$
P13=ten-g--a$
P22=ten--ed,ten-g--áis$
[indicative_present]
P11=ten-g--o#
P12=tien--es*
[indicative_preterite]
P11=tuv--e$
[indicative_future]
P11=tend--ré$
)";

// Second model with an accented prefixed imperative: "pon--$" is stored plain and "compón--$" is
// expected. The stems puest and pus check that a prefix is put before a stem unlike the
// infinitive's.
const char* const PonerText = R"([past_participle]
P00=puest--o$
[imperative]
P12=pon--$,pon-g--as$
P13=pon-g--a$
[indicative_present]
P11=pon-g--o#
[indicative_preterite]
P13=pus--o$
)";

// Takes a prefix as tener and poner do, but its affirmative imperative "tra--e" must get no
// accent: contraer gives "contra--e".
const char* const TraerText = R"([imperative]
P12=tra--e,traig--as#
[indicative_present]
P11=traig--o#
)";

// Values that break the rules the real files keep, to show what the engine
// does with them.
const char* const OddText = R"([indicative_present]
P11=vend--o vend
P12=x,y
P13=ten-ten
[imperative]
P12=a--e,b--as,c
P13=vend--a
)";

// Finds a model text by its key, which is an infinitive except for "odd". An unknown key makes
// at() throw std::out_of_range, so a mistyped model name fails its test instead of reading an
// empty file.
const TIniFile& Model(const std::string& Infinitive)
{
    // Parsed once, on the first call, and kept until the program ends, so the references handed
    // out stay valid across tests.
    static const std::map<std::string, TIniFile> Files{
        {"vender", TIniFile::FromText(VenderText)}, {"leer", TIniFile::FromText(LeerText)},
        {"perder", TIniFile::FromText(PerderText)}, {"mover", TIniFile::FromText(MoverText)},
        {"hacer", TIniFile::FromText(HacerText)},   {"tener", TIniFile::FromText(TenerText)},
        {"poner", TIniFile::FromText(PonerText)},   {"traer", TIniFile::FromText(TraerText)},
        {"odd", TIniFile::FromText(OddText)},
    };
    return Files.at(Infinitive);
}

// One row of the tables below. The slot is kept as words and turned into values only inside the
// test body, so a misspelt word throws there and fails that one case by name.
struct TDeriveCase {
    const char* Name;
    std::string Infinitive;
    char ClassLetter;
    std::string ModelInfinitive; // also names the model text; "odd" reads OddText as "vender"
    // Number and Person take "-" in the moods without a person. Like the other words, it must
    // match what Word() returns for a value, or the lookup throws.
    std::string Mood, Tense, Form, Number, Person;
    // Compared byte for byte, with the separators and marks of the data still in place: this is
    // the form before any markup is removed.
    std::string Expected;
};

// GoogleTest finds this overload through the type's namespace, so it must stay beside TDeriveCase.
// Without it, a failure would print the struct as raw bytes.
void PrintTo(const TDeriveCase& C, std::ostream* Os)
{
    *Os << C.Name;
}

class Derive : public ::testing::TestWithParam<TDeriveCase> {};

// Runs once for each row of each instantiation below. The instantiation's name goes in front and
// the row's name at the end, as in Regular/Derive.GivesTheVerbsBareForm/PresentFirstSingular.
TEST_P(Derive, GivesTheVerbsBareForm)
{
    const TDeriveCase& C = GetParam();
    const TVerb Verb{C.Infinitive, "", C.ClassLetter};
    // "odd" is no verb. Its rows present the model as vender, so that the stem to be replaced is
    // "vend", while the text itself is still looked up under "odd".
    const TVerb ModelVerb{C.ModelInfinitive == "odd" ? "vender" : C.ModelInfinitive, "", 'I'};
    const std::string F = DeriveForm(Resolved(Verb, ModelVerb), gw::Slot(C.Mood, C.Tense, C.Number, C.Person),
                                     gw::Form(C.Form), Model(C.ModelInfinitive));
    EXPECT_EQ(F, C.Expected);
    // If the comparison above fails, this tells a wrong form from one that was cut in the middle
    // of a letter.
    EXPECT_TRUE(IsValidUtf8(F)) << F;
}

// GoogleTest accepts letters, digits and underscores here and requires names to be unique within
// one instantiation. The same name, such as Present or Infinitive, may return under another one.
std::string CaseName(const ::testing::TestParamInfo<TDeriveCase>& Info)
{
    return Info.param.Name;
}

// Short names keep the rows readable. Their texts are the grammar's own words and have to change
// together with what Word() returns.
const std::string Aff = "affirmative";
const std::string Neg = "negative";
const std::string Sg = "singular";
const std::string Pl = "plural";
const std::string P1 = "1st person";
const std::string P2 = "2nd person";
const std::string P3 = "3rd person";

// An 'R' verb swaps the model's stem for its own: beber without "er" is "beb", so "vend--o"
// becomes "beb--o", and the negative puts "no " in front. In the imperative, "vend--e,vend--as"
// gives the part before the comma to the affirmative and the part after it to the negative;
// "vend--an", without a comma, serves both. The last rows show when the stem stays: class 'T', or
// an infinitive that does not end in "er".
INSTANTIATE_TEST_SUITE_P(
    Regular, Derive,
    ::testing::Values(
        TDeriveCase{"PresentFirstSingular", "beber", 'R', "vender", "indicative", "present", Aff, Sg, P1,
                    "beb--o"},
        TDeriveCase{"PresentNegative", "beber", 'R', "vender", "indicative", "present", Neg, Sg, P1,
                    "no beb--o"},
        TDeriveCase{"Preterite", "comer", 'R', "vender", "indicative", "preterite", Aff, Sg, P3, "com--ió"},
        TDeriveCase{"SubjunctiveImperfect", "comer", 'R', "vender", "subjunctive", "imperfect", Aff, Pl, P3,
                    "com--ieran"},
        TDeriveCase{"Infinitive", "comer", 'R', "vender", "infinitive", "infinitive", Aff, "-", "-",
                    "com--er"},
        TDeriveCase{"InfinitiveNegative", "comer", 'R', "vender", "infinitive", "infinitive", Neg, "-", "-",
                    "no com--er"},
        TDeriveCase{"Gerund", "comer", 'R', "vender", "participle", "gerund", Aff, "-", "-", "com--iendo"},
        TDeriveCase{"GerundIgnoresNumberAndPerson", "comer", 'R', "vender", "participle", "gerund", Aff, Pl,
                    P3, "com--iendo"},
        TDeriveCase{"PastParticiple", "comer", 'R', "vender", "participle", "past participle", Aff, "-", "-",
                    "com--ido"},
        TDeriveCase{"ImperativeAffirmativeVariant", "beber", 'R', "vender", "imperative", "imperative", Aff,
                    Sg, P2, "beb--e"},
        TDeriveCase{"ImperativeNegativeVariant", "beber", 'R', "vender", "imperative", "imperative", Neg, Sg,
                    P2, "no beb--as"},
        TDeriveCase{"ImperativePluralVariants", "beber", 'R', "vender", "imperative", "imperative", Neg, Pl,
                    P2, "no beb--áis"},
        TDeriveCase{"ImperativeWithoutCommaServesBothForms", "beber", 'R', "vender", "imperative",
                    "imperative", Neg, Pl, P3, "no beb--an"},
        TDeriveCase{"TheModelItself", "vender", 'R', "vender", "indicative", "present", Aff, Pl, P1,
                    "vend--emos"},
        // "T" is conjugated with the forms of "vender" as they stand.
        TDeriveCase{"PlainRegularTransfersNoStem", "beber", 'T', "vender", "indicative", "present", Aff, Sg,
                    P1, "vend--o"},
        TDeriveCase{"PlainRegularNegative", "beber", 'T', "vender", "indicative", "present", Neg, Sg, P1,
                    "no vend--o"},
        TDeriveCase{"VerbNotInErTransfersNoStem", "vivir", 'R', "vender", "indicative", "present", Aff, Sg,
                    P1, "vend--o"}),
    CaseName);

// Verb and model differ on purpose in the first four rows: a stem transferred by mistake would
// show as "beb". Classes 'I' and 'S', an unknown letter and a lower-case 'r' all leave the stored
// form alone, though the negation is still added. The class letter is therefore case-sensitive.
INSTANTIATE_TEST_SUITE_P(OwnModelAndUnknown, Derive,
                         ::testing::Values(TDeriveCase{"IrregularUnchanged", "beber", 'I', "vender",
                                                       "indicative", "present", Aff, Sg, P1, "vend--o"},
                                           TDeriveCase{"SemiIrregularUnchanged", "beber", 'S', "vender",
                                                       "indicative", "present", Neg, Sg, P1, "no vend--o"},
                                           TDeriveCase{"QuestionMarkUnchanged", "beber", '?', "vender",
                                                       "indicative", "present", Aff, Sg, P1, "vend--o"},
                                           TDeriveCase{"LowerCaseRUnchanged", "beber", 'r', "vender",
                                                       "indicative", "present", Aff, Sg, P1, "vend--o"},
                                           TDeriveCase{"IrregularTenerKeepsItsImperative", "tener", 'I',
                                                       "tener", "imperative", "imperative", Aff, Sg, P2,
                                                       "ten--$"}),
                         CaseName);

// Two kinds of absence are kept apart. A stored "n/a" is an answer in itself and comes back bare,
// with neither "no " nor a prefix. A key that is not in the file reads as empty text, and the
// usual steps still apply to it: the negative gives "no " with its blank, and detener gives just
// its prefix "de".
INSTANTIATE_TEST_SUITE_P(MissingForms, Derive,
                         ::testing::Values(TDeriveCase{"StoredNaAffirmative", "beber", 'R', "vender",
                                                       "imperative", "imperative", Aff, Sg, P1, "n/a"},
                                           TDeriveCase{"StoredNaNegativeGetsNoNo", "beber", 'R', "vender",
                                                       "imperative", "imperative", Neg, Sg, P1, "n/a"},
                                           TDeriveCase{"StoredNaForAPrefixedVerb", "detener", 'i', "tener",
                                                       "imperative", "imperative", Neg, Sg, P1, "n/a"},
                                           TDeriveCase{"StoredNaForTheOwnModel", "tener", 'I', "tener",
                                                       "imperative", "imperative", Aff, Sg, P1, "n/a"},
                                           TDeriveCase{"MissingKeyIsEmpty", "beber", 'R', "vender",
                                                       "indicative", "future", Aff, Sg, P1, ""},
                                           TDeriveCase{"MissingKeyNegativeIsNo", "beber", 'R', "vender",
                                                       "indicative", "future", Neg, Sg, P1, "no "},
                                           TDeriveCase{"MissingPrefixedKeyIsThePrefix", "detener", 'i',
                                                       "tener", "subjunctive", "present", Aff, Sg, P1, "de"}),
                         CaseName);

// The stem is the infinitive without its last "er", so poseer keeps both its vowels up to "pose"
// and "le--yó+" becomes "pose--yó+". No vowel changes in this family, although its verbs carry the
// same letter 's' as those of perder and mover; the model decides which rule applies.
INSTANTIATE_TEST_SUITE_P(
    LeerFamily, Derive,
    ::testing::Values(
        TDeriveCase{"Present", "creer", 's', "leer", "indicative", "present", Aff, Sg, P1, "cre--o"},
        TDeriveCase{"Infinitive", "creer", 's', "leer", "infinitive", "infinitive", Aff, "-", "-", "cre--er"},
        TDeriveCase{"Gerund", "creer", 's', "leer", "participle", "gerund", Aff, "-", "-", "cre--yendo+"},
        TDeriveCase{"Preterite", "poseer", 's', "leer", "indicative", "preterite", Aff, Sg, P3, "pose--yó+"},
        TDeriveCase{"SubjunctiveImperfect", "proveer", 's', "leer", "subjunctive", "imperfect", Neg, Sg, P3,
                    "no prove--yera+"}),
    CaseName);

// The verb's own stem is used, with its last "e" turned into "ie" in the stressed slots:
// "pierd--o" leads from "entend" to "entiend--o", while "perd--emos" gives "entend--emos".
// Stressed are the singular and the third person plural of both present tenses and the imperative.
// The first and second person plural keep the plain vowel, and so do the imperfect tenses and the
// gerund.
INSTANTIATE_TEST_SUITE_P(
    PerderFamily, Derive,
    ::testing::Values(TDeriveCase{"PresentFirstSingularStressed", "entender", 's', "perder", "indicative",
                                  "present", Aff, Sg, P1, "entiend--o"},
                      TDeriveCase{"PresentThirdSingularStressed", "defender", 's', "perder", "indicative",
                                  "present", Aff, Sg, P3, "defiend--e"},
                      TDeriveCase{"PresentFirstPluralUnstressed", "entender", 's', "perder", "indicative",
                                  "present", Aff, Pl, P1, "entend--emos"},
                      TDeriveCase{"PresentThirdPluralStressed", "encender", 's', "perder", "indicative",
                                  "present", Aff, Pl, P3, "enciend--en"},
                      TDeriveCase{"SubjunctivePresentStressed", "entender", 's', "perder", "subjunctive",
                                  "present", Aff, Sg, P1, "entiend--a"},
                      TDeriveCase{"SubjunctivePresentUnstressed", "entender", 's', "perder", "subjunctive",
                                  "present", Aff, Pl, P1, "entend--amos"},
                      TDeriveCase{"ImperativeSecondSingular", "entender", 's', "perder", "imperative",
                                  "imperative", Aff, Sg, P2, "entiend--e"},
                      TDeriveCase{"ImperativeSecondSingularNegative", "entender", 's', "perder", "imperative",
                                  "imperative", Neg, Sg, P2, "no entiend--as"},
                      TDeriveCase{"ImperativeThirdPluralStressed", "entender", 's', "perder", "imperative",
                                  "imperative", Aff, Pl, P3, "entiend--an"},
                      TDeriveCase{"ImperativeFirstPluralUnstressed", "atender", 's', "perder", "imperative",
                                  "imperative", Aff, Pl, P1, "atend--amos"},
                      TDeriveCase{"ImperativeSecondPluralUnstressed", "entender", 's', "perder", "imperative",
                                  "imperative", Neg, Pl, P2, "no entend--áis"},
                      TDeriveCase{"ImperfectNeverChanges", "entender", 's', "perder", "indicative",
                                  "imperfect", Aff, Sg, P3, "entend--ía"},
                      TDeriveCase{"SubjunctiveImperfectNeverChanges", "entender", 's', "perder",
                                  "subjunctive", "imperfect", Aff, Sg, P3, "entend--iera"},
                      TDeriveCase{"GerundNeverChanges", "descender", 's', "perder", "participle", "gerund",
                                  Aff, "-", "-", "descend--iendo"},
                      // The last "e" of the stem changes, not the first.
                      TDeriveCase{"LastVowelOfTheStem", "descender", 's', "perder", "indicative", "present",
                                  Aff, Sg, P1, "desciend--o"}),
    CaseName);

// Here the last "o" of the verb's stem becomes "ue". With conmover, "conmov" must give
// "conmuev--o", not a change in the first syllable, and with devolver the "e" before the "o" is
// left alone. Unstressed slots keep the "o", as in "promov--emos" and "dol--ió".
INSTANTIATE_TEST_SUITE_P(
    MoverFamily, Derive,
    ::testing::Values(TDeriveCase{"PresentFirstSingular", "morder", 's', "mover", "indicative", "present",
                                  Aff, Sg, P1, "muerd--o"},
                      TDeriveCase{"LastOOfTheStem", "conmover", 's', "mover", "indicative", "present", Aff,
                                  Sg, P1, "conmuev--o"},
                      TDeriveCase{"OAfterAnE", "devolver", 's', "mover", "indicative", "present", Aff, Pl, P3,
                                  "devuelv--en"},
                      TDeriveCase{"PresentFirstPluralUnstressed", "promover", 's', "mover", "indicative",
                                  "present", Aff, Pl, P1, "promov--emos"},
                      TDeriveCase{"PreteriteUnstressed", "doler", 's', "mover", "indicative", "preterite",
                                  Aff, Sg, P3, "dol--ió"},
                      TDeriveCase{"ImperativeThirdSingular", "moler", 's', "mover", "imperative",
                                  "imperative", Aff, Sg, P3, "muel--a"},
                      TDeriveCase{"ImperativeFirstPlural", "moler", 's', "mover", "imperative", "imperative",
                                  Neg, Pl, P1, "no mol--amos"},
                      TDeriveCase{"SubjunctivePresentSecondPlural", "conmover", 's', "mover", "subjunctive",
                                  "present", Aff, Pl, P2, "conmov--áis"}),
    CaseName);

// What stands before "acer" in the verb replaces the model's leading "h". For satisfacer that is
// "satisf", so "hag--o$" becomes "satisfag--o$" and "hech--o$" becomes "satisfech--o$"; merely
// putting "satis" in front would leave an "h" in the word. For hacer itself the "h" replaces
// itself and nothing changes.
INSTANTIATE_TEST_SUITE_P(
    HacerFamily, Derive,
    ::testing::Values(TDeriveCase{"DeshacerPresent", "deshacer", 'i', "hacer", "indicative", "present", Aff,
                                  Sg, P1, "deshag--o$"},
                      TDeriveCase{"DeshacerPreterite", "deshacer", 'i', "hacer", "indicative", "preterite",
                                  Aff, Sg, P3, "deshiz--o*"},
                      TDeriveCase{"DeshacerPastParticiple", "deshacer", 'i', "hacer", "participle",
                                  "past participle", Neg, "-", "-", "no deshech--o$"},
                      TDeriveCase{"DeshacerImperative", "deshacer", 'i', "hacer", "imperative", "imperative",
                                  Aff, Sg, P2, "deshaz--$"},
                      TDeriveCase{"DeshacerInfinitive", "deshacer", 'i', "hacer", "infinitive", "infinitive",
                                  Aff, "-", "-", "deshac--er"},
                      TDeriveCase{"SatisfacerPresent", "satisfacer", 'i', "hacer", "indicative", "present",
                                  Aff, Sg, P1, "satisfag--o$"},
                      TDeriveCase{"SatisfacerPastParticiple", "satisfacer", 'i', "hacer", "participle",
                                  "past participle", Aff, "-", "-", "satisfech--o$"},
                      TDeriveCase{"SatisfacerImperativeNegative", "satisfacer", 'i', "hacer", "imperative",
                                  "imperative", Neg, Sg, P2, "no satisfag--as$"},
                      TDeriveCase{"HacerItself", "hacer", 'i', "hacer", "indicative", "preterite", Aff, Sg,
                                  P3, "hiz--o*"}),
    CaseName);

// The verb's infinitive less the model's leaves the prefix, "de" for detener, and that goes in
// front of the whole stored form: "tuv--e$" becomes "detuv--e$". Exchanging the stem "ten" could
// not do this, as tuv and tien do not contain it. When verb and model are the same, the prefix is
// empty and the form stays as stored.
INSTANTIATE_TEST_SUITE_P(
    PrefixFamilies, Derive,
    ::testing::Values(TDeriveCase{"DetenerPresent", "detener", 'i', "tener", "indicative", "present", Aff, Sg,
                                  P1, "deten-g--o#"},
                      TDeriveCase{"DetenerPresentNegative", "detener", 'i', "tener", "indicative", "present",
                                  Neg, Sg, P1, "no deten-g--o#"},
                      TDeriveCase{"DetenerDiphthong", "detener", 'i', "tener", "indicative", "present", Aff,
                                  Sg, P2, "detien--es*"},
                      TDeriveCase{"DetenerPreterite", "detener", 'i', "tener", "indicative", "preterite", Aff,
                                  Sg, P1, "detuv--e$"},
                      TDeriveCase{"MantenerFuture", "mantener", 'i', "tener", "indicative", "future", Aff, Sg,
                                  P1, "mantend--ré$"},
                      TDeriveCase{"DetenerInfinitive", "detener", 'i', "tener", "infinitive", "infinitive",
                                  Aff, "-", "-", "deten--er"},
                      TDeriveCase{"DetenerGerund", "detener", 'i', "tener", "participle", "gerund", Aff, "-",
                                  "-", "deten--iendo"},
                      TDeriveCase{"DetenerPastParticiple", "detener", 'i', "tener", "participle",
                                  "past participle", Aff, "-", "-", "deten--ido"},
                      TDeriveCase{"ComponerPresent", "componer", 'i', "poner", "indicative", "present", Aff,
                                  Sg, P1, "compon-g--o#"},
                      TDeriveCase{"ComponerPastParticiple", "componer", 'i', "poner", "participle",
                                  "past participle", Aff, "-", "-", "compuest--o$"},
                      TDeriveCase{"SuponerPreterite", "suponer", 'i', "poner", "indicative", "preterite", Aff,
                                  Sg, P3, "supus--o$"},
                      TDeriveCase{"ContraerPresent", "contraer", 'i', "traer", "indicative", "present", Aff,
                                  Sg, P1, "contraig--o#"},
                      TDeriveCase{"ModelItselfHasNoPrefix", "tener", 'i', "tener", "indicative", "present",
                                  Aff, Sg, P1, "ten-g--o#"}),
    CaseName);

// The affirmative tú imperative of a prefixed tener or poner verb is written
// with an accent (detén, compón); the bare models and every other slot are not.
INSTANTIATE_TEST_SUITE_P(
    PrefixedImperative, Derive,
    ::testing::Values(TDeriveCase{"DetenAccented", "detener", 'i', "tener", "imperative", "imperative", Aff,
                                  Sg, P2, "detén--$"},
                      TDeriveCase{"MantenAccented", "mantener", 'i', "tener", "imperative", "imperative", Aff,
                                  Sg, P2, "mantén--$"},
                      TDeriveCase{"ComponAccented", "componer", 'i', "poner", "imperative", "imperative", Aff,
                                  Sg, P2, "compón--$"},
                      TDeriveCase{"SuponAccented", "suponer", 'i', "poner", "imperative", "imperative", Aff,
                                  Sg, P2, "supón--$"},
                      TDeriveCase{"TenUnaccented", "tener", 'i', "tener", "imperative", "imperative", Aff, Sg,
                                  P2, "ten--$"},
                      TDeriveCase{"PonUnaccented", "poner", 'i', "poner", "imperative", "imperative", Aff, Sg,
                                  P2, "pon--$"},
                      TDeriveCase{"NegativeVariantUnaccented", "detener", 'i', "tener", "imperative",
                                  "imperative", Neg, Sg, P2, "no deten-g--as$"},
                      TDeriveCase{"ThirdSingularUnaccented", "componer", 'i', "poner", "imperative",
                                  "imperative", Aff, Sg, P3, "compon-g--a$"},
                      TDeriveCase{"SecondPluralUnaccented", "detener", 'i', "tener", "imperative",
                                  "imperative", Aff, Pl, P2, "deten--ed"},
                      TDeriveCase{"PresentSecondSingularUnaccented", "detener", 'i', "tener", "indicative",
                                  "present", Aff, Sg, P2, "detien--es*"},
                      TDeriveCase{"TraerFamilyUnaccented", "contraer", 'i', "traer", "imperative",
                                  "imperative", Aff, Sg, P2, "contra--e"}),
    CaseName);

// Only the first "vend" is replaced, so "vend--o vend" becomes "beb--o vend", and a form without
// the model's stem passes as it is. The comma separates variants in the imperative alone: in the
// present, "x,y" stays whole. There the first comma decides: "a--e,b--as,c" splits into "a--e" and
// "b--as,c", and the second comma is ordinary text.
INSTANTIATE_TEST_SUITE_P(
    OddValues, Derive,
    ::testing::Values(TDeriveCase{"OnlyTheFirstStemReplaced", "beber", 'R', "odd", "indicative", "present",
                                  Aff, Sg, P1, "beb--o vend"},
                      TDeriveCase{"CommaOutsideTheImperativeStays", "beber", 'T', "odd", "indicative",
                                  "present", Neg, Sg, P2, "no x,y"},
                      TDeriveCase{"FormWithoutTheStemPassesUnchanged", "beber", 'R', "odd", "indicative",
                                  "present", Aff, Sg, P3, "ten-ten"},
                      TDeriveCase{"AffirmativeTakesTextBeforeFirstComma", "beber", 'T', "odd", "imperative",
                                  "imperative", Aff, Sg, P2, "a--e"},
                      TDeriveCase{"NegativeTakesAllAfterFirstComma", "beber", 'T', "odd", "imperative",
                                  "imperative", Neg, Sg, P2, "no b--as,c"}),
    CaseName);

// Multi-byte letters in the stem, in front of the vowel that changes, or in
// the prefix: every result is valid UTF-8 and holds whole letters.
INSTANTIATE_TEST_SUITE_P(
    MultiByteLetters, Derive,
    ::testing::Values(TDeriveCase{"RegularStem", "tañer", 'R', "vender", "indicative", "present", Aff, Sg, P1,
                                  "tañ--o"},
                      TDeriveCase{"RegularStemGerund", "tañer", 'R', "vender", "participle", "gerund", Aff,
                                  "-", "-", "tañ--iendo"},
                      TDeriveCase{"VowelRightAfterTwoByteLetter", "coñer", 's', "mover", "indicative",
                                  "present", Aff, Sg, P1, "cueñ--o"},
                      TDeriveCase{"TwoByteLettersAroundTheVowel", "ñoñover", 's', "mover", "indicative",
                                  "present", Aff, Pl, P3, "ñoñuev--en"},
                      TDeriveCase{"AccentedEIsNotTheVowel", "enténder", 's', "perder", "indicative",
                                  "present", Aff, Sg, P1, "ienténd--o"},
                      TDeriveCase{"StemWithoutTheVowelKeepsIt", "tañer", 's', "perder", "indicative",
                                  "present", Aff, Sg, P1, "tañ--o"},
                      TDeriveCase{"TwoByteLettersInThePrefix", "ñatener", 'i', "tener", "indicative",
                                  "present", Aff, Sg, P1, "ñaten-g--o#"},
                      TDeriveCase{"TwoByteLettersInThePrefixImperative", "ñatener", 'i', "tener",
                                  "imperative", "imperative", Aff, Sg, P2, "ñatén--$"},
                      TDeriveCase{"AccentedPrefix", "éxponer", 'i', "poner", "imperative", "imperative", Aff,
                                  Sg, P2, "éxpón--$"}),
    CaseName);

// Checks where a slot is read rather than how a form is changed: the value returned spells out the
// section and key it came from, so a wrong lookup shows at once where it went.
TEST(Derive, SectionAndKeyOfEachKindOfSlot)
{
    // Every value names where it stands.
    const TIniFile Slots = TIniFile::FromText("[infinitive]\nP00=infinitive/P00\n"
                                              "[gerund]\nP00=gerund/P00\n"
                                              "[past_participle]\nP00=past_participle/P00\n"
                                              "[imperative]\nP23=imperative/P23\n"
                                              "[indicative_conditional]\nP21=indicative_conditional/P21\n"
                                              "[subjunctive_imperfect]\nP12=subjunctive_imperfect/P12\n"
                                              "[indicative_present]\nP13=indicative_present/P13\n"
                                              "P23=indicative_present/P23\n");
    // Class 'I' with the verb as its own model keeps the engine from altering the value, which
    // must come back exactly as stored.
    const TVerb Verb{"beber", "", 'I'};
    struct TCase {
        std::string Mood, Tense, Number, Person, Expected;
    };
    // The first digit of a key is the number and the second the person, so first person plural is
    // P21 and second person singular P12; swapped digits would miss. Slots without a person use
    // P00, and the gerund does so even when a number and a person are given. The last two rows
    // share a section and differ only in the number.
    const TCase Cases[] = {
        {"infinitive", "infinitive", "-", "-", "infinitive/P00"},
        {"participle", "gerund", "plural", "3rd person", "gerund/P00"},
        {"participle", "past participle", "-", "-", "past_participle/P00"},
        {"imperative", "imperative", "plural", "3rd person", "imperative/P23"},
        {"indicative", "conditional", "plural", "1st person", "indicative_conditional/P21"},
        {"subjunctive", "imperfect", "singular", "2nd person", "subjunctive_imperfect/P12"},
        {"indicative", "present", "singular", "3rd person", "indicative_present/P13"},
        {"indicative", "present", "plural", "3rd person", "indicative_present/P23"},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(DeriveForm(Resolved(Verb, Verb), gw::Slot(C.Mood, C.Tense, C.Number, C.Person),
                             TForm::Affirmative, Slots),
                  C.Expected)
            << C.Mood << " / " << C.Tense << " / " << C.Number << " / " << C.Person;
}

// Covers far more combinations than the tables, but asks only for whole letters, not for the right
// spelling. Its purpose is to catch a stem, vowel or prefix cut at a byte that lies inside a
// letter.
TEST(Derive, EveryMultiByteVerbInEverySlotGivesValidUtf8)
{
    struct TVerbCase {
        TVerb Verb;
        std::string Model;
    };
    // The verbs need not be real. They put two-byte letters at the start, at the end and next to
    // the changing vowel, for each way of forming a stem. The two shortest are the edges: "ñ" is
    // two bytes long but does not end in "er", and "ñer" leaves a stem with no "e" to change.
    const TVerbCase Verbs[] = {
        {{"tañer", "", 'R'}, "vender"},   {{"ñeñer", "", 'R'}, "vender"},     {{"ñoñer", "", 's'}, "mover"},
        {{"éñender", "", 's'}, "perder"}, {{"óñover", "", 's'}, "mover"},     {{"ñeer", "", 's'}, "leer"},
        {{"ñatener", "", 'i'}, "tener"},  {{"áéíóúponer", "", 'i'}, "poner"}, {{"ñtraer", "", 'i'}, "traer"},
        {{"ñ", "", 'R'}, "vender"},       {{"ñer", "", 's'}, "perder"},
    };
    for (const TVerbCase& V : Verbs) {
        const TVerb ModelVerb{V.Model, "", 'I'};
        // The model texts hold only a few slots, so many combinations read an absent key. The
        // result is then empty, "no " or a bare prefix, and that has to be valid text too.
        for (const TSlot& S : SlotsInFillOrder())
            for (const TForm Form : AllForms) {
                const std::string F = DeriveForm(Resolved(V.Verb, ModelVerb), S, Form, Model(V.Model));
                EXPECT_TRUE(IsValidUtf8(F))
                    << V.Verb.Infinitive << " " << Word(S.Mood) << " " << Word(S.Tense) << " "
                    << Word(S.Number) << " " << Word(S.Person) << ": " << F;
            }
    }
}

struct TPronounCase {
    std::string Gender, Number, Person, Mood, Expected;
};

TEST(SubjectPronoun, ByGenderNumberPersonAndMood)
{
    // Gender matters in the third person singular and throughout the plural; "yo" and "tú" are the
    // same for both. In the imperative the third person becomes "usted" or "ustedes" whatever the
    // gender. Where the mood has no person the answer is an empty string, not a placeholder.
    const TPronounCase Cases[] = {
        {"masculine", "singular", "1st person", "indicative", "yo"},
        {"masculine", "singular", "2nd person", "indicative", "tú"},
        {"masculine", "singular", "3rd person", "indicative", "él"},
        {"masculine", "plural", "1st person", "indicative", "nosotros"},
        {"masculine", "plural", "2nd person", "subjunctive", "vosotros"},
        {"masculine", "plural", "3rd person", "subjunctive", "ellos"},
        {"feminine", "singular", "1st person", "indicative", "yo"},
        {"feminine", "singular", "2nd person", "subjunctive", "tú"},
        {"feminine", "singular", "3rd person", "indicative", "ella"},
        {"feminine", "plural", "1st person", "subjunctive", "nosotras"},
        {"feminine", "plural", "2nd person", "indicative", "vosotras"},
        {"feminine", "plural", "3rd person", "indicative", "ellas"},
        // Formal address in the imperative, for both genders.
        {"masculine", "singular", "3rd person", "imperative", "usted"},
        {"feminine", "singular", "3rd person", "imperative", "usted"},
        {"masculine", "plural", "3rd person", "imperative", "ustedes"},
        {"feminine", "plural", "3rd person", "imperative", "ustedes"},
        {"masculine", "singular", "2nd person", "imperative", "tú"},
        {"masculine", "plural", "1st person", "imperative", "nosotros"},
        {"feminine", "plural", "2nd person", "imperative", "vosotras"},
        // No pronoun where the mood has no person.
        {"masculine", "-", "-", "infinitive", ""},
        {"feminine", "-", "-", "participle", ""},
    };
    for (const TPronounCase& C : Cases) {
        // The rows give no tense, but a slot needs one, so the mood's first tense fills the place.
        // None of the expected pronouns depends on it.
        const TSlot Slot{gw::Mood(C.Mood), TensesOf(gw::Mood(C.Mood))[0], gw::Number(C.Number),
                         gw::Person(C.Person)};
        EXPECT_EQ(SubjectPronoun(Slot, gw::Gender(C.Gender)), C.Expected)
            << C.Gender << " / " << C.Number << " / " << C.Person << " / " << C.Mood;
    }
}

// A row for the complete form: the fields of TDeriveCase plus what the pronoun depends on. The
// model name is used directly as the model's infinitive, so "odd" has no special meaning here.
struct TComposeCase {
    const char* Name;
    std::string Infinitive;
    char ClassLetter;
    std::string ModelInfinitive;
    std::string Mood, Tense, Form, Number, Person, Gender;
    // Asks for a pronoun in the imperative. The rows show that the subjunctive has its pronoun
    // with or without it, and that the infinitive and participle get none even when it is true.
    bool UseImpPron;
    std::string Expected;
};

void PrintTo(const TComposeCase& C, std::ostream* Os)
{
    *Os << C.Name;
}

class Compose : public ::testing::TestWithParam<TComposeCase> {};

// The model text is the one the Derive tests use, so a row that fails here while its bare form is
// right there points to the pronoun or to the order of the parts.
TEST_P(Compose, PutsThePronounInFrontWhereTheMoodTakesOne)
{
    const TComposeCase& C = GetParam();
    const TVerb Verb{C.Infinitive, "", C.ClassLetter};
    const TVerb ModelVerb{C.ModelInfinitive, "", 'I'};
    EXPECT_EQ(ComposeForm(Resolved(Verb, ModelVerb), gw::Slot(C.Mood, C.Tense, C.Number, C.Person),
                          gw::Form(C.Form), gw::Gender(C.Gender), C.UseImpPron, Model(C.ModelInfinitive)),
              C.Expected);
}

// The parts stand in the order pronoun, "no", form, as in "nosotras no vend--emos". "n/a" again
// stands alone, while an absent key leaves the parts in front of it with their blank: "yo " or
// "ellas no ". The last three rows differ from the bare form: an infinitive that does not end in
// lower-case "er", or is empty, gives an empty result, although DeriveForm answers "vend--o" for
// the same vivir.
INSTANTIATE_TEST_SUITE_P(
    Forms, Compose,
    ::testing::Values(TComposeCase{"IndicativeMasculine", "beber", 'R', "vender", "indicative", "present",
                                   Aff, Sg, P1, "masculine", false, "yo beb--o"},
                      TComposeCase{"PronounBeforeNegation", "vender", 'R', "vender", "indicative", "present",
                                   Neg, Pl, P1, "feminine", false, "nosotras no vend--emos"},
                      TComposeCase{"SubjunctiveLikeIndicative", "comer", 'R', "vender", "subjunctive",
                                   "imperfect", Neg, Pl, P3, "feminine", false, "ellas no com--ieran"},
                      TComposeCase{"SubjunctiveIgnoresUseImpPron", "comer", 'R', "vender", "subjunctive",
                                   "imperfect", Aff, Pl, P3, "masculine", true, "ellos com--ieran"},
                      TComposeCase{"ImperativeWithoutPronoun", "beber", 'R', "vender", "imperative",
                                   "imperative", Aff, Sg, P2, "masculine", false, "beb--e"},
                      TComposeCase{"ImperativeNegativeWithoutPronoun", "beber", 'R', "vender", "imperative",
                                   "imperative", Neg, Sg, P2, "masculine", false, "no beb--as"},
                      TComposeCase{"ImperativeSecondSingular", "beber", 'R', "vender", "imperative",
                                   "imperative", Neg, Sg, P2, "feminine", true, "tú no beb--as"},
                      TComposeCase{"ImperativeThirdSingularMasculine", "beber", 'R', "vender", "imperative",
                                   "imperative", Aff, Sg, P3, "masculine", true, "usted beb--a"},
                      TComposeCase{"ImperativeThirdSingularFeminine", "beber", 'R', "vender", "imperative",
                                   "imperative", Aff, Sg, P3, "feminine", true, "usted beb--a"},
                      TComposeCase{"ImperativeThirdPluralFeminine", "beber", 'R', "vender", "imperative",
                                   "imperative", Neg, Pl, P3, "feminine", true, "ustedes no beb--an"},
                      TComposeCase{"ImperativeSecondPluralFeminine", "beber", 'R', "vender", "imperative",
                                   "imperative", Aff, Pl, P2, "feminine", true, "vosotras beb--ed"},
                      TComposeCase{"PrefixedImperativeWithPronoun", "detener", 'i', "tener", "imperative",
                                   "imperative", Aff, Sg, P2, "masculine", true, "tú detén--$"},
                      TComposeCase{"InfinitiveNegativeWithoutPronoun", "comer", 'R', "vender", "infinitive",
                                   "infinitive", Neg, "-", "-", "feminine", true, "no com--er"},
                      TComposeCase{"ParticipleNegativeWithoutPronoun", "detener", 'i', "tener", "participle",
                                   "past participle", Neg, "-", "-", "masculine", true, "no deten--ido"},
                      TComposeCase{"NaTakesNoPronoun", "beber", 'R', "vender", "imperative", "imperative",
                                   Neg, Sg, P1, "masculine", true, "n/a"},
                      TComposeCase{"MissingFormIsThePronounAndABlank", "beber", 'R', "vender", "indicative",
                                   "future", Aff, Sg, P1, "masculine", false, "yo "},
                      TComposeCase{"MissingNegativeFormIsPronounAndNo", "beber", 'R', "vender", "indicative",
                                   "future", Neg, Pl, P3, "feminine", false, "ellas no "},
                      TComposeCase{"VerbNotInErIsEmpty", "vivir", 'R', "vender", "indicative", "present", Aff,
                                   Sg, P1, "masculine", false, ""},
                      TComposeCase{"UpperCaseErIsNotEr", "COMER", 'R', "vender", "indicative", "present", Aff,
                                   Sg, P1, "masculine", false, ""},
                      TComposeCase{"EmptyInfinitiveIsEmpty", "", '\0', "vender", "infinitive", "infinitive",
                                   Aff, "-", "-", "masculine", false, ""}),
    [](const ::testing::TestParamInfo<TComposeCase>& Info) { return std::string(Info.param.Name); });

} // namespace
