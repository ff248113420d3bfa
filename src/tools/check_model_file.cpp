// quellar-data check: one model form file against the format and its family.

#include <set>

#include "check_form_marks.h"
#include "check_support.h"
#include "qlr_derive.h"
#include "qlr_grammar.h"
#include "qlr_model_file.h"
#include "qlr_verbs_models.h"
#include "text_file.h"

namespace qlr {

namespace {

using TSlotId = std::pair<std::string, std::string>; // section, key in lower case

// The sections and keys a model form file holds, each with its slot.
struct TExpected {
    std::set<std::string> Sections;
    std::map<TSlotId, TSlot> Keys;
    // Only the key is lowered here, while CheckSectionHeads and CheckModelText lower both names
    // they read. SectionName must therefore give lower case already, or its section would be
    // reported as unknown and missing at once.
    TExpected()
    {
        for (const TSlot& S : SlotsInFillOrder()) {
            const std::string Section(SectionName(S));
            Sections.insert(Section);
            Keys[{Section, utf8::LowerAscii(std::string(KeyName(S)))}] = S;
        }
    }
};

// Adds a problem for every rule the form breaks instead of stopping at the first. Only an empty
// form and n/a end the check early: neither has a stem and an ending to look at.
void CheckFormMarkup(const std::string& File, int Line, const std::string& Slot, const std::string& Form,
                     char ClassLetter, TProblems& P)
{
    const TClassLetter* Class = FindClassLetter(ClassLetter);
    const bool OnlyPlusColours = Class && Class->Marks == TColourMarks::SemiIrregular;
    if (Form.empty()) {
        P.Add(File, Line, Slot + ": the form is empty");
        return;
    }
    if (Form == NotAvailable) return;
    const int Double = CountOf(Form, "--");
    // CountOf does not count overlapping matches, so each "--" accounts for two of the hyphens.
    // "a-b--c" has three hyphens and one "--", which leaves one single hyphen, the most allowed.
    const int Single = CountOf(Form, "-") - 2 * Double;
    // Needs its own test: "---" counts as one "--" and one single hyphen, and both of those
    // numbers are allowed.
    if (CountOf(Form, "---") > 0) P.Add(File, Line, Slot + ": three hyphens in a row in " + Quoted(Form));
    if (Double == 0) P.Add(File, Line, Slot + ": no \"--\" between stem and ending in " + Quoted(Form));
    if (Double > 1) P.Add(File, Line, Slot + ": more than one \"--\" in " + Quoted(Form));
    if (Single > 1) P.Add(File, Line, Slot + ": more than one single \"-\" in " + Quoted(Form));
    for (const char MarkLetter : IrregularityMarks) {
        const std::string Mark(1, MarkLetter);
        if (CountOf(Form, Mark) > 1)
            P.Add(File, Line, Slot + ": the mark " + Quoted(Mark) + " twice in " + Quoted(Form));
        if (OnlyPlusColours && Mark != "+" && CountOf(Form, Mark) > 0)
            P.Add(File, Line,
                  Slot + ": the mark " + Quoted(Mark) + " gives a semi-irregular verb no colour; use \"+\"");
    }
    // While the separation is made, "~~" stands in for "--", so a stored form may not hold one of
    // its own.
    if (Form.find("~~") != std::string::npos) P.Add(File, Line, Slot + ": \"~~\" in " + Quoted(Form));
    if (Form.find(' ') != std::string::npos) P.Add(File, Line, Slot + ": a blank inside " + Quoted(Form));
    if (!IsValidUtf8(Form)) P.Add(File, Line, Slot + ": invalid UTF-8 in the form");
}

// One value: its comma, its variants' markup and the start derived verbs replace.
void CheckValue(const std::string& Model, const std::string& File, const TIniFile::TEntry& E, const TSlot& S,
                const std::string& Start, char ClassLetter, TFormExceptions& Exceptions, TProblems& P)
{
    const std::string Slot = "[" + E.Section + "] " + E.Key;
    const bool Imperative = S.Mood == TMood::Imperative;
    // The unused slot is settled here, before the comma, mark and markup checks, which would have
    // no form to judge.
    if (IsUnusedSlot(S)) {
        if (E.Value != NotAvailable) P.Add(File, E.Line, "[imperative] P11 must be n/a or absent");
        return;
    }
    if (!Imperative && E.Value.find(',') != std::string::npos)
        P.Add(File, E.Line, Slot + ": a comma outside the imperative stays in the form");
    std::vector<std::string> Variants{E.Value};
    if (Imperative) {
        const std::size_t Comma = E.Value.find(',');
        // Splits at the first comma only: "a,b,c" gives "a" and "b,c", and the count below reports
        // the second comma.
        if (Comma != std::string::npos) Variants = {E.Value.substr(0, Comma), E.Value.substr(Comma + 1)};
        if (CountOf(E.Value, ",") > 1) P.Add(File, E.Line, Slot + ": more than one comma");
    }
    // A value without a comma serves both forms; only the imperative's differ.
    for (const TForm Form : AllForms) {
        // With "a,b" the affirmative is checked against "a" and the negative against "b". With "a"
        // alone only the affirmative is checked, so that one fault is not reported twice.
        const std::string& V = Variants[Form == TForm::Negative && Variants.size() > 1 ? 1 : 0];
        if (Form == TForm::Affirmative || Variants.size() > 1)
            CheckFormMarks(File, E.Line, Model, ClassLetter, S, Form, V, Exceptions, P);
    }
    for (const std::string& V : Variants) {
        CheckFormMarkup(File, E.Line, Slot, V, ClassLetter, P);
        // An empty Start means that nothing is required of the beginning. A form shorter than
        // Start is no special case: compare takes what there is, finds it different, and the form
        // is reported.
        if (!Start.empty() && V != NotAvailable && V.compare(0, Start.size(), Start) != 0)
            P.Add(File, E.Line,
                  Slot + ": " + Quoted(V) + " must begin with " + Quoted(Start) +
                      ", the stem that derived verbs replace");
    }
}

// Gives the line of the first head of each known section, by its lower-case name. CheckModelText
// reports missing keys at that line, so unknown sections stay out of the map and a repeated head
// does not change it.
std::map<std::string, int> CheckSectionHeads(const std::string& File, const TIniFile& Ini, const TExpected& X,
                                             TProblems& P)
{
    std::map<std::string, int> SectionLine;
    for (const auto& Head : Ini.SectionHeads()) {
        const std::string Name = utf8::LowerAscii(Head.Name);
        if (!X.Sections.count(Name))
            P.Add(File, Head.Line, "unknown section [" + Head.Name + "]");
        else if (SectionLine.count(Name))
            P.Add(File, Head.Line, "section [" + Head.Name + "] given twice");
        else
            SectionLine[Name] = Head.Line;
    }
    return SectionLine;
}

void CheckModelText(const std::string& Model, const std::string& File, const std::string& Text,
                    char ClassLetter, TFormExceptions& Exceptions, TProblems& P)
{
    if (Text.compare(0, 3, "\xEF\xBB\xBF") == 0) P.Add(File, 1, "the file starts with a byte-order mark");
    const TIniFile Ini = TIniFile::FromText(Text);
    // Built once and shared by all model files, as it depends on the grammar's slots and not on
    // the model.
    static const TExpected X;
    const std::map<std::string, int> SectionLine = CheckSectionHeads(File, Ini, X, P);
    const TModelFamily* Family = FindModelFamily(Model);

    std::map<TSlotId, int> KeyLine;
    for (const auto& E : Ini.Entries()) {
        const TSlotId Id{utf8::LowerAscii(E.Section), utf8::LowerAscii(E.Key)};
        // The head of an unknown section has already been reported; its keys would only repeat
        // that.
        if (!X.Sections.count(Id.first)) continue;
        if (!X.Keys.count(Id)) {
            P.Add(File, E.Line, "unknown key [" + E.Section + "] " + E.Key);
            continue;
        }
        // The key is noted before its value is checked, so a faulty value is not reported as
        // missing too. A repeated key is not checked at all, because only the first value counts.
        if (!KeyLine.emplace(Id, E.Line).second) {
            P.Add(File, E.Line, "[" + E.Section + "] " + E.Key + " given twice; the first value counts");
            continue;
        }
        const TSlot& S = X.Keys.at(Id);
        // The required start depends on whether the slot is stressed, so it is worked out for each
        // entry. A model without a family gets an empty start, which turns that test off.
        CheckValue(Model, File, E, S, Family ? RequiredStart(*Family, IsStressedSlot(S)) : "", ClassLetter,
                   Exceptions, P);
    }

    std::set<std::string> MissingSections;
    for (const TSlot& S : SlotsInFillOrder()) {
        const std::string Section(SectionName(S)), Key(KeyName(S));
        if (KeyLine.count({Section, utf8::LowerAscii(Key)}) || IsUnusedSlot(S)) continue;
        const auto Head = SectionLine.find(Section);
        // A key missing from a section that is there is reported at the section's head. When the
        // whole section is missing, the set lets only its first slot report it, instead of one
        // problem for each key.
        if (Head != SectionLine.end())
            P.Add(File, Head->second, "[" + Section + "] " + Key + " is missing");
        else if (MissingSections.insert(Section).second)
            P.Add(File, 0, "section [" + Section + "] is missing");
    }
}

} // namespace

void CheckModelFile(const std::string& Model, const TModelUse& Use, TFormExceptions& Exceptions, TProblems& P)
{
    const TVerb ModelVerb{Model, "", Use.ClassLetter};
    const std::string Shown = ModelFileRelativeName(ModelVerb);
    const std::optional<TDataName> Name = ModelDataName(ModelVerb);
    // Without a usable name there is no file to report against, so the problem goes to the line in
    // verbs.txt of the first verb that needs this model.
    if (!Name) {
        P.Add("verbs.txt", Use.Line, ModelFileProblem(TModelFileState::Refused, Shown));
        return;
    }
    TDataFile Read;
    if (!ReadReportingFailure(Shown, P, [&] { Read = ReadDataFile(*Name, MaxModelFileBytes); })) return;
    if (!Read.Exists) {
        P.Add(Shown, 0, "the model form file of " + Quoted(Model) + " is missing");
        return;
    }
    CheckNoNulBytes(Shown, Read.Text, P);
    // Marked only once the file has been read. Otherwise ReportUnused would complain about the
    // exceptions of a model whose forms were never looked at.
    Exceptions.MarkChecked(Model);
    CheckModelText(Model, Shown, Read.Text, Use.ClassLetter, Exceptions, P);
}

} // namespace qlr
