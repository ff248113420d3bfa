#include "check_command.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "qlr_conj_render.h"
#include "qlr_main_data.h"
#include "qlr_main_exercise.h"
#include "qlr_slots.h"
#include "text_file.h"
#include "utf8.h"

namespace {

const std::set<char> KnownClasses{'R', 'T', 'I', 'i', 'S', 's'};
const std::vector<std::string> FixedModels{"vender", "hacer", "tener",  "poner", "traer",
                                           "caer",   "leer",  "perder", "mover"};

class TProblems {
public:
    void Add(const std::string& File, int Line, const std::string& Message)
    {
        std::cout << File << ':' << Line << ": " << Message << '\n';
        ++FCount;
    }
    int Count() const { return FCount; }

private:
    int FCount = 0;
};

std::string Quoted(const std::string& S)
{
    return "\"" + S + "\"";
}

int CountOf(const std::string& S, const std::string& What)
{
    int N = 0;
    for (std::size_t At = S.find(What); At != std::string::npos; At = S.find(What, At + What.size()))
        ++N;
    return N;
}

bool IsValidUtf8(const std::string& S)
{
    for (std::size_t I = 0; I < S.size();) {
        const std::size_t Bytes = utf8::CharBytes(S, I);
        if (Bytes == 1 && static_cast<unsigned char>(S[I]) >= 0x80) return false;
        I += Bytes;
    }
    return true;
}

struct TExpectedSlot {
    std::string Section, Key;
    bool Stressed;
};

std::vector<TExpectedSlot> ExpectedSlots()
{
    std::vector<TExpectedSlot> Slots;
    for (const TSlot& S : AllSlots())
        Slots.push_back({SlotSection(S.Mood, S.Tense), SlotKey(S.Mood, S.Number, S.Person),
                         IsStressedSlot(S.Mood, S.Tense, S.Number, S.Person)});
    return Slots;
}

// The text every form of a model must begin with, where other verbs derive from it.
std::string RequiredStart(const std::string& Model, bool Stressed)
{
    if (Model == "vender") return "vend";
    if (Model == "leer") return "le";
    if (Model == "perder") return Stressed ? "pierd" : "perd";
    if (Model == "mover") return Stressed ? "muev" : "mov";
    if (Model == "hacer") return "h";
    return "";
}

void CheckFormMarkup(const std::string& File, int Line, const std::string& Slot, const std::string& Form,
                     char ClassLetter, TProblems& P)
{
    if (Form.empty()) {
        P.Add(File, Line, Slot + ": the form is empty");
        return;
    }
    if (Form == "n/a") return;
    const int Double = CountOf(Form, "--");
    const int Single = CountOf(Form, "-") - 2 * Double;
    if (CountOf(Form, "---") > 0) P.Add(File, Line, Slot + ": three hyphens in a row in " + Quoted(Form));
    if (Double == 0) P.Add(File, Line, Slot + ": no \"--\" between stem and ending in " + Quoted(Form));
    if (Double > 1) P.Add(File, Line, Slot + ": more than one \"--\" in " + Quoted(Form));
    if (Single > 1) P.Add(File, Line, Slot + ": more than one single \"-\" in " + Quoted(Form));
    for (const char* Mark : {"$", "#", "*", "+"}) {
        if (CountOf(Form, Mark) > 1)
            P.Add(File, Line, Slot + ": the mark " + Quoted(Mark) + " twice in " + Quoted(Form));
        if (ClassLetter == 'S' && std::string(Mark) != "+" && CountOf(Form, Mark) > 0)
            P.Add(File, Line,
                  Slot + ": the mark " + Quoted(Mark) + " gives a semi-irregular verb no colour; use \"+\"");
    }
    if (Form.find("~~") != std::string::npos) P.Add(File, Line, Slot + ": \"~~\" in " + Quoted(Form));
    if (Form.find(' ') != std::string::npos) P.Add(File, Line, Slot + ": a blank inside " + Quoted(Form));
    if (!IsValidUtf8(Form)) P.Add(File, Line, Slot + ": invalid UTF-8 in the form");
}

void CheckModelFile(const std::string& Model, char ClassLetter, TProblems& P)
{
    const std::string File = ModelFileNameOf(TVerb{Model, "", ClassLetter});
    const std::string Shown = File.substr(2); // without "./"
    bool Exists = false;
    std::string Text;
    try {
        Text = ReadWholeFile(File, Exists);
    } catch (const std::exception& E) {
        P.Add(Shown, 1, E.what());
        return;
    }
    if (!Exists) {
        P.Add(Shown, 1, "the model form file of " + Quoted(Model) + " is missing");
        return;
    }
    if (Text.compare(0, 3, "\xEF\xBB\xBF") == 0) P.Add(Shown, 1, "the file starts with a byte-order mark");
    const TIniFile Ini = TIniFile::FromText(Text);

    auto Lower = [](std::string S) {
        std::transform(S.begin(), S.end(), S.begin(),
                       [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
        return S;
    };
    const std::vector<TExpectedSlot> Expected = ExpectedSlots();
    std::set<std::string> Sections;
    std::map<std::pair<std::string, std::string>, bool> Keys; // to whether the slot is stressed
    for (const TExpectedSlot& S : Expected) {
        Sections.insert(S.Section);
        Keys[{S.Section, Lower(S.Key)}] = S.Stressed;
    }

    std::map<std::string, int> SectionLine;
    for (const auto& Head : Ini.SectionHeads()) {
        const std::string Name = Lower(Head.Name);
        if (!Sections.count(Name))
            P.Add(Shown, Head.Line, "unknown section [" + Head.Name + "]");
        else if (SectionLine.count(Name))
            P.Add(Shown, Head.Line, "section [" + Head.Name + "] given twice");
        else
            SectionLine[Name] = Head.Line;
    }

    std::map<std::pair<std::string, std::string>, int> KeyLine;
    for (const auto& E : Ini.Entries()) {
        const auto Id = std::make_pair(Lower(E.Section), Lower(E.Key));
        const std::string Slot = "[" + E.Section + "] " + E.Key;
        if (!Sections.count(Id.first)) continue;
        if (!Keys.count(Id)) {
            P.Add(Shown, E.Line, "unknown key " + Slot);
            continue;
        }
        if (KeyLine.count(Id)) {
            P.Add(Shown, E.Line, Slot + " given twice; the first value counts");
            continue;
        }
        KeyLine[Id] = E.Line;

        const bool Imperative = Id.first == "imperative";
        if (Imperative && Id.second == "p11") {
            if (E.Value != "n/a") P.Add(Shown, E.Line, "[imperative] P11 must be n/a or absent");
            continue;
        }
        if (!Imperative && E.Value.find(',') != std::string::npos)
            P.Add(Shown, E.Line, Slot + ": a comma outside the imperative stays in the form");
        std::vector<std::string> Variants{E.Value};
        if (Imperative) {
            const std::size_t Comma = E.Value.find(',');
            if (Comma != std::string::npos) Variants = {E.Value.substr(0, Comma), E.Value.substr(Comma + 1)};
            if (CountOf(E.Value, ",") > 1) P.Add(Shown, E.Line, Slot + ": more than one comma");
        }
        const std::string Start = RequiredStart(Model, Keys.at(Id));
        for (const std::string& V : Variants) {
            CheckFormMarkup(Shown, E.Line, Slot, V, ClassLetter, P);
            if (!Start.empty() && V != "n/a" && V.compare(0, Start.size(), Start) != 0)
                P.Add(Shown, E.Line,
                      Slot + ": " + Quoted(V) + " must begin with " + Quoted(Start) +
                          ", the stem that derived verbs replace");
        }
    }

    std::set<std::string> MissingSections;
    for (const TExpectedSlot& S : Expected) {
        const auto Id = std::make_pair(S.Section, Lower(S.Key));
        if (KeyLine.count(Id) || (S.Section == "imperative" && S.Key == "P11")) continue;
        const auto Head = SectionLine.find(S.Section);
        if (Head != SectionLine.end())
            P.Add(Shown, Head->second, "[" + S.Section + "] " + S.Key + " is missing");
        else if (MissingSections.insert(S.Section).second)
            P.Add(Shown, 1, "section [" + S.Section + "] is missing");
    }
}

// Every slot of a listed verb must give a form the learner can be asked.
void CheckVerbForms(const TVerb& Verb, int Line, const TVerbs& Verbs, int NumVerbs, TProblems& P)
{
    const TVerb ModelVerb = GetModelVerb(Verbs, NumVerbs, Verb);
    OpenModelFile(ModelVerb);
    const TIniFile& Ini = *ModelFile;
    const TVerb AsModel{ModelVerb.Infinitive, "", 'S'};
    int Reported = 0;
    for (const TSlot& S : AllSlots()) {
        if (S.Mood == "imperative" && S.Number == "singular" && S.Person == "1st person") continue;
        for (const std::string& Form : Forms) {
            const std::string Where =
                (S.Mood == S.Tense || S.Mood == "participle" ? S.Tense : S.Mood + " " + S.Tense) +
                (S.Number == "-" ? "" : ", " + S.Person + " " + S.Number) + " (" + Form + ")";
            const std::string Bare =
                DeriveForm(Verb, ModelVerb, S.Mood, S.Tense, Form, S.Number, S.Person, Ini);
            const std::string Own =
                Form == "negative" ? Bare.substr(std::min<std::size_t>(3, Bare.size())) : Bare;
            std::string Problem;
            if (Own.empty())
                Problem = "no form";
            else if (Bare == "n/a")
                Problem = "the form is n/a";
            else if (Verb.Infinitive != ModelVerb.Infinitive &&
                     (Verb.ClassLetter == 'R' || Verb.ClassLetter == 's' || Verb.ClassLetter == 'i')) {
                // A derived verb whose form is still the model's own was not derived.
                const std::string ModelForm =
                    DeriveForm(AsModel, ModelVerb, S.Mood, S.Tense, Form, S.Number, S.Person, Ini);
                if (ModelForm == Bare)
                    Problem = (Verb.ClassLetter == 'i' ? "the form is the model's own: "
                                                       : "the model's stem was not replaced: ") +
                              Quoted(Bare);
            }
            if (Problem.empty()) {
                std::string Cell = ComposeForm(Verb, ModelVerb, S.Mood, S.Tense, Form, S.Number, S.Person,
                                               "masculine", true, Ini);
                const std::string Answer = StripMarkup(Cell);
                ApplySeparation(Cell, true, true);
                if (Answer.find_first_of("$#*+~,") != std::string::npos ||
                    Cell.find_first_of("$#*+~,") != std::string::npos)
                    Problem = "markup left in " + Quoted(Answer);
                else if (!IsValidUtf8(Answer))
                    Problem = "invalid UTF-8 in the form";
            }
            if (!Problem.empty() && Reported++ < 5)
                P.Add("verbs.txt", Line, Quoted(Verb.Infinitive) + ", " + Where + ": " + Problem);
        }
    }
}

} // namespace

int RunCheckCommand(const std::vector<std::string>& Args)
{
    if (!Args.empty()) {
        std::cerr << "quellar-data: check takes no arguments\n";
        return 2;
    }
    TProblems P;
    bool Exists = false;
    std::string Text;
    try {
        Text = ReadWholeFile("verbs.txt", Exists);
    } catch (const std::exception& E) {
        P.Add("verbs.txt", 1, E.what());
        return 1;
    }
    if (!Exists) {
        P.Add("verbs.txt", 1, "the verb list is missing");
        return 1;
    }
    const std::vector<std::string> Lines = SplitLines(Text);
    if (Lines.size() > 100)
        P.Add("verbs.txt", 101,
              "only the first 100 lines are read; " + std::to_string(Lines.size() - 100) + " more follow");
    TVerbs Verbs;
    int NumVerbs = 0;
    ParseVerbList(Text, Verbs, NumVerbs);

    std::map<std::string, int> FirstLine;
    std::map<std::string, char> Models; // model infinitive -> class letter of its own record
    int Listed = 0;
    bool HasRegular = false, HasIrregular = false, HasSemi = false;
    for (int I = 0; I < NumVerbs; ++I) {
        const int Line = I + 1;
        const std::string& Raw = Lines[I];
        const TVerb& V = Verbs[I];
        if (Raw.empty()) {
            P.Add("verbs.txt", Line, "empty line: it takes a position and gives an empty record");
            continue;
        }
        if (!IsValidUtf8(Raw)) P.Add("verbs.txt", Line, "invalid UTF-8");
        if (utf8::Length(Raw) < 16) {
            P.Add("verbs.txt", Line, "the line is shorter than 16 characters: no class letter in column 16");
            continue;
        }
        if (utf8::Length(Raw) > 16 && utf8::Copy(Raw, 17, 1) != " ")
            P.Add("verbs.txt", Line, "column 17 should be a blank");
        if (utf8::Copy(Raw, 15, 1) != " " && utf8::Copy(Raw, 16, 1) != std::string(1, V.ClassLetter))
            P.Add("verbs.txt", Line, "the class letter is not a single-byte letter");
        if (!KnownClasses.count(V.ClassLetter)) {
            P.Add("verbs.txt", Line,
                  "column 16 holds " + Quoted(utf8::Copy(Raw, 16, 1)) + ", not a class letter (R T I i S s)");
            continue;
        }
        ++Listed;
        if (V.Infinitive.size() < 3 || V.Infinitive.compare(V.Infinitive.size() - 2, 2, "er") != 0)
            P.Add("verbs.txt", Line, Quoted(V.Infinitive) + " does not end in \"er\"");
        if (V.Infinitive.find(' ') != std::string::npos)
            P.Add("verbs.txt", Line,
                  Quoted(V.Infinitive) + " holds a blank; the infinitive must fit into 15 characters");
        if (!FirstLine.emplace(V.Infinitive, Line).second)
            P.Add("verbs.txt", Line,
                  Quoted(V.Infinitive) + " is listed twice; line " + std::to_string(FirstLine[V.Infinitive]) +
                      " counts");
        if (V.Note.empty()) P.Add("verbs.txt", Line, Quoted(V.Infinitive) + " has no English meaning");
        HasRegular |= V.ClassLetter == 'R';
        HasIrregular |= V.ClassLetter == 'I' || V.ClassLetter == 'i';
        HasSemi |= V.ClassLetter == 'S' || V.ClassLetter == 's';
        const TVerb Model = GetModelVerb(Verbs, NumVerbs, V);
        if (Model.Infinitive.empty()) {
            P.Add("verbs.txt", Line,
                  "no model verb fits " + Quoted(V.Infinitive) + " of class " +
                      Quoted(std::string(1, V.ClassLetter)));
            continue;
        }
        if (Model.ClassLetter == '?')
            P.Add("verbs.txt", Line,
                  "the model verb " + Quoted(Model.Infinitive) + " of " + Quoted(V.Infinitive) +
                      " is not listed");
        if (V.ClassLetter == 'I' || V.ClassLetter == 'S')
            Models[V.Infinitive] = V.ClassLetter;
        else
            Models.emplace(Model.Infinitive, Model.ClassLetter);
    }
    if (!HasRegular || !HasIrregular || !HasSemi)
        P.Add("verbs.txt", 1,
              "the list needs at least one regular, one irregular and one semi-irregular verb");

    for (const std::string& Fixed : FixedModels) {
        const TVerb V = FindVerb(Fixed, Verbs, NumVerbs);
        const char Expected = Fixed == "vender"                                            ? 'T'
                              : (Fixed == "leer" || Fixed == "perder" || Fixed == "mover") ? 'S'
                                                                                           : 'I';
        if (V.ClassLetter != '?' && V.ClassLetter != Expected)
            P.Add("verbs.txt", FirstLine[Fixed],
                  "the model verb " + Quoted(Fixed) + " must have the class " +
                      Quoted(std::string(1, Expected)));
    }

    for (const auto& [Model, Class] : Models)
        CheckModelFile(Model, Class, P);
    for (int I = 0; I < NumVerbs; ++I)
        if (KnownClasses.count(Verbs[I].ClassLetter) && utf8::EndsWith(Verbs[I].Infinitive, "er"))
            CheckVerbForms(Verbs[I], I + 1, Verbs, NumVerbs, P);

    if (P.Count() > 0) {
        std::cout << P.Count() << " problem(s) found\n";
        return 1;
    }
    std::cout << "quellar-data check: " << Listed << " verbs and " << Models.size()
              << " model form files, no problems\n";
    return 0;
}
