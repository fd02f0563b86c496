#pragma once
// The survey's answer log: its file name, its line and the append. The name
// and the fields come from data (project, map, object and button names), so
// the name part is cleaned to a plain file name, the quoted fields double
// their quotes and the file is never reached through a link.

#include <cstdint>
#include <string>

namespace zk {

// At most this many characters of the project name go into the file name.
inline constexpr size_t kSurveyLogNameCharacters = 25;

// The first 25 characters (UTF-8 sequences; a stray byte counts as one) of
// the name; letters, digits, blank, '-' and '_' stay, every other character
// becomes one '_'.
std::string CleanSurveyLogNamePart(const std::string& name);

// "SL_<clean name>_<seconds>.csv", relative to the working folder.
std::string MakeSurveyLogFileName(const std::string& projectName, int64_t seconds);

// The text with every '"' doubled, ready to sit between quotes.
std::string QuoteSurveyLogField(const std::string& text);

// One answer line: seconds since 1970, hierarchy time, time since the last
// answer, location, item, button, clicks; ends with a newline.
std::string FormatSurveyLogLine(int64_t seconds, double time, double sinceLast, const std::string& location,
                                const std::string& item, const std::string& button, int32_t clicks);

// Appends the line to the file (created 0644, never through a symbolic
// link); false with errno set when it cannot be opened or fully written.
bool AppendSurveyLogLine(const std::string& path, const std::string& line);

}  // namespace zk
