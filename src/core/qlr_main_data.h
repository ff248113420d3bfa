#pragma once
// The verb list and the one open model form file.

#include <memory>
#include <string>

#include "ini_file.h"
#include "qlr_verbs.h"

// Reads at most 100 lines of "verbs.txt" in the working directory. On a file
// that cannot be opened or read it throws std::runtime_error naming the file
// and the reason, and leaves Verbs and NumVerbs unchanged.
void LoadVerbList(TVerbs& Verbs, int& NumVerbs);
void LoadVerbList(const std::string& FileName, TVerbs& Verbs, int& NumVerbs);

// The longest note kept, in characters. Notes are never shown whole, and
// records are copied with every exercise draw: a note of megabytes would make
// each draw a copy of megabytes.
constexpr int MaxNoteLength = 1000;

// Parses the lines of a verb list already read (for tests and tools).
void ParseVerbList(const std::string& Text, TVerbs& Verbs, int& NumVerbs);

// The first record whose infinitive equals Infinitive byte for byte, or a copy
// of NoVerb carrying Infinitive.
TVerb FindVerb(const std::string& Infinitive, const TVerbs& Verbs, int NumVerbs);

// The model verb of Verb by its class letter (and its ending or stem vowel for
// the classes "i" and "s"); a copy of NoVerb when no model fits.
TVerb GetModelVerb(const TVerbs& Verbs, int NumVerbs, const TVerb& Verb);

// The file name of a model verb: "./verbs/<infinitive>.ini".
std::string ModelFileNameOf(const TVerb& ModelVerb);

// Makes ModelFile the model form file of ModelVerb; the same name again keeps
// the open reader. A name that could leave ./verbs/ gives an empty reader. A
// file that exists but cannot be read throws; the cache is then left empty.
void OpenModelFile(const TVerb& ModelVerb);

// Forgets the open model form file, so the next OpenModelFile reads afresh.
void ClearModelFileCache();

extern std::unique_ptr<TIniFile> ModelFile; // the one open model form file
extern std::string ModelFileName;
