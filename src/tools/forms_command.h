#pragma once
#include <string>
#include <vector>

namespace qlr {

// quellar-data forms [OPTIONS] [VERB ...]; returns the exit code.
int RunFormsCommand(const std::vector<std::string>& Args);

} // namespace qlr
