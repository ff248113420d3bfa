// The data tool: works, like the program, on the data in its working directory.

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "check_command.h"
#include "forms_command.h"

namespace {

int Usage()
{
    std::cerr << "usage: quellar-data check\n"
                 "       quellar-data forms [--negative] [--feminine] [--imp-pron] [--no-sep] [--no-sep2]\n"
                 "                          [--no-color] [--same-color] [VERB ...]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) return Usage();
    const std::string Command = argv[1];
    const std::vector<std::string> Args(argv + 2, argv + argc);
    try {
        if (Command == "forms") return RunFormsCommand(Args);
        if (Command == "check") return RunCheckCommand(Args);
    } catch (const std::exception& E) {
        std::cerr << "quellar-data: " << E.what() << '\n';
        return 2;
    }
    return Usage();
}
