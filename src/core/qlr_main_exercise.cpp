#include "qlr_main_exercise.h"

#include <cmath>
#include <random>
#include <stdexcept>

#include "qlr_main_data.h"
#include "utf8.h"

namespace {

std::mt19937& Generator()
{
    static std::mt19937 Engine{5489u};
    return Engine;
}

char Upper(char C)
{
    return (C >= 'a' && C <= 'z') ? static_cast<char>(C - 'a' + 'A') : C;
}

} // namespace

void SeedRandom(std::uint32_t Seed)
{
    Generator().seed(Seed);
}

int RandomInt(int n)
{
    if (n <= 1) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(Generator());
}

std::string BuildVerbSelector(bool Regular, bool Irregular, bool SemiIrregular)
{
    if (Regular && Irregular && SemiIrregular) return "er_all";
    std::string Selector;
    if (Regular) Selector += "er_regall+";
    if (SemiIrregular) Selector += "er_semirregall+";
    if (Irregular) Selector += "er_irregall";
    if (!Selector.empty() && Selector.back() == '+') Selector.pop_back();
    return Selector;
}

bool VerbAdmitted(const std::string& VerbSelector, char ClassLetter)
{
    return VerbSelector == "er_all" || (VerbSelector.compare(0, 9, "er_regall") == 0 && ClassLetter == 'R') ||
           (VerbSelector.find("er_semirregall") != std::string::npos && Upper(ClassLetter) == 'S') ||
           (VerbSelector.find("er_irregall") != std::string::npos && Upper(ClassLetter) == 'I');
}

bool AnyVerbAdmitted(int NumVerbs, const TVerbs& Verbs, const std::string& VerbSelector)
{
    for (int I = 0; I < NumVerbs && I < static_cast<int>(Verbs.size()); ++I)
        if (VerbAdmitted(VerbSelector, Verbs[I].ClassLetter)) return true;
    return false;
}

std::string AbbreviateSlot(const std::string& Number, const std::string& Person, const std::string& Gender)
{
    std::string Result;
    if (Person != "-" && Number != "-") {
        Result = Person + " " + Number;
        if (Gender == "feminine") Result += ", " + Gender;
    } else if (Gender == "feminine") {
        Result = Gender;
    }
    utf8::ReplaceFirst(Result, "person", "pers");
    utf8::ReplaceFirst(Result, "singular", "sg");
    utf8::ReplaceFirst(Result, "plural", "pl");
    utf8::ReplaceFirst(Result, "feminine", "fem");
    return Result;
}

std::string StripMarkup(const std::string& Form)
{
    std::string Answer;
    Answer.reserve(Form.size());
    for (char C : Form)
        if (C != '-') Answer += C;
    for (const char* Mark : {"$", "#", "*", "+"})
        utf8::ReplaceFirst(Answer, Mark, "");
    return Answer;
}

void MakeQuestion(const TVerb& Verb, const TVerb& ModelVerb, bool SelInd, bool SelSubj, bool SelImp,
                  bool SelPart, bool SelMasc, bool SelFem, bool SelAff, bool SelNeg, bool UseImpPron,
                  const TExDisplayOptions& Display, std::string& QuestionText, std::string& ExpectedAnswer)
{
    if (!(SelInd || SelSubj || SelImp || SelPart) || !(SelMasc || SelFem))
        throw std::logic_error("No mood or no gender is selected for the exercise.");

    // Mood by fixed buckets: participle 1, imperative 3, indicative 9, subjunctive 8 out of 21.
    std::string Mood;
    while (Mood.empty()) {
        const int G = RandomInt(21);
        if (G == 0 && SelPart)
            Mood = "participle";
        else if (G >= 1 && G <= 3 && SelImp)
            Mood = "imperative";
        else if (G >= 4 && G <= 12 && SelInd)
            Mood = "indicative";
        else if (G >= 13 && SelSubj)
            Mood = "subjunctive";
    }

    std::string Tense;
    if (Mood == "participle")
        Tense = Tenses[1][RandomInt(2)];
    else if (Mood == "imperative")
        Tense = Tenses[2][0];
    else if (Mood == "indicative")
        Tense = Tenses[3][RandomInt(5)];
    else
        Tense = Tenses[4][RandomInt(2)];

    std::string Number = "-";
    std::string Person = "-";
    if (Mood != "participle") {
        Number = Numbers[RandomInt(2)];
        for (;;) {
            const int P = 1 + RandomInt(3);
            if (Mood == "imperative" && Number == "singular" && P == 1) continue;
            Person = Persons[P - 1];
            break;
        }
    }

    std::string Form;
    if (SelAff && SelNeg)
        Form = Forms[RandomInt(2)];
    else if (SelAff)
        Form = "affirmative";
    else
        Form = "negative";

    std::string Gender;
    while (Gender.empty()) {
        const int K = 1 + RandomInt(2);
        if (K == 1 && SelMasc) Gender = "masculine";
        if (K == 2 && SelFem) Gender = "feminine";
    }

    QuestionText = Verb.Infinitive + ",";
    if ((Mood == "indicative" && !Display.NoInd) || Mood == "subjunctive") QuestionText += " " + Mood;
    QuestionText += " " + Tense;
    const std::string Slot = AbbreviateSlot(Number, Person, Gender);
    if (!Slot.empty()) QuestionText += ", " + Slot;
    if (Form != "affirmative" || !Display.NoAff) QuestionText += " (" + Form + ")";

    static const TIniFile NoFile;
    const TIniFile& File = ModelFile ? *ModelFile : NoFile;
    // A form missing from the model's file (or the whole file missing) is no
    // form: asking for it would teach a bare pronoun or prefix ("él de").
    if (ModelForm(Mood, Tense, Form, Number, Person, File).empty()) {
        ExpectedAnswer = "n/a";
        return;
    }
    ExpectedAnswer = StripMarkup(
        ComposeForm(Verb, ModelVerb, Mood, Tense, Form, Number, Person, Gender, UseImpPron, File));
}

void PickExerciseVerb(int NumVerbs, const TVerbs& Verbs, const std::string& VerbSelector, bool SelInd,
                      bool SelSubj, bool SelImp, bool SelPart, bool SelMasc, bool SelFem, bool SelAff,
                      bool SelNeg, bool UseImpPron, const TExDisplayOptions& Display, TVerb& CurVerb,
                      std::string& QuestionText, std::string& ExpectedAnswer)
{
    if (!AnyVerbAdmitted(NumVerbs, Verbs, VerbSelector))
        throw std::logic_error("No listed verb belongs to the selected verb classes.");
    const int Count = std::min(NumVerbs, static_cast<int>(Verbs.size()));
    int Position;
    do {
        Position = 1 + RandomInt(Count);
    } while (!VerbAdmitted(VerbSelector, Verbs[Position - 1].ClassLetter));
    CurVerb = Verbs[Position - 1];
    const TVerb ModelVerb = GetModelVerb(Verbs, NumVerbs, CurVerb);
    OpenModelFile(ModelVerb);
    MakeQuestion(CurVerb, ModelVerb, SelInd, SelSubj, SelImp, SelPart, SelMasc, SelFem, SelAff, SelNeg,
                 UseImpPron, Display, QuestionText, ExpectedAnswer);
}

double SuccessRate(int Asked, int Correct)
{
    const double P = static_cast<double>(Correct) / Asked * 100;
    return std::trunc(100 * P) / 100;
}
