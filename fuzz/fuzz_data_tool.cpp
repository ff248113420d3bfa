// Fuzzes the data tool over a data folder made from the input: the verb list,
// then a line "%%", then a model form file text, written as the model file of
// every model the list needs (where the name may be written at all). Runs
// `quellar-data check` and `quellar-data forms` there, as the tool's main
// does: exit codes are the tool's, an error is a std::exception, and a list
// that passes the check gives every listed verb its forms.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "check_command.h"
#include "forms_command.h"
#include "fuzz_support.h"
#include "qlr_model_file.h"
#include "qlr_verb_list.h"

using namespace qlr;

namespace fs = std::filesystem;

namespace {

// The fuzzer's scratch data folder, made at the first input and removed when
// the process ends.
class TScratchFolder {
public:
    TScratchFolder() : FPath(fs::temp_directory_path() / ("quellar-fuzz-data-" + std::to_string(::getpid())))
    {
        fs::create_directories(FPath);
    }
    ~TScratchFolder()
    {
        std::error_code Ignored;
        fs::remove_all(FPath, Ignored);
    }
    const fs::path& Path() const { return FPath; }

private:
    fs::path FPath;
};

// The scratch folder as the working directory, for one input: libFuzzer
// itself reads and writes its corpus by relative names.
class TInScratchFolder {
public:
    TInScratchFolder() : FPrevious(fs::current_path())
    {
        static const TScratchFolder Folder;
        fs::current_path(Folder.Path());
    }
    ~TInScratchFolder() { fs::current_path(FPrevious); }

private:
    fs::path FPrevious;
};

TVerbList WriteDataFolder(const std::string& ListText, const std::string& ModelText)
{
    std::error_code Ignored;
    fs::remove_all("verbs", Ignored);
    fs::create_directory("verbs");
    std::ofstream("verbs.txt", std::ios::binary) << ListText;
    // Help texts that pass, so that the check can pass on a good list.
    std::ofstream("conj.txt", std::ios::binary) << "Verbos en -er\n";
    std::ofstream("help.txt", std::ios::binary) << "Quellar\n";
    TVerbList Verbs = ParseVerbList(ListText);
    for (const TVerb& Verb : Verbs) {
        const std::optional<TDataName> Name = ModelDataName(Verbs.Resolve(Verb).ModelVerb);
        if (Name) std::ofstream(Name->Str(), std::ios::binary) << ModelText;
    }
    return Verbs;
}

// Runs a command with its standard output caught; the exit code as main gives it.
int Run(int (*Command)(const std::vector<std::string>&), std::string& Output)
{
    std::ostringstream Caught;
    std::streambuf* Previous = std::cout.rdbuf(Caught.rdbuf());
    std::streambuf* PreviousErr = std::cerr.rdbuf(Caught.rdbuf());
    int Code = 1;
    try {
        Code = Command({});
    } catch (const std::exception&) {
        Code = 1; // main reports it and exits 1
    }
    std::cout.rdbuf(Previous);
    std::cerr.rdbuf(PreviousErr);
    Output = Caught.str();
    return Code;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const TInScratchFolder InScratch;
    const std::string Input(reinterpret_cast<const char*>(Data), Size);
    const auto [ListText, ModelText] = SplitListAndModel(Input);
    const TVerbList Verbs = WriteDataFolder(ListText, ModelText);

    std::string CheckOutput, FormsOutput;
    const int Check = Run(RunCheckCommand, CheckOutput);
    FUZZ_REQUIRE(Check == 0 || Check == 1);
    FUZZ_REQUIRE(!CheckOutput.empty());
    const int Forms = Run(RunFormsCommand, FormsOutput);
    FUZZ_REQUIRE(Forms == 0 || Forms == 1);
    // What the check passes, the table shows whole.
    if (Check == 0) FUZZ_REQUIRE(Forms == 0);
    if (Forms == 0) {
        std::size_t Rows = 0, Listed = 0;
        for (char C : FormsOutput)
            Rows += C == '\n';
        for (const TVerb& Verb : Verbs)
            Listed += !Verb.Infinitive.empty();
        FUZZ_REQUIRE(Rows == SlotCount * Listed);
    }
    return 0;
}
