#include "text_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace qlr {

namespace {

[[noreturn]] void Fail(const std::string& FileName, const std::string& Reason)
{
    throw std::runtime_error(CannotReadFile(FileName, Reason));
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

// Counts the lines of a text that is read piece by piece, as SplitLines
// counts them in the whole; Add looks again only at what follows the last
// line counted. A CR at the very end ends a line whose LF may still follow:
// it counts (Pending), but Start stays before that line, so that a LF read
// next is not taken for a line of its own.
struct TLineCount {
    std::size_t Start = 0;    // where the first line not yet counted begins
    std::size_t Lines = 0;    // the lines that end before Start
    std::size_t Searched = 0; // no line end from Start up to here
    bool Pending = false;
    std::size_t Ended() const { return Lines + (Pending ? 1 : 0); }
    // Counts the lines of Text, the text read so far, up to MaxLines.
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
    // Keeps of Text only what the next piece can change: the line not yet
    // ended, cut to one character (its length does not count), and its CR.
    void Forget(std::string& Text)
    {
        const bool Open = Start < (Pending ? Searched : Text.size());
        Text = std::string(Open ? "x" : "") + (Pending ? "\r" : "");
        Start = 0;
        Searched = Open ? 1 : 0;
    }
    // The lines of the whole text, once it is all read: a last line without a line end is one too.
    std::size_t Total(std::string_view Text) const
    {
        return Ended() + (!Pending && Start < Text.size() ? 1 : 0);
    }
};

// The first folder on the way to FileName that is something else ("./verbs"
// when verbs is a file); empty when there is none.
std::string NotAFolderOnTheWay(const std::string& FileName)
{
    for (std::size_t Slash = FileName.find('/'); Slash != std::string::npos;
         Slash = FileName.find('/', Slash + 1)) {
        const std::string Folder = FileName.substr(0, Slash);
        struct stat Info {};
        if (!Folder.empty() && Folder != "." && ::stat(Folder.c_str(), &Info) == 0 && !S_ISDIR(Info.st_mode))
            return Folder;
    }
    return "";
}

// The file opened for reading, with its size; a descriptor below 0 when
// nothing is at the name. Throws for anything but a regular file.
TDescriptor OpenRegular(const std::string& FileName, struct stat& Info)
{
    // Non-blocking, so that opening a FIFO returns at once; fstat then refuses it.
    TDescriptor File(::open(FileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (File.Fd() < 0) {
        if (errno == ENOTDIR) {
            // A file where a folder of the name should be is no missing file.
            const std::string Folder = NotAFolderOnTheWay(FileName);
            if (!Folder.empty()) Fail(FileName, "\"" + Folder + "\" is not a folder");
        }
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
    TLineCount Count;
    // A pending CR may be the first half of a CR LF: reading goes on for its LF.
    while (Count.Lines < MaxLines) {
        const ssize_t Got = ::read(File.Fd(), Buffer, sizeof Buffer);
        if (Got < 0 && errno == EINTR) continue;
        if (Got < 0) Fail(FileName, std::strerror(errno));
        if (Got == 0) break;
        Result.Text.append(Buffer, static_cast<std::size_t>(Got));
        if (MaxLines != std::string::npos) Count.Add(Result.Text, MaxLines);
        // A file growing while it is read is held to the same limit.
        if (Result.Text.size() > MaxBytes && Count.Ended() < MaxLines) Fail(FileName, TooLarge);
    }
    if (MaxLines != std::string::npos) {
        // The last chunk may end past the limit; what counts is where the last line used ends.
        if (Count.Lines == MaxLines) Result.Text.resize(Count.Start);
        if (Result.Text.size() > MaxBytes) Fail(FileName, TooLarge);
    }
    return Result;
}

} // namespace

std::string CannotReadFile(const std::string& FileName, const std::string& Reason)
{
    return "Cannot read the file \"" + FileName + "\": " + Reason + ".";
}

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

std::string ReadNamedDataFile(const std::string& FileName, std::size_t MaxBytes, std::size_t MaxLines)
{
    const std::optional<TDataName> Name = TDataName::Make(FileName);
    if (!Name) Fail(FileName, "the name is refused");
    TDataFile File = Read(*Name, MaxBytes, MaxLines);
    if (!File.Exists) Fail(FileName, "it does not exist");
    return std::move(File.Text);
}

std::size_t CountLinesFrom(const TDataName& Name, std::size_t Offset)
{
    struct stat Info {};
    const TDescriptor File = OpenRegular(Name.Str(), Info);
    if (File.Fd() < 0) return 0;
    if (::lseek(File.Fd(), static_cast<off_t>(Offset), SEEK_SET) < 0) Fail(Name.Str(), std::strerror(errno));
    char Buffer[65536];
    std::string Text;
    TLineCount Count;
    for (;;) {
        const ssize_t Got = ::read(File.Fd(), Buffer, sizeof Buffer);
        if (Got < 0 && errno == EINTR) continue;
        if (Got < 0) Fail(Name.Str(), std::strerror(errno));
        if (Got == 0) break;
        Text.append(Buffer, static_cast<std::size_t>(Got));
        Count.Add(Text, std::string::npos);
        Count.Forget(Text);
    }
    return Count.Total(Text);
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
