#include "qlr_conj_render.h"

namespace {

bool ReplaceFirst(std::string& S, const std::string& What, const std::string& By)
{
    const std::size_t At = S.find(What);
    if (At == std::string::npos) return false;
    S.replace(At, What.size(), By);
    return true;
}

bool Has(const std::string& S, char C)
{
    return S.find(C) != std::string::npos;
}

} // namespace

void ApplySeparation(std::string& Form, bool ConjSep, bool ConjSep2)
{
    if (Form == "n/a") {
        Form = "-----";
    } else if (ConjSep && ConjSep2) {
        ReplaceFirst(Form, "--", "-");
    } else if (ConjSep) {
        ReplaceFirst(Form, "--", "~~");
        ReplaceFirst(Form, "-", "");
        ReplaceFirst(Form, "~~", "-");
    } else {
        std::erase(Form, '-');
    }
    for (const char* Mark : {"$", "#", "*", "+"})
        ReplaceFirst(Form, Mark, "");
    if (!Form.empty() && Form.back() == '-') Form.pop_back();
}

TColor IrregularityColour(const TVerb& Verb, const std::string& Form, bool ConjColorIrreg, bool ConjColorSame,
                          bool ConjSep2)
{
    TColor Colour = clDefault;
    if (Form != "n/a" && ConjColorIrreg) {
        const char Class = Verb.ClassLetter;
        if (Class == 'S' || Class == 's') {
            if (Has(Form, '+')) Colour = clBlue;
        } else if (Class == 'I' || Class == 'i') {
            if (Has(Form, '$'))
                Colour = clRed;
            else if (Has(Form, '#'))
                Colour = ConjSep2 ? clDeepPink : clOrange;
            else if (Has(Form, '*'))
                Colour = clOrange;
            else if (Has(Form, '+'))
                Colour = clBlue;
        }
    }
    if (Colour != clDefault && ConjColorSame) Colour = clRed;
    return Colour;
}
