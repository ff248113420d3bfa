// quellar-data check: the lines of verbs.txt and the model verbs they need.

#include "check_support.h"
#include "qlr_verb_classes.h"
#include "qlr_verbs_models.h"

namespace qlr {

namespace {

// "R T I i S s": every class letter, in the table's order.
std::string ClassLetterList()
{
    std::string List;
    for (const TClassLetter& C : ClassLetters()) {
        if (!List.empty()) List += ' ';
        List += C.Letter;
    }
    return List;
}

// The line of the first record with this infinitive, or 0.
int LineOf(const std::string& Infinitive, const TVerbList& Verbs)
{
    for (std::size_t I = 0; I < Verbs.size(); ++I)
        if (Verbs[I].Infinitive == Infinitive) return static_cast<int>(I) + 1;
    return 0;
}

// The columns of one line; false when it gives no verb with a class letter.
bool CheckColumns(const std::string& Raw, const TVerb& V, int Line, TProblems& P)
{
    // An empty line, a line too short and an unknown class letter give false, and the caller then
    // skips the verb. The other faults are reported but leave the verb usable, so its remaining
    // checks still run.
    if (Raw.empty()) {
        P.Add("verbs.txt", Line, "empty line: it takes a position and gives an empty record");
        return false;
    }
    if (!IsValidUtf8(Raw)) P.Add("verbs.txt", Line, "invalid UTF-8");
    if (utf8::Length(Raw) < 16) {
        P.Add("verbs.txt", Line, "the line is shorter than 16 characters: no class letter in column 16");
        return false;
    }
    if (utf8::Length(Raw) > 16 && utf8::Copy(Raw, 17, 1) != " ")
        P.Add("verbs.txt", Line, "column 17 should be a blank");
    if (utf8::Copy(Raw, 15, 1) != " " && utf8::Copy(Raw, 16, 1) != std::string(1, V.ClassLetter))
        P.Add("verbs.txt", Line, "the class letter is not a single-byte letter");
    if (!FindClassLetter(V.ClassLetter)) {
        P.Add("verbs.txt", Line,
              "column 16 holds " + Quoted(utf8::Copy(Raw, 16, 1)) + ", not a class letter (" +
                  ClassLetterList() + ")");
        return false;
    }
    return true;
}

void CheckInfinitive(const TVerb& V, int Line, std::map<std::string, int>& FirstLine, TProblems& P)
{
    // Three bytes at least, so that something stands before the ending "er".
    if (V.Infinitive.size() < 3 || !EndsInEr(V.Infinitive))
        P.Add("verbs.txt", Line, Quoted(V.Infinitive) + " does not end in \"er\"");
    if (V.Infinitive.find(' ') != std::string::npos)
        P.Add("verbs.txt", Line,
              Quoted(V.Infinitive) + " holds a blank; the infinitive must fit into 15 characters");
    if (!FirstLine.emplace(V.Infinitive, Line).second)
        P.Add("verbs.txt", Line,
              Quoted(V.Infinitive) + " is listed twice; line " + std::to_string(FirstLine[V.Infinitive]) +
                  " counts");
    if (V.Note.empty()) P.Add("verbs.txt", Line, Quoted(V.Infinitive) + " has no English meaning");
}

// The class of the regular model belongs to that verb alone: any other verb
// of it would show the model's own forms.
void CheckRegularModelClass(const TVerb& V, int Line, TProblems& P)
{
    // Used without a null test: CheckColumns must have accepted the line first, which proves that
    // the letter is in the table.
    const TClassLetter* Class = FindClassLetter(V.ClassLetter);
    if (Class->Group != TVerbGroup::RegularModel || V.Infinitive == Class->FixedModel) return;
    std::string Regular;
    // Takes the first letter of the regular group in the table's order, to suggest it in the
    // message.
    for (const TClassLetter& C : ClassLetters())
        if (C.Group == TVerbGroup::Regular && Regular.empty()) Regular = std::string(1, C.Letter);
    P.Add("verbs.txt", Line,
          "the class " + Quoted(std::string(1, V.ClassLetter)) + " belongs to the regular model " +
              Quoted(Class->FixedModel) + " alone; " + Quoted(V.Infinitive) +
              " would show its forms. A regular verb has the class " + Quoted(Regular));
}

// The model of V, noted in Models; false when no model fits.
bool NoteModel(const TVerb& V, int Line, const TVerbList& Verbs, TModelUses& Models, TProblems& P)
{
    const TResolvedVerb Resolved = Verbs.Resolve(V);
    const TVerb& Model = Resolved.ModelVerb;
    if (Model.Infinitive.empty()) {
        P.Add("verbs.txt", Line,
              "no model verb fits " + Quoted(V.Infinitive) + " of class " +
                  Quoted(std::string(1, V.ClassLetter)));
        return false;
    }
    // Reported, but the model is noted all the same, so its form file still gets checked.
    if (Model.ClassLetter == NotListedLetter)
        P.Add("verbs.txt", Line,
              "the model verb " + Quoted(Model.Infinitive) + " of " + Quoted(V.Infinitive) +
                  " is not listed");
    if (Resolved.Class->Rule == TModelRule::Self) {
        const auto Known = Models.find(V.Infinitive);
        Models[V.Infinitive] = {V.ClassLetter, Known == Models.end() ? Line : Known->second.Line};
    } else {
        Models.emplace(Model.Infinitive, TModelUse{Model.ClassLetter, Line});
    }
    return true;
}

// Each family's model verb, where listed, must carry its own class letter.
void CheckModelLetters(const TVerbList& Verbs, TProblems& P)
{
    for (const TModelFamily& Family : ModelFamilies()) {
        // A family whose model is not listed is passed over here; NoteModel reports it if a listed
        // verb needs it.
        const TVerb* V = Verbs.Find(Family.Model);
        if (V && V->ClassLetter != NotListedLetter && V->ClassLetter != Family.OwnLetter)
            P.Add("verbs.txt", LineOf(Family.Model, Verbs),
                  "the model verb " + Quoted(Family.Model) + " must have the class " +
                      Quoted(std::string(1, Family.OwnLetter)));
    }
}

} // namespace

// Lines and Verbs must run in step: Lines[I] is the raw text of Verbs[I], and there must be at
// least as many lines as records.
int CheckVerbLines(const std::vector<std::string>& Lines, const TVerbList& Verbs, TModelUses& Models,
                   TProblems& P)
{
    if (!Lines.empty() && Lines[0].compare(0, 3, "\xEF\xBB\xBF") == 0)
        P.Add("verbs.txt", 1, "the file starts with a byte-order mark; it shifts the columns of line 1");
    std::map<std::string, int> FirstLine;
    int Listed = 0;
    // Indexed by the value of TVerbGroup, so a new group needs a larger array.
    bool Groups[4] = {};
    for (int I = 0; I < static_cast<int>(Verbs.size()); ++I) {
        const TVerb& V = Verbs[I];
        // Must come first: the steps below look up the class letter and use the result without a
        // null test.
        if (!CheckColumns(Lines[I], V, I + 1, P)) continue;
        ++Listed;
        CheckInfinitive(V, I + 1, FirstLine, P);
        CheckRegularModelClass(V, I + 1, P);
        Groups[static_cast<int>(FindClassLetter(V.ClassLetter)->Group)] = true;
        // The result is not needed, as a verb without a model has already been reported; it still
        // counts as listed.
        NoteModel(V, I + 1, Verbs, Models, P);
    }
    // When no line gives a class letter, this one problem replaces the one about missing groups,
    // which would follow from it anyway.
    if (Listed == 0)
        P.Add("verbs.txt", 0, NoClassLetterText());
    else if (!Groups[static_cast<int>(TVerbGroup::Regular)] ||
             !Groups[static_cast<int>(TVerbGroup::Irregular)] ||
             !Groups[static_cast<int>(TVerbGroup::SemiIrregular)])
        P.Add("verbs.txt", 1,
              "the list needs at least one regular, one irregular and one semi-irregular verb");
    CheckModelLetters(Verbs, P);
    return Listed;
}

} // namespace qlr
