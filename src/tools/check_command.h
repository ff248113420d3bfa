#pragma once
#include <string>
#include <vector>

namespace qlr {

// quellar-data check: validates the data in the working directory; returns the exit code.
int RunCheckCommand(const std::vector<std::string>& Args);

} // namespace qlr
