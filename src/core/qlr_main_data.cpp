/*
 * Reads the verb list from fixed-column text, links a verb to its model, and keeps the most
 * recently opened model form file in memory. ResolveVerb goes from the class letter to a model
 * name and from there to the model's entry in the list; OpenModelFile turns that entry into a file
 * name, checks it and loads the file. The state it returns tells whether forms were found, and
 * ModelFileProblem words the failures.
 */
#include "qlr_main_data.h"

#include <stdexcept>

#include "qlr_grammar.h"
#include "qlr_verbs_models.h"
#include "utf8.h"

namespace {

TVerb ParseVerbLine(const std::string& Line)
{
    TVerb Verb;
    if (Line.empty()) return Verb;
    if (utf8::Length(Line) < 16) {
        // No class letter: the record carries the text but is never conjugated.
        Verb.Infinitive = utf8::Trim(Line);
        return Verb;
    }
    // Columns count characters from 1: 1 to 15 hold the infinitive, 16 the class letter, the note
    // starts at 18, and 17 is skipped. The length check above makes sure that column 16 exists
    // before its first byte is taken.
    Verb.Infinitive = utf8::Trim(utf8::Copy(Line, 1, 15));
    Verb.ClassLetter = utf8::Copy(Line, 16, 1)[0];
    Verb.Note = utf8::Trim(utf8::Copy(Line, 18, MaxNoteLength));
    return Verb;
}

// Names a model infinitive may not hold: they would lead out of ./verbs/.
bool IsSafeModelName(const std::string& Infinitive)
{
    return Infinitive.find('/') == std::string::npos && Infinitive.find('\\') == std::string::npos &&
           Infinitive.find("..") == std::string::npos && Infinitive.find('\0') == std::string::npos;
}

// Whether the file holds a value for at least one slot.
bool HoldsForms(const TIniFile& Ini)
{
    static const std::vector<std::pair<std::string, std::string>> Slots = [] {
        std::vector<std::pair<std::string, std::string>> Names;
        for (const TSlot& S : SlotsInFillOrder())
            Names.emplace_back(SlotSection(S), SlotKey(S));
        return Names;
    }();
    // An empty value counts as no form, and one filled slot is enough.
    for (const auto& [Section, Key] : Slots)
        if (!Ini.ReadString(Section, Key, "").empty()) return true;
    return false;
}

} // namespace

void ParseVerbList(const std::string& Text, TVerbs& Verbs, int& NumVerbs)
{
    const std::vector<std::string> Lines = SplitLines(Text, MaxVerbs);
    // Filled apart and moved over at the end, so an exception while parsing leaves the caller's
    // list as it was. Empty lines keep their place as default records and count in NumVerbs.
    TVerbs Read{};
    for (std::size_t I = 0; I < Lines.size(); ++I)
        Read[I] = ParseVerbLine(Lines[I]);
    Verbs = std::move(Read);
    NumVerbs = static_cast<int>(Lines.size());
}

void LoadVerbList(const std::string& FileName, TVerbs& Verbs, int& NumVerbs)
{
    const std::optional<TDataName> Name = TDataName::Make(FileName);
    if (!Name) throw std::runtime_error("Cannot read the file \"" + FileName + "\": the name is refused.");
    const TDataFile File = ReadDataFileLines(*Name, MaxVerbListBytes, MaxVerbs);
    if (!File.Exists)
        throw std::runtime_error("Cannot read the file \"" + FileName + "\": it does not exist.");
    ParseVerbList(File.Text, Verbs, NumVerbs);
}

void LoadVerbList(TVerbs& Verbs, int& NumVerbs)
{
    LoadVerbList("verbs.txt", Verbs, NumVerbs);
}

// Names must match exactly, and the first of several equal entries wins. A name not in the list
// still comes back in the result, so ResolveVerb can pass on a file name even for an unlisted
// model.
TVerb FindVerb(const std::string& Infinitive, const TVerbs& Verbs, int NumVerbs)
{
    for (int I = 0; I < NumVerbs && I < MaxVerbs; ++I)
        if (Verbs[I].Infinitive == Infinitive) return Verbs[I];
    TVerb NotFound = NoVerb;
    NotFound.Infinitive = Infinitive;
    return NotFound;
}

TResolvedVerb ResolveVerb(const TVerb& Verb, const TVerbs& Verbs, int NumVerbs)
{
    TResolvedVerb Resolved{Verb, FindClassLetter(Verb.ClassLetter), nullptr, NoVerb};
    const std::string Model = Resolved.Class ? ModelNameOf(*Resolved.Class, Verb.Infinitive) : "";
    // Without a class or a model name, Family stays null and ModelVerb stays NoVerb.
    if (Model.empty()) return Resolved;
    Resolved.Family = FindModelFamily(Model);
    Resolved.ModelVerb = FindVerb(Model, Verbs, NumVerbs);
    return Resolved;
}

TVerb GetModelVerb(const TVerbs& Verbs, int NumVerbs, const TVerb& Verb)
{
    return ResolveVerb(Verb, Verbs, NumVerbs).ModelVerb;
}

std::string ModelFileNameOf(const TVerb& ModelVerb)
{
    std::string Name = "./verbs/" + ModelVerb.Infinitive + ".ini";
    for (char& C : Name)
        if (C == '\\') C = '/';
    return Name;
}

std::optional<TDataName> ModelDataName(const TVerb& ModelVerb)
{
    // Tested on the bare infinitive, as the full name holds slashes of its own.
    if (!IsSafeModelName(ModelVerb.Infinitive)) return std::nullopt;
    return TDataName::Make(ModelFileNameOf(ModelVerb));
}

std::string ModelFileProblem(TModelFileState State, const std::string& FileName)
{
    const std::string Quoted = "\"" + FileName + "\"";
    switch (State) {
    case TModelFileState::Missing:
        return "the model form file " + Quoted + " is missing";
    case TModelFileState::NoForms:
        return "the model form file " + Quoted + " holds no forms";
    case TModelFileState::Refused:
        return "the model form file name " + Quoted + " is refused: it would lead out of the folder verbs";
    case TModelFileState::Unreadable:
        return "the model form file " + Quoted + " cannot be read";
    case TModelFileState::NoneOpen:
    case TModelFileState::Forms:
        break;
    }
    return "";
}

TModelFileState TModelFileCache::OpenModelFile(const TVerb& ModelVerb)
{
    const std::string Name = ModelFileNameOf(ModelVerb);
    // Only these two states are reused: a refusal depends on the name alone, while a missing,
    // formless or unreadable file is tried again, so one supplied later is picked up.
    if (Name == FModelFileName && (FState == TModelFileState::Forms || FState == TModelFileState::Refused))
        return FState;
    // Dropped before the steps that can fail, so the previous model's forms cannot be taken for
    // this one's.
    FModelFile = TIniFile();
    FModelFileName = Name;
    const std::optional<TDataName> Safe = ModelDataName(ModelVerb);
    if (!Safe) return FState = TModelFileState::Refused;
    FState = TModelFileState::Unreadable; // until the read below has succeeded
    const TDataFile File = ReadDataFile(*Safe, MaxModelFileBytes);
    if (!File.Exists) return FState = TModelFileState::Missing;
    FModelFile = TIniFile::FromText(File.Text);
    return FState = HoldsForms(FModelFile) ? TModelFileState::Forms : TModelFileState::NoForms;
}

void TModelFileCache::Clear()
{
    FModelFile = TIniFile();
    FModelFileName.clear();
    // Makes the next OpenModelFile start afresh even for the same name.
    FState = TModelFileState::NoneOpen;
}
