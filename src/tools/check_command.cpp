#include "check_command.h"

#include "check_support.h"
#include "qlr_verbs_models.h"
#include "text_file.h"
#include "usage_error.h"

namespace qlr {

namespace {

// The verb list, whole, as the check needs to count the lines past 100; false
// when it is missing or cannot be read.
bool ReadVerbList(std::string& Text, TProblems& P)
{
    TDataFile File;
    try {
        File = ReadDataFile(*TDataName::Make("verbs.txt"), MaxVerbListBytes);
    } catch (const std::exception& E) {
        P.Add("verbs.txt", 0, E.what());
        return false;
    }
    if (!File.Exists) {
        P.Add("verbs.txt", 0, "the verb list is missing");
        return false;
    }
    Text = std::move(File.Text);
    return true;
}

} // namespace

int RunCheckCommand(const std::vector<std::string>& Args)
{
    if (!Args.empty()) throw TUsageError("check takes no arguments");
    TProblems P;
    std::string Text;
    if (!ReadVerbList(Text, P)) return 1;
    const std::vector<std::string> Lines = SplitLines(Text);
    if (Lines.size() > 100)
        P.Add("verbs.txt", 101,
              "only the first 100 lines are read; " + std::to_string(Lines.size() - 100) + " more follow");
    TVerbs Verbs;
    int NumVerbs = 0;
    ParseVerbList(Text, Verbs, NumVerbs);

    TModelUses Models;
    const int Listed = CheckVerbLines(Lines, Verbs, NumVerbs, Models, P);
    for (const auto& [Model, Use] : Models)
        CheckModelFile(Model, Use, P);
    TModelFileCache Cache;
    for (int I = 0; I < NumVerbs; ++I) {
        const TResolvedVerb Verb = ResolveVerb(Verbs[I], Verbs, NumVerbs);
        if (Verb.Class && EndsInEr(Verb.Verb.Infinitive)) CheckVerbForms(Verb, I + 1, Cache, P);
    }

    if (P.Count() > 0) {
        std::cout << P.Count() << " problem(s) found\n";
        return 1;
    }
    std::cout << "quellar-data check: " << Listed << " verbs and " << Models.size()
              << " model form files, no problems\n";
    return 0;
}

} // namespace qlr
