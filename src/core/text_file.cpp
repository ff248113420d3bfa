#include "text_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void Fail(const std::string& FileName, const std::string& Reason)
{
    throw std::runtime_error("Cannot read the file \"" + FileName + "\": " + Reason + ".");
}

// Closes the descriptor on every way out.
class TDescriptor {
public:
    explicit TDescriptor(int Fd) : FFd(Fd) {}
    ~TDescriptor()
    {
        if (FFd >= 0) ::close(FFd);
    }
    TDescriptor(TDescriptor&& Other) noexcept : FFd(Other.FFd) { Other.FFd = -1; }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int Fd() const { return FFd; }

private:
    int FFd;
};

// Counts the line ends in Chunk; a LF right after a CR (perhaps at the end of
// the previous chunk) ends no further line.
std::size_t CountLineEnds(std::string_view Chunk, bool& AfterCr)
{
    std::size_t Ends = 0;
    for (char C : Chunk) {
        if (C == '\r' || (C == '\n' && !AfterCr)) ++Ends;
        AfterCr = C == '\r';
    }
    return Ends;
}

// The length of Text up to and with its MaxLines-th line end.
std::size_t LengthOfLines(std::string_view Text, std::size_t MaxLines)
{
    std::size_t Ends = 0;
    for (std::size_t I = 0; I < Text.size(); ++I) {
        if (Text[I] == '\n' || (Text[I] == '\r' && (I + 1 == Text.size() || Text[I + 1] != '\n')))
            if (++Ends == MaxLines) return I + 1;
    }
    return Text.size();
}

// The file opened for reading, with its size; a descriptor below 0 when
// nothing is at the name. Throws for anything but a regular file.
TDescriptor OpenRegular(const std::string& FileName, struct stat& Info)
{
    // Non-blocking, so that opening a FIFO returns at once; fstat then refuses it.
    TDescriptor File(::open(FileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (File.Fd() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return File;
        if (errno == EISDIR) Fail(FileName, "is a directory, not a regular file");
        Fail(FileName, std::strerror(errno));
    }
    if (::fstat(File.Fd(), &Info) != 0) Fail(FileName, std::strerror(errno));
    if (S_ISDIR(Info.st_mode)) Fail(FileName, "is a directory, not a regular file");
    if (!S_ISREG(Info.st_mode)) Fail(FileName, "is not a regular file");
    return File;
}

TDataFile Read(const TDataName& Name, std::size_t MaxBytes, std::size_t MaxLines)
{
    const std::string& FileName = Name.Str();
    struct stat Info {};
    const TDescriptor File = OpenRegular(FileName, Info);
    if (File.Fd() < 0) return {};
    const std::string TooLarge = "is larger than " + std::to_string(MaxBytes) + " bytes";
    if (MaxLines == std::string::npos && static_cast<unsigned long long>(Info.st_size) > MaxBytes)
        Fail(FileName, TooLarge);

    TDataFile Result{true, {}};
    char Buffer[65536];
    std::size_t Lines = 0;
    bool AfterCr = false;
    // A CR at the end of what was read may be the first half of a CR LF.
    while (Lines < MaxLines || AfterCr) {
        const ssize_t Got = ::read(File.Fd(), Buffer, sizeof Buffer);
        if (Got < 0 && errno == EINTR) continue;
        if (Got < 0) Fail(FileName, std::strerror(errno));
        if (Got == 0) break;
        const std::string_view Chunk(Buffer, static_cast<std::size_t>(Got));
        if (MaxLines != std::string::npos) Lines += CountLineEnds(Chunk, AfterCr);
        // A file growing while it is read is held to the same limit.
        if (Result.Text.size() + Chunk.size() > MaxBytes && Lines < MaxLines) Fail(FileName, TooLarge);
        Result.Text.append(Chunk);
    }
    if (MaxLines != std::string::npos) {
        // The last chunk may end past the limit; what counts is where the last line used ends.
        Result.Text.resize(LengthOfLines(Result.Text, MaxLines));
        if (Result.Text.size() > MaxBytes) Fail(FileName, TooLarge);
    }
    return Result;
}

} // namespace

std::optional<TDataName> TDataName::Make(std::string Relative)
{
    if (Relative.empty() || Relative.front() == '/') return std::nullopt;
    if (Relative.find('\\') != std::string::npos || Relative.find('\0') != std::string::npos)
        return std::nullopt;
    std::size_t Start = 0;
    while (Start <= Relative.size()) {
        const std::size_t Slash = std::min(Relative.find('/', Start), Relative.size());
        if (Relative.compare(Start, Slash - Start, "..") == 0) return std::nullopt;
        Start = Slash + 1;
    }
    return TDataName(std::move(Relative));
}

TDataFile ReadDataFile(const TDataName& Name, std::size_t MaxBytes)
{
    return Read(Name, MaxBytes, std::string::npos);
}

TDataFile ReadDataFileLines(const TDataName& Name, std::size_t MaxBytes, std::size_t MaxLines)
{
    return Read(Name, MaxBytes, MaxLines);
}

std::size_t CountLinesFrom(const TDataName& Name, std::size_t Offset)
{
    struct stat Info {};
    const TDescriptor File = OpenRegular(Name.Str(), Info);
    if (File.Fd() < 0) return 0;
    if (::lseek(File.Fd(), static_cast<off_t>(Offset), SEEK_SET) < 0) Fail(Name.Str(), std::strerror(errno));
    char Buffer[65536];
    std::size_t Ends = 0;
    bool AfterCr = false, Any = false;
    char Last = '\n';
    for (;;) {
        const ssize_t Got = ::read(File.Fd(), Buffer, sizeof Buffer);
        if (Got < 0 && errno == EINTR) continue;
        if (Got < 0) Fail(Name.Str(), std::strerror(errno));
        if (Got == 0) break;
        Ends += CountLineEnds(std::string_view(Buffer, static_cast<std::size_t>(Got)), AfterCr);
        Last = Buffer[Got - 1];
        Any = true;
    }
    // A last line without a line end is a line too.
    return Ends + (Any && Last != '\n' && Last != '\r' ? 1 : 0);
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
