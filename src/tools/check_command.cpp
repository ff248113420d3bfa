#include "check_command.h"

#include <iostream>

int RunCheckCommand(const std::vector<std::string>&)
{
    std::cerr << "quellar-data: check is not available yet\n";
    return 2;
}
