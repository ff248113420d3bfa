// The shipped data: it passes the data checker, and a sample of verbs of every
// class gives the forms of a standard conjugation reference.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "../core/grammar_words.h"
#include "data_tool_run.h"
#include "qlr_derive.h"
#include "qlr_exercise.h"
#include "qlr_grammar.h"
#include "qlr_model_file.h"
#include "qlr_verb_list.h"

using namespace qlr;

namespace {

// Tests the verb data by two routes. The plain tests run the data tool through RunTool and judge
// its exit code and its text, on the shipped data or on a fixture directory with planted faults.
// The fixture here calls the library in the test process: it loads the verb list, and Answer
// resolves a verb, opens its model file and composes one form, which the last test compares with a
// table of expected forms. The working directory belongs to the whole process, so the fixture sets
// it before loading and puts it back afterwards.
class ShippedData : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old directory has to be saved before the change, since TearDown has no other record
        // of it.
        Previous = std::filesystem::current_path();
        std::filesystem::current_path(QUELLAR_DATA_DIR);
        // LoadVerbList is given no path, so it comes after the change of directory.
        Verbs = LoadVerbList();
    }
    // GoogleTest calls this after a failed test body too, so a failure here does not leave later
    // tests of the same process in the data directory.
    void TearDown() override { std::filesystem::current_path(Previous); }

    // The exercise answer for one slot (markup stripped), masculine, no imperative pronoun.
    std::string Answer(const std::string& Infinitive, const std::string& Mood, const std::string& Tense,
                       const std::string& Number, const std::string& Person, const std::string& Form)
    {
        // Find gives a pointer into the list, null for a verb that is not there.
        const TVerb* Verb = Verbs.Find(Infinitive);
        if (!Verb) {
            // ADD_FAILURE is used because the fatal assertions need a function returning void. The
            // empty string returned next matches no row of the table, so the caller's comparison
            // fails as well.
            ADD_FAILURE() << Infinitive << " is not listed";
            return "";
        }
        // A verb may take its forms from another one, as the fault fixture has "morder" follow
        // "mover", so the file to open is named by the resolved verb and not by Infinitive.
        const TResolvedVerb Resolved = Verbs.Resolve(*Verb);
        // This must come before ComposeForm, which is handed whatever ModelFile() gives for the
        // verb just opened.
        Cache.OpenModelFile(Resolved.ModelVerb);
        namespace gw = grammarwords;
        // The result is the whole answer a learner would give: "él vendió" with its pronoun in the
        // indicative, but "no comas" in the imperative, where the false argument leaves the
        // pronoun out.
        return StripMarkup(ComposeForm(Resolved, gw::Slot(Mood, Tense, Number, Person), gw::Form(Form),
                                       TGender::Masculine, false, Cache.ModelFile()));
    }

    TVerbList Verbs;
    TModelFileCache Cache;
    std::filesystem::path Previous;
};

TEST(ShippedDataCheck, PassesTheDataCheckerWithAHundredVerbs)
{
    // Without a directory argument the tool works on the shipped data; the fault test below passes
    // its own.
    const TRun R = RunTool("check");
    EXPECT_EQ(R.ExitCode, 0) << R.Out << R.Err;
    EXPECT_TRUE(Has(R.Out, "100 verbs")) << R.Out;
}

TEST(ShippedDataCheck, FormsToolPrintsEverySlotOfEveryVerb)
{
    // The two options choose which form is printed and add no rows, so the count below is one line
    // for each slot of a verb. A slot without a form must still have its line.
    const TRun R = RunTool("forms --negative --feminine");
    // Fatal, because counting the lines of a failed run would only add a second, misleading
    // failure.
    ASSERT_EQ(R.ExitCode, 0) << R.Err;
    std::size_t Lines = 0;
    for (char C : R.Out)
        Lines += C == '\n';
    // Counted from verbs.txt itself, so that a verb the tool drops shows up as a difference.
    // Entries with an empty infinitive are not verbs and are left out.
    std::size_t Listed = 0;
    for (const TVerb& Verb : ParseVerbList(ReadAll(std::string(QUELLAR_DATA_DIR) + "/verbs.txt")))
        Listed += !Verb.Infinitive.empty();
    // With no verbs and no output the next comparison would be 0 against 0 and pass.
    EXPECT_GT(Listed, 0u);
    EXPECT_EQ(Lines, Listed * SlotCount);
}

TEST(DataCheck, ReportsEachFaultWithItsFileAndLine)
{
    // The fixture directory holds a small verb list and model files with one planted fault or more
    // in each file named below.
    const TRun R = RunTool("check", std::string(QUELLAR_FIXTURES_DIR) + "/data_check_faults");
    // Both streams are joined, so the test does not depend on which one carries a message.
    const std::string Output = R.Out + R.Err;
    // Faults found in the data give 1; a request the tool cannot serve, such as the unlisted verb
    // in the next test, gives 2.
    EXPECT_EQ(R.ExitCode, 1);
    // Each text is searched for on its own, so neither the order of the messages nor further ones
    // matter, and one run names all that are missing.
    for (const char* Line : {
             "verbs.txt:3: \"comer\" is listed twice",
             "verbs.txt:4: \"hablar\" does not end in \"er\"",
             "verbs.txt:6: the model verb \"mover\" of \"morder\" is not listed",
             "verbs.txt:7: the line is shorter than 16 characters",
             // A file that is not there has no line.
             "verbs/mover.ini: the model form file of \"mover\" is missing",
             // Nor has a missing section.
             "verbs/tener.ini: section [subjunctive_imperfect] is missing",
             "verbs/vender.ini:10: [imperative] P13: \"ven-d--a\" must begin with \"vend\"",
             "verbs/leer.ini:15: [indicative_present] P11: the mark \"$\" gives a semi-irregular verb no "
             "colour",
             "verbs/leer.ini:16: [indicative_present] P12: a comma outside the imperative",
             // The stressed slots of the stem-vowel change hold "pierd", the others "perd".
             "verbs/perder.ini:15: [indicative_present] P11: \"perd--o+\" must begin with \"pierd\"",
             "verbs/perder.ini:18: [indicative_present] P21: \"pierd--emos\" must begin with \"perd\"",
             "verbs.txt:2: \"comer\", subjunctive present, 3rd person singular (affirmative): the model's "
             "stem was not "
             "replaced",
             "verbs.txt:6: \"morder\", infinitive (affirmative): no form",
         })
        EXPECT_NE(Output.find(Line), std::string::npos) << "missing: " << Line << "\n" << Output;
    // A missing section is one problem, not one per key.
    EXPECT_EQ(Output.find("[subjunctive_imperfect] P12 is missing"), std::string::npos);
}

TEST(DataCheck, FormsOfAnUnlistedVerbIsAnError)
{
    const TRun R = RunTool("forms hablar");
    EXPECT_EQ(R.ExitCode, 2);
    EXPECT_TRUE(Has(R.Err, "hablar")) << R.Err;
}

// One expected form; the fields up to Form stand in the order of Answer's parameters, and the rows
// below are filled by position.
struct TReference {
    const char* Infinitive;
    // The imperative repeats its name as the tense, and "participle" covers both the gerund and
    // the past participle, told apart by Tense.
    const char* Mood;
    const char* Tense;
    // Number and Person are both "-" for the participles, which have neither.
    const char* Number;
    const char* Person;
    const char* Form;
    // Compared letter for letter, accents, pronoun and "no" included.
    const char* Expected;
};

// Typed from a standard conjugation reference, not from the data files.
const TReference References[] = {
    // regular (vender and its plain transfer)
    {"vender", "indicative", "preterite", "singular", "3rd person", "affirmative", "él vendió"},
    {"comer", "indicative", "present", "plural", "2nd person", "affirmative", "vosotros coméis"},
    {"comer", "imperative", "imperative", "singular", "2nd person", "negative", "no comas"},
    {"comer", "imperative", "imperative", "plural", "2nd person", "affirmative", "comed"},
    {"beber", "subjunctive", "imperfect", "plural", "1st person", "affirmative", "nosotros bebiéramos"},
    {"aprender", "indicative", "future", "plural", "2nd person", "affirmative", "vosotros aprenderéis"},
    {"correr", "participle", "past participle", "-", "-", "affirmative", "corrido"},
    {"toser", "participle", "gerund", "-", "-", "negative", "no tosiendo"},
    // irregular, own models
    {"tener", "indicative", "present", "singular", "1st person", "affirmative", "yo tengo"},
    {"tener", "imperative", "imperative", "singular", "2nd person", "affirmative", "ten"},
    {"hacer", "indicative", "preterite", "singular", "3rd person", "affirmative", "él hizo"},
    {"hacer", "participle", "past participle", "-", "-", "affirmative", "hecho"},
    {"ser", "indicative", "imperfect", "plural", "1st person", "affirmative", "nosotros éramos"},
    {"ser", "imperative", "imperative", "singular", "2nd person", "affirmative", "sé"},
    {"ver", "indicative", "preterite", "singular", "1st person", "affirmative", "yo vi"},
    {"ver", "indicative", "present", "plural", "2nd person", "affirmative", "vosotros veis"},
    {"caber", "indicative", "present", "singular", "1st person", "affirmative", "yo quepo"},
    {"haber", "indicative", "future", "singular", "3rd person", "affirmative", "él habrá"},
    {"poder", "subjunctive", "imperfect", "singular", "1st person", "affirmative", "yo pudiera"},
    {"caer", "indicative", "preterite", "plural", "3rd person", "affirmative", "ellos cayeron"},
    // irregular, derived
    {"detener", "imperative", "imperative", "singular", "2nd person", "affirmative", "detén"},
    {"detener", "imperative", "imperative", "singular", "2nd person", "negative", "no detengas"},
    {"mantener", "indicative", "preterite", "singular", "1st person", "affirmative", "yo mantuve"},
    {"componer", "imperative", "imperative", "singular", "2nd person", "affirmative", "compón"},
    {"suponer", "participle", "past participle", "-", "-", "affirmative", "supuesto"},
    {"satisfacer", "indicative", "preterite", "singular", "3rd person", "affirmative", "él satisfizo"},
    {"deshacer", "indicative", "future", "singular", "1st person", "affirmative", "yo desharé"},
    {"atraer", "participle", "gerund", "-", "-", "affirmative", "atrayendo"},
    {"decaer", "indicative", "present", "singular", "1st person", "affirmative", "yo decaigo"},
    // semi-irregular, own models
    {"conocer", "indicative", "present", "singular", "1st person", "affirmative", "yo conozco"},
    {"conocer", "subjunctive", "present", "plural", "2nd person", "affirmative", "vosotros conozcáis"},
    {"volver", "participle", "past participle", "-", "-", "affirmative", "vuelto"},
    {"romper", "participle", "past participle", "-", "-", "affirmative", "roto"},
    {"coger", "indicative", "present", "singular", "1st person", "affirmative", "yo cojo"},
    {"vencer", "subjunctive", "present", "singular", "3rd person", "negative", "él no venza"},
    {"oler", "indicative", "present", "singular", "3rd person", "affirmative", "él huele"},
    {"leer", "indicative", "preterite", "plural", "3rd person", "affirmative", "ellos leyeron"},
    // semi-irregular, derived
    {"entender", "indicative", "present", "singular", "1st person", "affirmative", "yo entiendo"},
    {"entender", "indicative", "present", "plural", "1st person", "affirmative", "nosotros entendemos"},
    {"entender", "imperative", "imperative", "plural", "3rd person", "negative", "no entiendan"},
    {"encender", "subjunctive", "imperfect", "singular", "3rd person", "affirmative", "él encendiera"},
    {"morder", "indicative", "present", "plural", "3rd person", "affirmative", "ellos muerden"},
    {"promover", "imperative", "imperative", "singular", "2nd person", "affirmative", "promueve"},
    {"creer", "participle", "gerund", "-", "-", "affirmative", "creyendo"},
    {"poseer", "indicative", "preterite", "singular", "3rd person", "affirmative", "él poseyó"},
    {"creer", "indicative", "preterite", "plural", "1st person", "affirmative", "nosotros creímos"},
};

TEST_F(ShippedData, SampleVerbsOfEveryClassGiveTheReferenceForms)
{
    for (const TReference& R : References) {
        // The trace names the row in any failure of this pass, including the one Answer reports
        // itself, for example "tener, indicative present, 1st person singular (affirmative)".
        SCOPED_TRACE(std::string(R.Infinitive) + ", " + R.Mood + " " + R.Tense + ", " + R.Person + " " +
                     R.Number + " (" + R.Form + ")");
        // Not fatal, so a wrong form does not hide the rows after it.
        EXPECT_EQ(Answer(R.Infinitive, R.Mood, R.Tense, R.Number, R.Person, R.Form), R.Expected);
    }
}

} // namespace
