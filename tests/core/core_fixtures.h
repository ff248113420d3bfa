#pragma once
// Small helpers shared by the core tests: a verb resolved with a given model,
// fixture paths, a scoped change of the working directory and a scratch data folder.

#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

#include "qlr_verb.h"
#include "text_file.h"

// The tests speak the program's own names.
using namespace qlr;

namespace coretest {

// Verb with the model the test names, resolved as TVerbList::Resolve resolves it
// when that is the verb's model.
inline TResolvedVerb Resolved(const TVerb& Verb, const TVerb& ModelVerb)
{
    return {Verb, FindClassLetter(Verb.ClassLetter), FindModelFamily(ModelVerb.Infinitive), ModelVerb};
}

inline std::filesystem::path FixturePath(const std::string& Relative)
{
    return std::filesystem::path(QUELLAR_FIXTURES_DIR) / "core" / Relative;
}

// Changes the working directory for the lifetime of the object.
class TWorkingDir {
public:
    explicit TWorkingDir(const std::filesystem::path& Dir) : FOld(std::filesystem::current_path())
    {
        std::filesystem::current_path(Dir);
    }
    ~TWorkingDir() { std::filesystem::current_path(FOld); }
    TWorkingDir(const TWorkingDir&) = delete;
    TWorkingDir& operator=(const TWorkingDir&) = delete;

private:
    std::filesystem::path FOld;
};

// A fresh folder holding an empty verbs/, the working directory while the
// object lives, and removed with it. Named after the test program's process,
// so that test programs running side by side keep apart.
class TScratchDataFolder {
public:
    explicit TScratchDataFolder(const std::string& Name)
        : FPath(std::filesystem::temp_directory_path() / (Name + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(FPath);
        std::filesystem::create_directories(FPath / "verbs");
        FDir.emplace(FPath);
    }
    ~TScratchDataFolder()
    {
        FDir.reset();
        std::filesystem::remove_all(FPath);
    }
    TScratchDataFolder(const TScratchDataFolder&) = delete;
    TScratchDataFolder& operator=(const TScratchDataFolder&) = delete;

private:
    std::filesystem::path FPath;
    std::optional<TWorkingDir> FDir;
};

// True when S is well-formed UTF-8 (no overlong forms, no surrogates).
inline bool IsValidUtf8(const std::string& S)
{
    std::size_t I = 0;
    while (I < S.size()) {
        const unsigned char C = static_cast<unsigned char>(S[I]);
        std::size_t N = 0;
        unsigned Min = 0;
        unsigned Cp = 0;
        if (C < 0x80) {
            ++I;
            continue;
        } else if (C >= 0xC2 && C <= 0xDF) {
            N = 1, Min = 0x80, Cp = C & 0x1F;
        } else if (C >= 0xE0 && C <= 0xEF) {
            N = 2, Min = 0x800, Cp = C & 0x0F;
        } else if (C >= 0xF0 && C <= 0xF4) {
            N = 3, Min = 0x10000, Cp = C & 0x07;
        } else {
            return false;
        }
        if (I + N >= S.size()) return false;
        for (std::size_t K = 1; K <= N; ++K) {
            const unsigned char D = static_cast<unsigned char>(S[I + K]);
            if ((D & 0xC0) != 0x80) return false;
            Cp = (Cp << 6) | (D & 0x3F);
        }
        if (Cp < Min || Cp > 0x10FFFF || (Cp >= 0xD800 && Cp <= 0xDFFF)) return false;
        I += N + 1;
    }
    return true;
}

// Reads a file of the fixtures through the data-file reader, in its own folder
// (the reader takes names inside the working directory only); an empty text
// when it is missing.
inline std::string ReadFixture(const std::filesystem::path& File, std::size_t MaxBytes = 1024 * 1024)
{
    TWorkingDir Dir(File.parent_path());
    return ReadDataFile(*TDataName::Make(File.filename().string()), MaxBytes).Text;
}

} // namespace coretest
