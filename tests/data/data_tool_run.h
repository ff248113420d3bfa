#pragma once
// Running the data tool as a learner's shell would, for the data tests.

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

struct TRun {
    int ExitCode = -1; // -1 when the tool did not end by itself
    std::string Out, Err;
};

inline std::string ReadAll(const std::filesystem::path& File)
{
    std::ifstream In(File, std::ios::binary);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

inline bool Has(const std::string& Text, const std::string& Part)
{
    return Text.find(Part) != std::string::npos;
}

// Runs the tool in Folder with Arguments, standard output and error apart;
// Prefix goes in front of the tool (a limit, say).
inline TRun RunTool(const std::string& Arguments, const std::filesystem::path& Folder = QUELLAR_DATA_DIR,
                    const std::string& Prefix = "")
{
    namespace fs = std::filesystem;
    const fs::path Err = fs::temp_directory_path() / ("quellar-tool-err-" + std::to_string(::getpid()));
    const std::string Command = "cd '" + Folder.string() + "' && " + Prefix + " '" + QUELLAR_DATA_TOOL +
                                "' " + Arguments + " 2>'" + Err.string() + "'";
    TRun R;
    std::FILE* Pipe = popen(Command.c_str(), "r");
    std::array<char, 65536> Buffer{};
    std::size_t Got;
    while ((Got = std::fread(Buffer.data(), 1, Buffer.size(), Pipe)) > 0)
        R.Out.append(Buffer.data(), Got);
    const int Status = pclose(Pipe);
    R.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    R.Err = ReadAll(Err);
    fs::remove(Err);
    return R;
}
