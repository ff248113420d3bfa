#include "text_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace qlr {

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
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int Fd() const { return FFd; }

private:
    int FFd;
};

// Counts the lines of Text that have ended, from the line at Start on, up to
// MaxLines in all; Start moves past each one counted. A CR at the very end
// ends a line whose LF may still follow: it counts (Pending) but Start stays
// before that line, so that a LF read next is not taken for a line of its own.
struct TLineCount {
    std::size_t Start = 0;
    std::size_t Lines = 0;
    bool Pending = false;
    std::size_t Searched = 0; // no line end from Start up to here
    std::size_t Ended() const { return Lines + (Pending ? 1 : 0); }
    void Add(std::string_view Text, std::size_t MaxLines)
    {
        Pending = false;
        while (Lines < MaxLines) {
            const TLineSpan Line = LineAt(Text, Start, Searched);
            if (Line.End == Text.size()) {
                Searched = Text.size();
                return;
            }
            if (Line.Next == Text.size() && Text[Line.End] == '\r') {
                Pending = true;
                Searched = Line.End;
                return;
            }
            ++Lines;
            Start = Searched = Line.Next;
        }
    }
};

TDataFile Read(const TDataName& Name, std::size_t MaxBytes, std::size_t MaxLines)
{
    const std::string& FileName = Name.Str();
    // Non-blocking, so that opening a FIFO returns at once; fstat then refuses it.
    TDescriptor File(::open(FileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (File.Fd() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {};
        if (errno == EISDIR) Fail(FileName, "is a directory, not a regular file");
        Fail(FileName, std::strerror(errno));
    }
    struct stat Info {};
    if (::fstat(File.Fd(), &Info) != 0) Fail(FileName, std::strerror(errno));
    if (S_ISDIR(Info.st_mode)) Fail(FileName, "is a directory, not a regular file");
    if (!S_ISREG(Info.st_mode)) Fail(FileName, "is not a regular file");
    const std::string TooLarge = "is larger than " + std::to_string(MaxBytes) + " bytes";
    if (MaxLines == std::string::npos && static_cast<unsigned long long>(Info.st_size) > MaxBytes)
        Fail(FileName, TooLarge);

    TDataFile Result{true, {}};
    char Buffer[65536];
    TLineCount Count;
    while (Count.Ended() < MaxLines) {
        const ssize_t Got = ::read(File.Fd(), Buffer, sizeof Buffer);
        if (Got < 0 && errno == EINTR) continue;
        if (Got < 0) Fail(FileName, std::strerror(errno));
        if (Got == 0) break;
        Result.Text.append(Buffer, static_cast<std::size_t>(Got));
        if (MaxLines != std::string::npos) Count.Add(Result.Text, MaxLines);
        // A file growing while it is read is held to the same limit.
        if (Result.Text.size() > MaxBytes && Count.Ended() < MaxLines) Fail(FileName, TooLarge);
    }
    // Whatever follows the last line wanted is not kept.
    if (Count.Lines == MaxLines) Result.Text.resize(Count.Start);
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

} // namespace qlr
