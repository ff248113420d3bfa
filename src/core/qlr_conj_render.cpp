/*
 * Turns composed forms in markup into what the table's cells show, and sums up a table's colours
 * in a legend. ComposeConjTable gets each form from ComposeForm, then derives the text with
 * ApplySeparation and the colour and kind from the unchanged markup, since ApplySeparation drops
 * the marks that decide them. ConjLegend builds the tables anew for both genders and each entry of
 * AllForms and reads the colours off the cells, so the legend follows the table's own colour rule.
 */
#include "qlr_conj_render.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "qlr_derive.h"
#include "qlr_verbs_models.h"
#include "utf8.h"

namespace qlr {

namespace {

bool Has(const std::string& S, char C)
{
    return S.find(C) != std::string::npos;
}

// The kinds in the order of the colour rule's marks ("$", "#", "*", "+"),
// then the one kind that stands for all.
constexpr const char* Kinds[] = {"other stem", "added consonants", "irregular ending or short form",
                                 "stem-vowel change", "irregular form"};
// The index of the last entry of Kinds. The entries before it stand at the index of their mark in
// IrregularityMarks, so the two lists must change together.
constexpr std::size_t AnyKind = 4;

// The index in Kinds of a coloured form's kind.
std::size_t KindIndex(const TResolvedVerb& Verb, const std::string& Form, const TConjOptions& Options)
{
    // A form without marks gets AnyKind too, so callers first check that the form has a colour.
    if (Options.ConjColorSame || !Verb.Class || Verb.Class->Marks != TColourMarks::Irregular) return AnyKind;
    for (std::size_t I = 0; I < IrregularityMarks.size(); ++I)
        if (Has(Form, IrregularityMarks[I])) return I;
    return AnyKind;
}

} // namespace

void ApplySeparation(std::string& Form, bool ConjSep, bool ConjSep2)
{
    if (Form == NotAvailable) {
        Form = "-----";
    } else if (ConjSep && ConjSep2) {
        utf8::ReplaceFirst(Form, "--", "-");
    } else if (ConjSep) {
        // The "--" is hidden as "~~" while the single "-" goes: "com--e-mos" becomes "com~~e-mos",
        // "com~~emos" and then "com-emos".
        utf8::ReplaceFirst(Form, "--", "~~");
        utf8::ReplaceFirst(Form, "-", "");
        utf8::ReplaceFirst(Form, "~~", "-");
    } else {
        std::erase(Form, '-');
    }
    for (const char Mark : IrregularityMarks)
        utf8::ReplaceFirst(Form, std::string(1, Mark), "");
    // A form with nothing after its stem, such as "com--", would otherwise show a hyphen at its
    // end.
    if (!Form.empty() && Form.back() == '-') Form.pop_back();
}

TColor IrregularityColour(const TResolvedVerb& Verb, const std::string& Form, const TConjOptions& Options)
{
    TColor Colour = clDefault;
    if (Form != NotAvailable && Options.ConjColorIrreg) {
        const TColourMarks Marks = Verb.Class ? Verb.Class->Marks : TColourMarks::None;
        if (Marks == TColourMarks::SemiIrregular) {
            if (Has(Form, '+')) Colour = clBlue;
        } else if (Marks == TColourMarks::Irregular) {
            // The first mark in this order decides: a form with both "$" and "+" is red. KindIndex
            // searches in the same order, so colour and kind agree.
            if (Has(Form, '$'))
                Colour = clRed;
            else if (Has(Form, '#'))
                Colour = Options.ConjSep2 ? clDeepPink : clOrange;
            else if (Has(Form, '*'))
                Colour = clOrange;
            else if (Has(Form, '+'))
                Colour = clBlue;
        }
    }
    if (Colour != clDefault && Options.ConjColorSame) Colour = clRed;
    return Colour;
}

std::string IrregularityKind(const TResolvedVerb& Verb, const std::string& Form, const TConjOptions& Options)
{
    if (IrregularityColour(Verb, Form, Options) == clDefault) return "";
    return Kinds[KindIndex(Verb, Form, Options)];
}

std::vector<TLegendLine> ConjLegend(const TResolvedVerb& Verb, const TConjOptions& Options,
                                    const TIniFile& ModelFile)
{
    // Each colour with the kinds its cells show, by kind.
    std::vector<std::pair<TColor, std::array<bool, std::size(Kinds)>>> Seen;
    for (const TForm Form : AllForms)
        for (const TGender Gender : {TGender::Masculine, TGender::Feminine})
            for (const TConjCell& C : ComposeConjTable(Verb, Form, Gender, Options, ModelFile)) {
                if (C.Colour == clDefault || IsUnusedSlot(C.Slot)) continue;
                auto It = std::find_if(Seen.begin(), Seen.end(),
                                       [&](const auto& S) { return S.first == C.Colour; });
                // The insertion may move the elements, so It is taken anew from its result.
                if (It == Seen.end()) It = Seen.insert(Seen.end(), {C.Colour, {}});
                It->second[KindIndex(Verb, C.Composed, Options)] = true;
            }
    // Each entry of Seen has at least one kind set, so the search finds one. A kind has one colour
    // under fixed options, so no two entries tie in the sort.
    const auto FirstKind = [](const auto& S) {
        return std::find(S.second.begin(), S.second.end(), true) - S.second.begin();
    };
    std::sort(Seen.begin(), Seen.end(),
              [&](const auto& A, const auto& B) { return FirstKind(A) < FirstKind(B); });
    std::vector<TLegendLine> Lines;
    for (const auto& [Colour, Has] : Seen) {
        std::string Meaning;
        // With ConjSep2 off, "#" and "*" share orange, which can give "added consonants or
        // irregular ending or short form".
        for (std::size_t K = 0; K < std::size(Kinds); ++K)
            if (Has[K]) Meaning += (Meaning.empty() ? "" : " or ") + std::string(Kinds[K]);
        Lines.push_back({Colour, Meaning});
    }
    return Lines;
}

std::vector<TConjCell> ComposeConjTable(const TResolvedVerb& Verb, TForm Form, TGender Gender,
                                        const TConjOptions& Options, const TIniFile& ModelFile)
{
    const std::array<TSlot, SlotCount>& Slots = SlotsInFillOrder();
    std::vector<TConjCell> Cells;
    Cells.reserve(Slots.size());
    for (const TSlot& S : Slots) {
        TConjCell Cell{
            S, ComposeForm(Verb, S, Form, Gender, Options.UseImpPron, ModelFile), {}, clDefault, {}};
        Cell.Text = Cell.Composed;
        ApplySeparation(Cell.Text, Options.ConjSep, Options.ConjSep2);
        Cell.Colour = IrregularityColour(Verb, Cell.Composed, Options);
        if (Cell.Colour != clDefault) Cell.Kind = Kinds[KindIndex(Verb, Cell.Composed, Options)];
        Cells.push_back(std::move(Cell));
    }
    return Cells;
}

} // namespace qlr
