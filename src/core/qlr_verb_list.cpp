/*
 * Reads the verb list from fixed columns and answers lookups in it. The text is split into lines,
 * each line becomes one record, and Resolve later joins a record with its class, family and model
 * through the model tables. Find runs over the list from the front, so the first of two equal
 * infinitives wins.
 */
#include "qlr_verb_list.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "qlr_exercise.h"
#include "qlr_verbs_models.h"
#include "text_file.h"
#include "utf8.h"

namespace qlr {

namespace {

TVerb ParseVerbLine(const std::string& Line)
{
    TVerb Verb;
    if (Line.empty()) return Verb;
    // Columns are counted in characters, not bytes, so an accented letter does not shift them. On
    // a short line the letter stays '\0', which matches no entry of the class table.
    if (utf8::Length(Line) < 16) {
        // No class letter: the record carries the text but is never conjugated.
        Verb.Infinitive = utf8::Trim(Line);
        return Verb;
    }
    // Columns 1 to 15 hold the infinitive, 16 the letter and 18 onwards the note; column 17 is
    // skipped.
    Verb.Infinitive = utf8::Trim(utf8::Copy(Line, 1, 15));
    Verb.ClassLetter = utf8::Copy(Line, 16, 1)[0];
    Verb.Note = utf8::Trim(utf8::Copy(Line, 18, MaxNoteLength));
    return Verb;
}

} // namespace

TVerbList::TVerbList(std::vector<TVerb> Records) : FVerbs(std::move(Records))
{
    if (FVerbs.size() > static_cast<std::size_t>(MaxVerbs)) FVerbs.resize(MaxVerbs);
}

const TVerb* TVerbList::Find(std::string_view Infinitive) const
{
    for (const TVerb& Verb : FVerbs)
        if (Verb.Infinitive == Infinitive) return &Verb;
    return nullptr;
}

TResolvedVerb TVerbList::Resolve(const TVerb& Verb) const
{
    TResolvedVerb Resolved{Verb, FindClassLetter(Verb.ClassLetter), nullptr, NoVerb};
    const std::string Model = Resolved.Class ? ModelNameOf(*Resolved.Class, Verb.Infinitive) : "";
    // Reached with an unknown letter or no fitting family; ModelVerb is then still the NoVerb copy
    // set above.
    if (Model.empty()) return Resolved;
    Resolved.Family = FindModelFamily(Model);
    if (const TVerb* Listed = Find(Model))
        Resolved.ModelVerb = *Listed;
    else
        Resolved.ModelVerb.Infinitive = Model;
    return Resolved;
}

bool TVerbList::AnyAdmitted(const TExerciseSelection& Selection) const
{
    return std::any_of(FVerbs.begin(), FVerbs.end(), [&](const TVerb& Verb) {
        return VerbAdmitted(Selection, FindClassLetter(Verb.ClassLetter));
    });
}

std::vector<std::string> TVerbList::Infinitives() const
{
    std::vector<std::string> Infinitives;
    for (const TVerb& Verb : FVerbs)
        if (!Verb.Infinitive.empty() &&
            std::find(Infinitives.begin(), Infinitives.end(), Verb.Infinitive) == Infinitives.end())
            Infinitives.push_back(Verb.Infinitive);
    return Infinitives;
}

TVerbList ParseVerbList(const std::string& Text)
{
    std::vector<TVerb> Records;
    for (const std::string& Line : SplitLines(Text, MaxVerbs))
        Records.push_back(ParseVerbLine(Line));
    return TVerbList(std::move(Records));
}

TVerbList LoadVerbList(const std::string& FileName)
{
    return ParseVerbList(ReadNamedDataFile(FileName, MaxVerbListBytes, MaxVerbs));
}

TVerbList LoadVerbList()
{
    return LoadVerbList("verbs.txt");
}

} // namespace qlr
