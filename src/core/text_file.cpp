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
    std::size_t Start = 0;
    while (Start < Text.size() && Lines.size() < MaxLines) {
        std::size_t End = Text.find_first_of("\r\n", Start);
        if (End == std::string::npos) {
            Lines.push_back(Text.substr(Start));
            break;
        }
        Lines.push_back(Text.substr(Start, End - Start));
        Start = End + ((Text[End] == '\r' && End + 1 < Text.size() && Text[End + 1] == '\n') ? 2 : 1);
    }
    return Lines;
}
