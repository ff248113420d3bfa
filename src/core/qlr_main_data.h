#pragma once
// The verb list and the model form file cache.

#include <optional>
#include <string>

#include "ini_file.h"
#include "qlr_verbs.h"
#include "text_file.h"

// Reads at most 100 lines of "verbs.txt" in the working directory. On a file
// that cannot be opened or read it throws std::runtime_error naming the file
// and the reason, and leaves Verbs and NumVerbs unchanged.
void LoadVerbList(TVerbs& Verbs, int& NumVerbs);
void LoadVerbList(const std::string& FileName, TVerbs& Verbs, int& NumVerbs);

// The longest note kept, in characters. Notes are never shown whole, and
// records are copied with every exercise draw: a note of megabytes would make
// each draw a copy of megabytes.
constexpr int MaxNoteLength = 1000;
constexpr int MaxVerbs = 100;

// Parses the lines of a verb list already read (for tests and tools).
void ParseVerbList(const std::string& Text, TVerbs& Verbs, int& NumVerbs);

// The first record whose infinitive equals Infinitive byte for byte, or a copy
// of NoVerb carrying Infinitive.
TVerb FindVerb(const std::string& Infinitive, const TVerbs& Verbs, int NumVerbs);

// Verb with its class, its model's family and its model verb: the model by
// the class letter (and the ending or stem vowel for the classes "i" and
// "s"), looked up in the list; a copy of NoVerb when no model fits.
TResolvedVerb ResolveVerb(const TVerb& Verb, const TVerbs& Verbs, int NumVerbs);

// The model verb of ResolveVerb.
TVerb GetModelVerb(const TVerbs& Verbs, int NumVerbs, const TVerb& Verb);

// The file name of a model verb: "./verbs/<infinitive>.ini".
std::string ModelFileNameOf(const TVerb& ModelVerb);
// That name inside the data folder; empty for a name that could leave
// ./verbs/ (a slash, a backslash, "..", a NUL byte in the infinitive).
std::optional<TDataName> ModelDataName(const TVerb& ModelVerb);

enum class TModelFileState {
    NoneOpen,   // nothing asked yet, or cleared
    Forms,      // read, and it holds forms
    NoForms,    // read, but not one form of any slot is in it
    Missing,    // no file of that name
    Refused,    // the name could leave the model folder; nothing was read
    Unreadable, // it exists but cannot be read (OpenModelFile threw)
};

// Why a model file gives no forms, as "the model form file \"NAME\" is missing";
// empty for the states NoneOpen and Forms.
std::string ModelFileProblem(TModelFileState State, const std::string& FileName);

// The one open model form file. The same name again keeps the open reader and
// reads nothing, except that a file that was missing, form-less or unreadable
// is looked for again.
class TModelFileCache {
public:
    // Makes ModelFile() the model form file of ModelVerb. A file that exists
    // but cannot be read throws, naming it; the cache then holds an empty
    // reader in the state Unreadable.
    TModelFileState OpenModelFile(const TVerb& ModelVerb);

    const TIniFile& ModelFile() const { return FModelFile; } // never null; empty unless Forms or NoForms
    const std::string& ModelFileName() const { return FModelFileName; }
    TModelFileState State() const { return FState; }
    // Forgets the open file, so the next OpenModelFile reads afresh.
    void Clear();

private:
    TIniFile FModelFile;
    std::string FModelFileName;
    TModelFileState FState = TModelFileState::NoneOpen;
};
