#include "text_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>

namespace {

[[noreturn]] void Fail(const std::string& FileName, const std::string& Reason)
{
    throw std::runtime_error("Cannot read the file \"" + FileName + "\": " + Reason + ".");
}

} // namespace

std::string ReadWholeFile(const std::string& FileName, bool& Exists)
{
    struct stat Info {};
    if (::stat(FileName.c_str(), &Info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            Exists = false;
            return {};
        }
        Fail(FileName, std::strerror(errno));
    }
    Exists = true;
    if (S_ISDIR(Info.st_mode)) Fail(FileName, "it is a directory");
    std::FILE* File = std::fopen(FileName.c_str(), "rb");
    if (!File) Fail(FileName, std::strerror(errno));
    std::string Text;
    char Buffer[65536];
    std::size_t Got;
    while ((Got = std::fread(Buffer, 1, sizeof Buffer, File)) > 0)
        Text.append(Buffer, Got);
    const bool Failed = std::ferror(File) != 0;
    const int Error = errno;
    std::fclose(File);
    if (Failed) Fail(FileName, std::strerror(Error));
    return Text;
}

std::vector<std::string> SplitLines(const std::string& Text, std::size_t MaxLines)
{
    std::vector<std::string> Lines;
    if (MaxLines == 0) return Lines;
    ForEachLine(Text, [&](std::string_view Line) {
        Lines.emplace_back(Line);
        return Lines.size() < MaxLines;
    });
    return Lines;
}
