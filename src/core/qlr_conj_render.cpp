#include "qlr_conj_render.h"

#include "qlr_derive.h"
#include "qlr_verbs_models.h"
#include "utf8.h"

namespace qlr {

namespace {

bool Has(const std::string& S, char C)
{
    return S.find(C) != std::string::npos;
}

} // namespace

void ApplySeparation(std::string& Form, bool ConjSep, bool ConjSep2)
{
    if (Form == NotAvailable) {
        Form = "-----";
    } else if (ConjSep && ConjSep2) {
        utf8::ReplaceFirst(Form, "--", "-");
    } else if (ConjSep) {
        utf8::ReplaceFirst(Form, "--", "~~");
        utf8::ReplaceFirst(Form, "-", "");
        utf8::ReplaceFirst(Form, "~~", "-");
    } else {
        std::erase(Form, '-');
    }
    for (const char Mark : IrregularityMarks)
        utf8::ReplaceFirst(Form, std::string(1, Mark), "");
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

std::vector<TConjCell> ComposeConjTable(const TResolvedVerb& Verb, TForm Form, TGender Gender,
                                        const TConjOptions& Options, const TIniFile& ModelFile)
{
    const std::array<TSlot, SlotCount>& Slots = SlotsInFillOrder();
    std::vector<TConjCell> Cells;
    Cells.reserve(Slots.size());
    for (const TSlot& S : Slots) {
        TConjCell Cell{S, ComposeForm(Verb, S, Form, Gender, Options.UseImpPron, ModelFile), {}, clDefault};
        Cell.Text = Cell.Composed;
        ApplySeparation(Cell.Text, Options.ConjSep, Options.ConjSep2);
        Cell.Colour = IrregularityColour(Verb, Cell.Composed, Options);
        Cells.push_back(std::move(Cell));
    }
    return Cells;
}

} // namespace qlr
