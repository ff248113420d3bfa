// The data tool: works, like the program, on the data in its working directory.

#include <cerrno>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "check_command.h"
#include "forms_command.h"
#include "qlr_version.h"
#include "usage_error.h"

namespace {

const char* const UsageText =
    "usage: quellar-data check\n"
    "       quellar-data forms [--negative] [--feminine] [--imp-pron] [--no-sep] [--no-sep2]\n"
    "                          [--no-color] [--same-color] [VERB ...]\n"
    "       quellar-data --help | -h | --version\n";

// Always returns 2, so main can return the call itself. An empty Problem prints the usage alone.
int Usage(const std::string& Problem)
{
    if (!Problem.empty()) std::cerr << "quellar-data: " << Problem << '\n';
    std::cerr << UsageText;
    return 2;
}

int RunCommand(int argc, char** argv);

// Code, or 1 with a message when standard output could not be written (a
// full disk, say): a report that was lost must not pass for one that was read.
int Finished(int Code)
{
    errno = 0;
    std::cout.flush();
    if (std::cout) return Code;
    const int Why = errno;
    std::cerr << "quellar-data: cannot write to standard output"
              << (Why != 0 ? std::string(": ") + std::strerror(Why) : std::string()) << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    return Finished(RunCommand(argc, argv));
}

namespace {

int RunCommand(int argc, char** argv)
{
    if (argc < 2) return Usage("no command given");
    const std::string Command = argv[1];
    const std::vector<std::string> Args(argv + 2, argv + argc);
    if ((Command == "--help" || Command == "-h") && Args.empty()) {
        std::cout << UsageText;
        return 0;
    }
    if (Command == "--version" && Args.empty()) {
        std::cout << "quellar-data " << QUELLAR_VERSION << '\n';
        return 0;
    }
    // 0 nothing wrong, 1 a problem in the data (running out of memory on it
    // included), 2 a wrong command line.
    try {
        if (Command == "forms") return qlr::RunFormsCommand(Args);
        if (Command == "check") return qlr::RunCheckCommand(Args);
    } catch (const qlr::TUsageError& E) {
        return Usage(E.what());
    } catch (const std::bad_alloc&) {
        std::cout.flush();
        std::cerr << "quellar-data: out of memory while running " << Command << '\n';
        return 1;
    } catch (const std::exception& E) {
        std::cout.flush();
        std::cerr << "quellar-data: " << E.what() << '\n';
        return 1;
    }
    return Usage("unknown command " + Command);
}

} // namespace
