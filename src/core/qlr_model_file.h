#pragma once
// The model form files: their names, and the cache of the one that is open.

#include <optional>
#include <string>
#include <string_view>

#include "ini_file.h"
#include "qlr_grammar.h"
#include "qlr_verb.h"
#include "text_file.h"

namespace qlr {

// The section and key of Slot in a model form file: "indicative_present" and
// "P12"; "past_participle" and "P00". They are the data format's names, kept
// apart from the words the learner reads.
std::string_view SectionName(const TSlot& Slot);
std::string_view KeyName(const TSlot& Slot);

// The file name of a model verb: "./verbs/<infinitive>.ini".
std::string ModelFileNameOf(const TVerb& ModelVerb);
// The same name without its "./", as messages about the data folder give it.
std::string ModelFileRelativeName(const TVerb& ModelVerb);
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

} // namespace qlr
