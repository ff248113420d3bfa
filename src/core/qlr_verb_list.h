#pragma once
// The verb list: reading it, and looking a verb and its model up in it.

#include <string>

#include "qlr_verb.h"

namespace qlr {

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

} // namespace qlr
