#pragma once
// What one cell of the conjugation table shows for a composed form.

#include <cstdint>
#include <string>
#include <vector>

#include "ini_file.h"
#include "qlr_grammar.h"
#include "qlr_verb.h"

namespace qlr {

using TColor = std::uint32_t;            // 0x00BBGGRR
constexpr TColor clDefault = 0x20000000; // the control's normal colour
constexpr TColor clRed = 0x0000FF;
constexpr TColor clOrange = 0x007FFF;
constexpr TColor clDeepPink = 0x9314FF;
constexpr TColor clBlue = 0xFF0000;

// Turns the markup into the cell text: "--" shown as "-" while ConjSep is on,
// the single "-" kept only while both options are on, irregularity marks
// dropped, no trailing "-". "n/a" is written as five hyphens, of which the
// rule of no trailing "-" drops one: the cell shows "----".
void ApplySeparation(std::string& Form, bool ConjSep, bool ConjSep2);

// The display options a table request copies from the main window's menu.
struct TConjOptions {
    bool UseImpPron = false;
    bool ConjSep = true;
    bool ConjSep2 = true;
    bool ConjColorIrreg = true;
    bool ConjColorSame = false;
};

// The cell's text colour from the marks of the unchanged composed form and the
// verb's class, under the colour options ConjColorIrreg and ConjColorSame
// (and ConjSep2, which turns added consonants deep pink).
TColor IrregularityColour(const TResolvedVerb& Verb, const std::string& Form, const TConjOptions& Options);

// What the colour of a coloured cell tells, in the legend's words: the kind of
// irregularity its deciding mark stands for ("other stem", "added
// consonants", "irregular ending or short form", "stem-vowel change"), or
// "irregular form" where one colour stands for every kind (a semi-irregular
// verb, or the option of one colour). Empty for an uncoloured cell.
std::string IrregularityKind(const TResolvedVerb& Verb, const std::string& Form, const TConjOptions& Options);

// One slot of the table: the composed form in markup, the text its cell shows,
// the cell's colour and what the colour tells.
struct TConjCell {
    TSlot Slot;
    std::string Composed;
    std::string Text;
    TColor Colour = clDefault;
    std::string Kind;
};

// Every slot of Verb (51, in fill order) as the table shows it for one form
// and gender; shared by the table window and the data tool.
std::vector<TConjCell> ComposeConjTable(const TResolvedVerb& Verb, TForm Form, TGender Gender,
                                        const TConjOptions& Options, const TIniFile& ModelFile);

// One line of the table's legend: a colour and what it tells.
struct TLegendLine {
    TColor Colour;
    std::string Meaning;
    bool operator==(const TLegendLine&) const = default;
};

// A line for each colour that a cell of Verb's table shows under Options, in
// either form and gender, in the order of the colour rule's marks; the kinds
// that share a colour joined with " or " in one line. None without colours.
std::vector<TLegendLine> ConjLegend(const TResolvedVerb& Verb, const TConjOptions& Options,
                                    const TIniFile& ModelFile);

} // namespace qlr
