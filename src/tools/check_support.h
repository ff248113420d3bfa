#pragma once
// What the parts of `quellar-data check` share: the problem list and small text tests.

#include <iostream>
#include <map>
#include <new>
#include <stdexcept>
#include <string>

#include "qlr_model_file.h"
#include "qlr_verb_list.h"
#include "utf8.h"

namespace qlr {

// Prints each problem as "FILE:LINE: message", or "FILE: message" for a
// problem of the whole file (line 0).
class TProblems {
public:
    // A remark that is no problem: printed, not counted.
    void Note(const std::string& File, const std::string& Message)
    {
        std::cout << File << ": note: " << Message << '\n';
    }
    void Add(const std::string& File, int Line, const std::string& Message)
    {
        std::cout << File;
        if (Line > 0) std::cout << ':' << Line;
        std::cout << ": " << Message << '\n';
        ++FCount;
    }
    int Count() const { return FCount; }

private:
    int FCount = 0;
};

inline std::string Quoted(const std::string& S)
{
    return "\"" + S + "\"";
}

inline int CountOf(const std::string& S, const std::string& What)
{
    int N = 0;
    for (std::size_t At = S.find(What); At != std::string::npos; At = S.find(What, At + What.size()))
        ++N;
    return N;
}

inline bool IsValidUtf8(const std::string& S)
{
    for (std::size_t I = 0; I < S.size();) {
        const std::size_t Bytes = utf8::CharBytes(S, I);
        if (Bytes == 1 && static_cast<unsigned char>(S[I]) >= 0x80) return false;
        I += Bytes;
    }
    return true;
}

// Runs Read, the reading of one data file; a file that cannot be read is
// reported against Shown as a problem of the whole file, and gives false.
// Running out of memory is not the file's fault and goes on up.
template <class TRead> bool ReadReportingFailure(const std::string& Shown, TProblems& P, TRead&& Read)
{
    try {
        Read();
        return true;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& E) {
        P.Add(Shown, 0, E.what());
        return false;
    }
}

// Each line of Text (the file File) that holds a NUL byte: no learner can
// type one, and the program would ask for it.
inline void CheckNoNulBytes(const std::string& File, const std::string& Text, TProblems& P)
{
    constexpr int MaxReported = 5;
    int Line = 1, Reported = 0, LastLine = 0;
    for (std::size_t I = 0; I < Text.size() && Reported < MaxReported; ++I) {
        const char C = Text[I];
        if (C == '\0' && Line != LastLine) {
            P.Add(File, Line, "a NUL byte in the line; data files hold text only");
            LastLine = Line;
            ++Reported;
        }
        if (C == '\n' || (C == '\r' && (I + 1 == Text.size() || Text[I + 1] != '\n'))) ++Line;
    }
}

// A model form file the list needs: the class letter of the model's own
// record and the line of the first verb that needs it.
struct TModelUse {
    char ClassLetter;
    int Line;
};
using TModelUses = std::map<std::string, TModelUse>;

// The folder verbs, once: false, reported, when it is missing or not a folder,
// so that no model form file can be read.
bool CheckModelFolder(TProblems& P);

// Notes each model form file in verbs that no listed verb uses: the program
// never reads it, so it does not fail the check, but it is likely a verb left
// out of the list or a misspelt name.
void NoteUnusedModelFiles(const TModelUses& Models, TProblems& P);

// The verb list's own lines; fills Models with the model files it needs and
// returns the number of verbs with a class letter.
int CheckVerbLines(const std::vector<std::string>& Lines, const TVerbList& Verbs, TModelUses& Models,
                   TProblems& P);

class TFormExceptions;
// One model form file against the format, the model's family and the rules
// of the marks and the split.
void CheckModelFile(const std::string& Model, const TModelUse& Use, TFormExceptions& Exceptions,
                    TProblems& P);

// The help texts conj.txt and help.txt: there, regular files within their
// limit, not empty, not too many lines, valid UTF-8, no line too long to lay
// out at once.
void CheckHelpTexts(TProblems& P);

// Every slot of a listed verb must give a form the learner can be asked.
void CheckVerbForms(const TResolvedVerb& Verb, int Line, TModelFileCache& Cache, TProblems& P);

} // namespace qlr
