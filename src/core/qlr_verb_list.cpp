/*
 * Reads the verb list into fixed-size records and finds a verb's model in it. LoadVerbList reads
 * the file and passes its text to ParseVerbList; ResolveVerb goes from class letter to model name
 * to the model's own record through FindVerb.
 */
#include "qlr_verb_list.h"

#include <stdexcept>

#include "qlr_verbs_models.h"
#include "text_file.h"
#include "utf8.h"

namespace qlr {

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
    // Columns are counted in characters, not bytes: 1 to 15 hold the infinitive, 16 the class
    // letter, and the note starts at 18. Column 17 is skipped.
    Verb.Infinitive = utf8::Trim(utf8::Copy(Line, 1, 15));
    Verb.ClassLetter = utf8::Copy(Line, 16, 1)[0];
    Verb.Note = utf8::Trim(utf8::Copy(Line, 18, MaxNoteLength));
    return Verb;
}

} // namespace

void ParseVerbList(const std::string& Text, TVerbs& Verbs, int& NumVerbs)
{
    // The limit keeps the index below within the MaxVerbs records.
    const std::vector<std::string> Lines = SplitLines(Text, MaxVerbs);
    TVerbs Read{};
    for (std::size_t I = 0; I < Lines.size(); ++I)
        Read[I] = ParseVerbLine(Lines[I]);
    // Replaces the whole list at once, so records of a longer former list do not linger.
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
    // Reached only after a successful read, so a failure leaves the caller's list alone.
    ParseVerbList(File.Text, Verbs, NumVerbs);
}

void LoadVerbList(TVerbs& Verbs, int& NumVerbs)
{
    LoadVerbList("verbs.txt", Verbs, NumVerbs);
}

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
    // Without a class or model name, Family stays null and ModelVerb stays NoVerb.
    if (Model.empty()) return Resolved;
    Resolved.Family = FindModelFamily(Model);
    // A model missing from the list still yields its name, in a copy of NoVerb.
    Resolved.ModelVerb = FindVerb(Model, Verbs, NumVerbs);
    return Resolved;
}

TVerb GetModelVerb(const TVerbs& Verbs, int NumVerbs, const TVerb& Verb)
{
    return ResolveVerb(Verb, Verbs, NumVerbs).ModelVerb;
}

} // namespace qlr
