#pragma once
// quellar-data check: the irregularity marks and the stem-ending split of the
// stored forms, with the reviewed forms that the rules cannot see.

#include <set>
#include <string>
#include <vector>

#include "check_support.h"
#include "qlr_grammar.h"

namespace qlr {

// One reviewed form the rules would refuse, with the reason it is right; the
// key or the form "*" stands for every one of the section.
struct TFormException {
    std::string Model, Section, Key, Form, Reason;
    int Line; // in form_exceptions.tsv
};

// The reviewed forms (form_exceptions.tsv, built into the tool), and which of
// them the check has met.
class TFormExceptions {
public:
    TFormExceptions();
    const TFormException* Find(const std::string& Model, const std::string& Section, const std::string& Key,
                               const std::string& Form) const;
    // E kept a form the rules refuse from being reported.
    void MarkUsed(const TFormException& E) { FUsed.insert(E.Line); }
    void MarkChecked(const std::string& Model) { FChecked.insert(Model); }
    // Each entry of a checked model that kept no form from being reported.
    void ReportUnused(TProblems& P) const;

private:
    std::vector<TFormException> FEntries;
    std::set<int> FUsed;
    std::set<std::string> FChecked;
};

// One problem of a form's mark or split; Reviewable where a form exception
// may lift it (the kind of the mark and the ending, not the mark's presence).
struct TFormProblem {
    std::string Message;
    bool Reviewable;
};

// What is wrong with the mark or the split of one stored variant (Form: the
// imperative's variant it serves) of Model, whose own class letter is
// ClassLetter: a mark exactly where the form differs from the regular one,
// the mark its stem calls for, and an ending of its slot after "--".
std::vector<TFormProblem> FormMarkProblems(const std::string& Model, char ClassLetter, const TSlot& S,
                                           TForm Form, const std::string& Stored);

// FormMarkProblems reported against File and Line, but for the reviewable
// ones of a reviewed exception.
void CheckFormMarks(const std::string& File, int Line, const std::string& Model, char ClassLetter,
                    const TSlot& S, TForm Form, const std::string& Stored, TFormExceptions& Exceptions,
                    TProblems& P);

} // namespace qlr
