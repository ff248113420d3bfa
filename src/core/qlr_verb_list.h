#pragma once
// The verb list: reading it, and looking a verb and its model up in it.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "qlr_verb.h"

namespace qlr {

struct TExerciseSelection;

// The longest note kept, in characters. Notes are never shown whole, and
// records are copied with every exercise draw: a note of megabytes would make
// each draw a copy of megabytes.
constexpr int MaxNoteLength = 1000;
constexpr int MaxVerbs = 100;

// The listed verbs in list order, at most MaxVerbs of them.
class TVerbList {
public:
    TVerbList() = default;
    // Keeps the first MaxVerbs records.
    explicit TVerbList(std::vector<TVerb> Records);
    TVerbList(std::initializer_list<TVerb> Records) : TVerbList(std::vector<TVerb>(Records)) {}

    // The first record whose infinitive equals Infinitive byte for byte; null
    // when none does.
    const TVerb* Find(std::string_view Infinitive) const;

    // Verb with its class, its model's family and its model verb: the model by
    // the class letter (and the ending or stem vowel for the classes "i" and
    // "s"), looked up in the list. A model that is not listed is a copy of
    // NoVerb carrying the model's infinitive; where no model fits, of NoVerb.
    TResolvedVerb Resolve(const TVerb& Verb) const;

    // Whether the selection's verb classes admit any listed verb.
    bool AnyAdmitted(const TExerciseSelection& Selection) const;

    // The listed infinitives in list order, each once, empty ones left out.
    std::vector<std::string> Infinitives() const;

    std::vector<TVerb>::const_iterator begin() const { return FVerbs.begin(); }
    std::vector<TVerb>::const_iterator end() const { return FVerbs.end(); }
    std::size_t size() const { return FVerbs.size(); }
    bool empty() const { return FVerbs.empty(); }
    const TVerb& operator[](std::size_t I) const { return FVerbs[I]; }

private:
    std::vector<TVerb> FVerbs;
};

// Reads at most MaxVerbs lines of "verbs.txt" in the working directory (or of
// FileName). On a file that cannot be read it throws std::runtime_error,
// "Cannot read the file \"NAME\": REASON.".
TVerbList LoadVerbList();
TVerbList LoadVerbList(const std::string& FileName);

// Parses the lines of a verb list already read (the data tool checks the text
// it read itself).
TVerbList ParseVerbList(const std::string& Text);

} // namespace qlr
