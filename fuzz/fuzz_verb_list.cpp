// Fuzzes the verb list parser and the look-ups on the records it makes.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "qlr_model_file.h"
#include "qlr_verb_list.h"
#include "utf8.h"

using namespace qlr;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string Text(reinterpret_cast<const char*>(Data), Size);
    TVerbs Verbs;
    Verbs.fill(TVerb{"stale", "stale", 'x'}); // what a previous list left
    int NumVerbs = -1;
    ParseVerbList(Text, Verbs, NumVerbs);

    FUZZ_REQUIRE(NumVerbs >= 0 && NumVerbs <= static_cast<int>(Verbs.size()));
    if (Text.find_first_of("\r\n") == std::string::npos) FUZZ_REQUIRE(NumVerbs == (Text.empty() ? 0 : 1));
    for (std::size_t I = static_cast<std::size_t>(NumVerbs); I < Verbs.size(); ++I)
        FUZZ_REQUIRE(Verbs[I].Infinitive.empty() && Verbs[I].Note.empty() && Verbs[I].ClassLetter == '\0');

    for (int I = 0; I < NumVerbs; ++I) {
        const TVerb& Verb = Verbs[I];
        // The infinitive comes from the first 15 columns, without blanks around it.
        FUZZ_REQUIRE(utf8::Length(Verb.Infinitive) <= 15);
        FUZZ_REQUIRE(utf8::Trim(Verb.Infinitive) == Verb.Infinitive);
        FUZZ_REQUIRE(utf8::Trim(Verb.Note) == Verb.Note);

        // The look-up gives the first record of that infinitive.
        int First = 0;
        while (Verbs[First].Infinitive != Verb.Infinitive)
            ++First;
        const TVerb Found = FindVerb(Verb.Infinitive, Verbs, NumVerbs);
        FUZZ_REQUIRE(Found.Infinitive == Verb.Infinitive && Found.Note == Verbs[First].Note &&
                     Found.ClassLetter == Verbs[First].ClassLetter);

        // A model is either no verb or a record of the list.
        const TVerb Model = GetModelVerb(Verbs, NumVerbs, Verb);
        if (Model.ClassLetter != '?') {
            const TVerb Listed = FindVerb(Model.Infinitive, Verbs, NumVerbs);
            FUZZ_REQUIRE(Listed.ClassLetter == Model.ClassLetter && Listed.Note == Model.Note);
        }
        const std::string Name = ModelFileNameOf(Model);
        FUZZ_REQUIRE(Name.rfind("./verbs/", 0) == 0);
    }
    return 0;
}
