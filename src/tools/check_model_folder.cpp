// quellar-data check: the folder verbs itself, and the files in it that no
// listed verb uses.

#include <filesystem>
#include <set>
#include <system_error>

#include "check_support.h"

namespace qlr {

namespace fs = std::filesystem;

bool CheckModelFolder(TProblems& P)
{
    std::error_code Error;
    const fs::file_status Status = fs::status("verbs", Error);
    if (Status.type() == fs::file_type::not_found) {
        P.Add("verbs", 0, "the folder of the model form files is missing");
        return false;
    }
    if (Error) {
        P.Add("verbs", 0, "the folder of the model form files cannot be read: " + Error.message());
        return false;
    }
    if (!fs::is_directory(Status)) {
        P.Add("verbs", 0, "not a folder, though the model form files belong in a folder of this name");
        return false;
    }
    return true;
}

void NoteUnusedModelFiles(const TModelUses& Models, TProblems& P)
{
    std::error_code Error;
    std::set<std::string> Unused; // sorted, as a listing of the folder is not
    for (fs::directory_iterator It("verbs", Error), End; !Error && It != End; It.increment(Error)) {
        const fs::path Name = It->path().filename();
        if (Name.extension() == ".ini" && !Models.count(Name.stem().string())) Unused.insert(Name.string());
    }
    for (const std::string& Name : Unused)
        P.Note("verbs/" + Name, "no listed verb uses this model form file; the program never reads it");
}

} // namespace qlr
