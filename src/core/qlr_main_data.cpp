#include "qlr_main_data.h"

#include <stdexcept>

#include "text_file.h"
#include "utf8.h"

std::unique_ptr<TIniFile> ModelFile;
std::string ModelFileName;

namespace {

constexpr int MaxVerbs = 100;

TVerb ParseVerbLine(const std::string& Line)
{
    TVerb Verb;
    if (Line.empty()) return Verb;
    if (utf8::Length(Line) < 16) {
        // No class letter: the record carries the text but is never conjugated.
        Verb.Infinitive = utf8::Trim(Line);
        return Verb;
    }
    Verb.Infinitive = utf8::Trim(utf8::Copy(Line, 1, 15));
    Verb.ClassLetter = utf8::Copy(Line, 16, 1)[0];
    Verb.Note = utf8::Trim(utf8::Copy(Line, 18, MaxNoteLength));
    return Verb;
}

// Names a model infinitive may not hold: they would lead out of ./verbs/.
bool IsSafeModelName(const std::string& Infinitive)
{
    return Infinitive.find('/') == std::string::npos && Infinitive.find('\\') == std::string::npos &&
           Infinitive.find("..") == std::string::npos && Infinitive.find('\0') == std::string::npos;
}

} // namespace

void ParseVerbList(const std::string& Text, TVerbs& Verbs, int& NumVerbs)
{
    const std::vector<std::string> Lines = SplitLines(Text, MaxVerbs);
    TVerbs Read{};
    for (std::size_t I = 0; I < Lines.size(); ++I)
        Read[I] = ParseVerbLine(Lines[I]);
    Verbs = std::move(Read);
    NumVerbs = static_cast<int>(Lines.size());
}

void LoadVerbList(const std::string& FileName, TVerbs& Verbs, int& NumVerbs)
{
    bool Exists = false;
    const std::string Text = ReadWholeFile(FileName, Exists);
    if (!Exists) throw std::runtime_error("Cannot read the file \"" + FileName + "\": it does not exist.");
    ParseVerbList(Text, Verbs, NumVerbs);
}

void LoadVerbList(TVerbs& Verbs, int& NumVerbs)
{
    LoadVerbList("verbs.txt", Verbs, NumVerbs);
}

TVerb FindVerb(const std::string& Infinitive, const TVerbs& Verbs, int NumVerbs)
{
    for (int I = 0; I < NumVerbs && I < MaxVerbs; ++I)
        if (Verbs[I].Infinitive == Infinitive) return Verbs[I];
    TVerb NotFound = NoVerb;
    NotFound.Infinitive = Infinitive;
    return NotFound;
}

TVerb GetModelVerb(const TVerbs& Verbs, int NumVerbs, const TVerb& Verb)
{
    std::string Model;
    const std::string& Inf = Verb.Infinitive;
    switch (Verb.ClassLetter) {
    case 'R':
    case 'T':
        Model = "vender";
        break;
    case 'I':
    case 'S':
        Model = Inf;
        break;
    case 'i':
        for (const char* Family : {"cer", "tener", "poner", "traer", "caer"}) {
            if (utf8::EndsWith(Inf, Family)) {
                Model = std::string(Family) == "cer" ? "hacer" : Family;
                break;
            }
        }
        break;
    case 's':
        if (utf8::EndsWith(Inf, "eer")) {
            Model = "leer";
        } else {
            for (int P = utf8::Length(Inf) - 2; P >= 1; --P) {
                const std::string C = utf8::Copy(Inf, P, 1);
                if (C == "e") Model = "perder";
                if (C == "o") Model = "mover";
                if (!Model.empty()) break;
            }
        }
        break;
    default:
        break;
    }
    if (Model.empty()) return NoVerb;
    return FindVerb(Model, Verbs, NumVerbs);
}

std::string ModelFileNameOf(const TVerb& ModelVerb)
{
    std::string Name = "./verbs/" + ModelVerb.Infinitive + ".ini";
    for (char& C : Name)
        if (C == '\\') C = '/';
    return Name;
}

void OpenModelFile(const TVerb& ModelVerb)
{
    const std::string Name = ModelFileNameOf(ModelVerb);
    if (ModelFile && Name == ModelFileName) return;
    ModelFile.reset();
    ModelFileName.clear();
    if (IsSafeModelName(ModelVerb.Infinitive)) {
        try {
            ModelFile = std::make_unique<TIniFile>(Name);
        } catch (...) {
            // Leave an empty reader, so that no caller ever meets a released one.
            ModelFile = std::make_unique<TIniFile>();
            throw;
        }
    } else {
        ModelFile = std::make_unique<TIniFile>();
    }
    ModelFileName = Name;
}

void ClearModelFileCache()
{
    ModelFileName.clear();
}
