#pragma once
// Reading data files whole, and splitting them into lines.

#include <string>
#include <vector>

// The whole content of FileName. Throws std::runtime_error naming the file and
// the reason when it cannot be opened or read (a directory included).
// Sets Exists to false, without throwing, when the file is not there.
std::string ReadWholeFile(const std::string& FileName, bool& Exists);

// Lines without their ends; CR LF, LF and a lone CR each end a line. A line
// end at the very end of the text gives no further empty line. At most
// MaxLines lines are returned.
std::vector<std::string> SplitLines(const std::string& Text, std::size_t MaxLines = std::string::npos);
