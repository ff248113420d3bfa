/*
 * Ties a verb's slots to the sections and keys of the model form files, and keeps one such file
 * open for the questions. OpenModelFile builds the name from the model verb, has ModelDataName
 * check it, reads the text and looks for at least one form in it. The outcome is kept as a state
 * that decides whether a later call for the same name reads again and which message
 * ModelFileProblem gives.
 */
#include "qlr_model_file.h"

#include "qlr_grammar.h"

namespace qlr {

namespace {

struct TSectionName {
    TMood Mood;
    TTense Tense;
    std::string_view Name;
};

// These names are the data format: changing one makes the existing files' forms under it
// unfindable. A tense added to a mood needs its row here, or SectionName returns an empty name for
// it.
constexpr TSectionName SectionNames[] = {
    {TMood::Infinitive, TTense::Infinitive, "infinitive"},
    {TMood::Participle, TTense::Gerund, "gerund"},
    {TMood::Participle, TTense::PastParticiple, "past_participle"},
    {TMood::Imperative, TTense::Imperative, "imperative"},
    {TMood::Indicative, TTense::Present, "indicative_present"},
    {TMood::Indicative, TTense::Imperfect, "indicative_imperfect"},
    {TMood::Indicative, TTense::Preterite, "indicative_preterite"},
    {TMood::Indicative, TTense::Future, "indicative_future"},
    {TMood::Indicative, TTense::Conditional, "indicative_conditional"},
    {TMood::Subjunctive, TTense::Present, "subjunctive_present"},
    {TMood::Subjunctive, TTense::Imperfect, "subjunctive_imperfect"},
};

// [number][person]; 0 is none, which the slots of a table have only together.
constexpr std::string_view KeyNames[3][4] = {
    {"P00", "P01", "P02", "P03"}, {"P10", "P11", "P12", "P13"}, {"P20", "P21", "P22", "P23"}};

// Names a model infinitive may not hold: they would lead out of ./verbs/.
bool IsSafeModelName(const std::string& Infinitive)
{
    // ".." is refused anywhere in the name, even between letters as in "a..b".
    return Infinitive.find('/') == std::string::npos && Infinitive.find('\\') == std::string::npos &&
           Infinitive.find("..") == std::string::npos && Infinitive.find('\0') == std::string::npos;
}

// Whether the file holds a value for at least one slot.
bool HoldsForms(const TIniFile& Ini)
{
    // The names are built once, on the first call, as they are the same for every file.
    static const std::vector<std::pair<std::string, std::string>> Slots = [] {
        std::vector<std::pair<std::string, std::string>> Names;
        for (const TSlot& S : SlotsInFillOrder())
            Names.emplace_back(SectionName(S), KeyName(S));
        return Names;
    }();
    // One value is enough, even that of the infinitive; a key with an empty value counts as
    // absent.
    for (const auto& [Section, Key] : Slots)
        if (!Ini.ReadString(Section, Key, "").empty()) return true;
    return false;
}

} // namespace

std::string_view SectionName(const TSlot& Slot)
{
    for (const TSectionName& S : SectionNames)
        if (S.Mood == Slot.Mood && S.Tense == Slot.Tense) return S.Name;
    return "";
}

std::string_view KeyName(const TSlot& Slot)
{
    // A slot without persons has the one key, whatever number or person it carries.
    if (!HasPersons(Slot.Mood)) return KeyNames[0][0];
    // The number picks the row and the person the column: the third person plural gives "P23".
    return KeyNames[NumberIndex(Slot.Number)][PersonIndex(Slot.Person)];
}

std::string ModelFileNameOf(const TVerb& ModelVerb)
{
    std::string Name = "./verbs/" + ModelVerb.Infinitive + ".ini";
    for (char& C : Name)
        if (C == '\\') C = '/';
    return Name;
}

std::string ModelFileRelativeName(const TVerb& ModelVerb)
{
    // Cuts the two characters of "./", so "./verbs/hablar.ini" becomes "verbs/hablar.ini".
    return ModelFileNameOf(ModelVerb).substr(2);
}

std::optional<TDataName> ModelDataName(const TVerb& ModelVerb)
{
    // Tests the infinitive itself, not the finished name, which always has slashes and in which a
    // backslash has already become one.
    if (!IsSafeModelName(ModelVerb.Infinitive)) return std::nullopt;
    return TDataName::Make(ModelFileNameOf(ModelVerb));
}

std::string ModelFileProblem(TModelFileState State, const std::string& FileName)
{
    const std::string Quoted = "\"" + FileName + "\"";
    switch (State) {
    case TModelFileState::Missing:
        return "the model form file " + Quoted + " is missing";
    case TModelFileState::NoForms:
        return "the model form file " + Quoted + " holds no forms";
    case TModelFileState::Refused:
        return "the model form file name " + Quoted + " is refused: it would lead out of the folder verbs";
    case TModelFileState::Unreadable:
        return "the model form file " + Quoted + " cannot be read";
    case TModelFileState::NoneOpen:
    case TModelFileState::Forms:
        break;
    }
    return "";
}

TModelFileState TModelFileCache::OpenModelFile(const TVerb& ModelVerb)
{
    const std::string Name = ModelFileNameOf(ModelVerb);
    // Refused depends on the name alone, so asking again could not change it. Missing, NoForms and
    // Unreadable fall through and are read again, so a file supplied in the meantime is found.
    if (Name == FModelFileName && (FState == TModelFileState::Forms || FState == TModelFileState::Refused))
        return FState;
    // The old forms go before anything below can fail; otherwise a refused or missing file would
    // leave another verb's forms under the new name.
    FModelFile = TIniFile();
    FModelFileName = Name;
    const std::optional<TDataName> Safe = ModelDataName(ModelVerb);
    if (!Safe) return FState = TModelFileState::Refused;
    FState = TModelFileState::Unreadable; // until the read below has succeeded
    // If this throws, the cache keeps the new name, an empty reader and the state Unreadable, so
    // the next call tries again.
    const TDataFile File = ReadDataFile(*Safe, MaxModelFileBytes);
    if (!File.Exists) return FState = TModelFileState::Missing;
    FModelFile = TIniFile::FromText(File.Text);
    return FState = HoldsForms(FModelFile) ? TModelFileState::Forms : TModelFileState::NoForms;
}

void TModelFileCache::Clear()
{
    FModelFile = TIniFile();
    // With the name empty and the state NoneOpen, the test for reuse in OpenModelFile cannot
    // succeed.
    FModelFileName.clear();
    FState = TModelFileState::NoneOpen;
}

} // namespace qlr
