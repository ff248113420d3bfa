#include "check_command.h"

#include "check_form_marks.h"
#include "check_support.h"
#include "out_of_memory.h"
#include "qlr_verbs_models.h"
#include "text_file.h"
#include "usage_error.h"

namespace qlr {

namespace {

// The verb list as the program reads it, up to its 100th line, and the number
// of lines after that; false when it is missing or cannot be read.
bool ReadVerbList(std::string& Text, std::size_t& More, TProblems& P)
{
    const TDataName Name = *TDataName::Make("verbs.txt");
    TDataFile File;
    if (!ReadReportingFailure("verbs.txt", P, [&] {
            File = ReadDataFileLines(Name, MaxVerbListBytes, MaxVerbs);
            if (File.Exists) More = CountLinesFrom(Name, File.Text.size());
        }))
        return false;
    if (!File.Exists) {
        P.Add("verbs.txt", 0, "the verb list is missing");
        return false;
    }
    Text = std::move(File.Text);
    CheckNoNulBytes("verbs.txt", Text, P);
    return true;
}

// The verb list, the model form files it needs and the forms of its verbs;
// the number of verbs with a class letter.
int CheckVerbList(TModelUses& Models, TProblems& P)
{
    std::string Text;
    std::size_t More = 0;
    if (!WhileReading("\"verbs.txt\"", [&] { return ReadVerbList(Text, More, P); })) return 0;
    const std::vector<std::string> Lines = SplitLines(Text);
    if (More > 0)
        P.Add("verbs.txt", 101,
              "only the first 100 lines are read; " + std::to_string(More) + " more follow");
    const TVerbList Verbs = ParseVerbList(Text);

    const int Listed = CheckVerbLines(Lines, Verbs, Models, P);
    if (!CheckModelFolder(P)) return Listed;
    TFormExceptions Exceptions;
    for (const auto& Needed : Models)
        WhileReading(Quoted(ModelFileRelativeName(TVerb{Needed.first, "", Needed.second.ClassLetter})),
                     [&] { CheckModelFile(Needed.first, Needed.second, Exceptions, P); });
    Exceptions.ReportUnused(P);
    NoteUnusedModelFiles(Models, P);
    TModelFileCache Cache;
    for (int I = 0; I < static_cast<int>(Verbs.size()); ++I) {
        const TResolvedVerb Verb = Verbs.Resolve(Verbs[I]);
        if (Verb.Class && EndsInEr(Verb.Verb.Infinitive))
            WhileReading("the forms of " + Quoted(Verb.Verb.Infinitive) + " from " +
                             Quoted(ModelFileRelativeName(Verb.ModelVerb)),
                         [&] { CheckVerbForms(Verb, I + 1, Cache, P); });
    }
    return Listed;
}

} // namespace

int RunCheckCommand(const std::vector<std::string>& Args)
{
    if (!Args.empty()) throw TUsageError("check takes no arguments");
    TProblems P;
    TModelUses Models;
    const int Listed = WhileReading("\"verbs.txt\"", [&] { return CheckVerbList(Models, P); });
    CheckHelpTexts(P);

    if (P.Count() > 0) {
        std::cout << P.Count() << " problem(s) found\n";
        return 1;
    }
    std::cout << "quellar-data check: " << Listed << " verbs and " << Models.size()
              << " model form files, no problems\n";
    return 0;
}

} // namespace qlr
