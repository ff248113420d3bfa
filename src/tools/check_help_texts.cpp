// quellar-data check: the help texts conj.txt and help.txt, as the help window reads them.

#include "check_support.h"
#include "help_text.h"
#include "out_of_memory.h"
#include "text_file.h"

namespace qlr {

namespace {

// More problems of one kind in one file than this are summed up in one line.
constexpr int MaxReportedLines = 5;

// A missing, empty or refused text ends the check with one problem, since nothing useful can be
// said about its lines. The checks after that do not stop one another, so one run can report NUL
// bytes, invalid UTF-8 and long lines together.
void CheckHelpText(const std::string& FileName, const std::string& Shown, TProblems& P)
{
    TDataFile File;
    if (!ReadReportingFailure(FileName, P,
                              [&] { File = ReadDataFile(*TDataName::Make(FileName), MaxHelpTextBytes); }))
        return;
    // A missing file reaches this point without an exception, so it needs its own test; otherwise
    // it would be reported as empty.
    if (!File.Exists) {
        P.Add(FileName, 0, "the help text shown by " + Shown + " is missing");
        return;
    }
    if (File.Text.empty()) {
        P.Add(FileName, 0, "the help text shown by " + Shown + " is empty");
        return;
    }
    if (const std::string Why = RefusedHelpText(File.Text); !Why.empty()) {
        P.Add(FileName, 0, CannotReadFile(FileName, Why));
        return;
    }
    CheckNoNulBytes(FileName, File.Text, P);
    std::vector<std::size_t> Invalid;
    std::size_t Number = 0;
    ForEachLine(File.Text, [&](std::string_view Line) {
        ++Number;
        if (!IsValidUtf8(std::string(Line))) Invalid.push_back(Number);
        return true;
    });
    // With eight invalid lines, the first five are named one by one and the summary below speaks
    // of 3 more lines.
    for (std::size_t I = 0; I < Invalid.size() && I < MaxReportedLines; ++I)
        P.Add(FileName, static_cast<int>(Invalid[I]), "invalid UTF-8");
    if (Invalid.size() > MaxReportedLines)
        P.Add(FileName, 0,
              "invalid UTF-8 in " + std::to_string(Invalid.size() - MaxReportedLines) + " more lines");
    const std::vector<std::size_t> Long = LongHelpLines(File.Text);
    const std::string Limit = std::to_string(MaxHelpLineChars);
    for (std::size_t I = 0; I < Long.size() && I < MaxReportedLines; ++I)
        P.Add(FileName, static_cast<int>(Long[I]),
              "the line is longer than " + Limit +
                  " characters, too long to lay out at once; the help window breaks it into lines of " +
                  Limit);
    if (Long.size() > MaxReportedLines)
        P.Add(FileName, 0,
              std::to_string(Long.size() - MaxReportedLines) + " more lines are longer than " + Limit +
                  " characters");
}

} // namespace

void CheckHelpTexts(TProblems& P)
{
    // Problems in the grammar text do not keep the second text from being checked.
    WhileReading("\"conj.txt\"", [&] { CheckHelpText("conj.txt", "Help > Grammar", P); });
    WhileReading("\"help.txt\"", [&] { CheckHelpText("help.txt", "Help > Help", P); });
}

} // namespace qlr
