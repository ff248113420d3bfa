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
    const TVerbList Verbs = ParseVerbList(Text);

    FUZZ_REQUIRE(Verbs.size() <= static_cast<std::size_t>(MaxVerbs));
    if (Text.find_first_of("\r\n") == std::string::npos)
        FUZZ_REQUIRE(Verbs.size() == (Text.empty() ? 0u : 1u));

    for (const TVerb& Verb : Verbs) {
        // The infinitive comes from the first 15 columns, without blanks around it.
        FUZZ_REQUIRE(utf8::Length(Verb.Infinitive) <= 15);
        FUZZ_REQUIRE(utf8::Trim(Verb.Infinitive) == Verb.Infinitive);
        FUZZ_REQUIRE(utf8::Trim(Verb.Note) == Verb.Note);

        // The look-up gives the first record of that infinitive.
        std::size_t First = 0;
        while (Verbs[First].Infinitive != Verb.Infinitive)
            ++First;
        FUZZ_REQUIRE(Verbs.Find(Verb.Infinitive) == &Verbs[First]);

        // A model is either no verb or a record of the list.
        const TVerb Model = Verbs.Resolve(Verb).ModelVerb;
        const TVerb* Listed = Model.Infinitive.empty() ? nullptr : Verbs.Find(Model.Infinitive);
        if (Listed)
            FUZZ_REQUIRE(Listed->ClassLetter == Model.ClassLetter && Listed->Note == Model.Note);
        else
            FUZZ_REQUIRE(Model.ClassLetter == NotListedLetter && Model.Note.empty());
        const std::string Name = ModelFileNameOf(Model);
        FUZZ_REQUIRE(Name.rfind("./verbs/", 0) == 0);
    }
    return 0;
}
