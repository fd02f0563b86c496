#include "Core/Source/Services/Regex.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>

namespace zk {
namespace {

const char* const kSource = "Core/Source/Services/Regex.cpp";

struct CodeDeleter {
    void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};
struct MatchDataDeleter {
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};
using Code = std::unique_ptr<pcre2_code, CodeDeleter>;
using MatchData = std::unique_ptr<pcre2_match_data, MatchDataDeleter>;

Code Compile(const std::string& pattern, const char* function) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    Code code(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), 0, &error, &offset, nullptr));
    if (!code) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(error, message, sizeof(message));
        LogError(kSource, __LINE__, function, 0, "Invalid regular expression \"%s\" at offset %d: %s", pattern.c_str(),
                 static_cast<int>(offset), reinterpret_cast<const char*>(message));
    }
    return code;
}

// One search from start; the ovector of data holds the groups on success.
bool Search(const pcre2_code* code, const std::string& text, size_t start, pcre2_match_data* data) {
    const int result =
        pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), start, 0, data, nullptr);
    return result > 0;
}

// Calls found(begin, end) for every non-overlapping match, stepping one byte
// past an empty match.
template <typename Found>
void ForEachMatch(const pcre2_code* code, const std::string& text, pcre2_match_data* data, const Found& found) {
    size_t start = 0;
    while (start <= text.size() && Search(code, text, start, data)) {
        const PCRE2_SIZE* groups = pcre2_get_ovector_pointer(data);
        found(groups[0], groups[1]);
        start = groups[1] > groups[0] ? groups[1] : groups[1] + 1;
    }
}

void AppendGroup(std::string& out, const std::string& text, const PCRE2_SIZE* groups, uint32_t count, uint32_t group) {
    if (group >= count || groups[2 * group] == PCRE2_UNSET) return;
    out.append(text, groups[2 * group], groups[2 * group + 1] - groups[2 * group]);
}

void ExpandReplacement(std::string& out, const std::string& replacement, const pcre2_code* code,
                       const std::string& text, pcre2_match_data* data) {
    const PCRE2_SIZE* groups = pcre2_get_ovector_pointer(data);
    const uint32_t count = pcre2_get_ovector_count(data);
    for (size_t i = 0; i < replacement.size(); ++i) {
        const char c = replacement[i];
        if (c != '$' || i + 1 >= replacement.size()) {
            out += c;
            continue;
        }
        const char next = replacement[++i];
        if (next == '$') {
            out += '$';
        } else if (next == '&') {
            AppendGroup(out, text, groups, count, 0);
        } else if (next == '`') {
            out.append(text, 0, groups[0]);
        } else if (next == '\'') {
            out.append(text, groups[1], std::string::npos);
        } else if (next == '_') {
            out += text;
        } else if (next == '+') {
            for (uint32_t group = count; group-- > 1;)
                if (groups[2 * group] != PCRE2_UNSET) {
                    AppendGroup(out, text, groups, count, group);
                    break;
                }
        } else if (next >= '0' && next <= '9') {
            AppendGroup(out, text, groups, count, static_cast<uint32_t>(next - '0'));
        } else if (next == '{' && replacement.find('}', i) != std::string::npos) {
            const size_t close = replacement.find('}', i);
            const std::string name = replacement.substr(i + 1, close - i - 1);
            i = close;
            int group = -1;
            if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos)
                group = std::atoi(name.c_str());
            else if (!name.empty())
                group = pcre2_substring_number_from_name(code, reinterpret_cast<PCRE2_SPTR>(name.c_str()));
            if (group >= 0) AppendGroup(out, text, groups, count, static_cast<uint32_t>(group));
        } else {
            // Not a reference: the dollar stands for itself.
            out += '$';
            out += next;
        }
    }
}

}  // namespace

bool RegexMatch(const std::string& pattern, const std::string& text) {
    Code code = Compile(pattern, "zk::CMorl::RegexMatch");
    if (!code) return false;
    MatchData data(pcre2_match_data_create_from_pattern(code.get(), nullptr));
    return Search(code.get(), text, 0, data.get());
}

std::vector<std::string> RegexFindAll(const std::string& pattern, const std::string& text) {
    std::vector<std::string> matches;
    Code code = Compile(pattern, "zk::CMorl::RegexFindAll");
    if (!code) return matches;
    MatchData data(pcre2_match_data_create_from_pattern(code.get(), nullptr));
    ForEachMatch(code.get(), text, data.get(),
                 [&](size_t begin, size_t end) { matches.push_back(text.substr(begin, end - begin)); });
    return matches;
}

std::string RegexReplace(const std::string& pattern, const std::string& text, const std::string& replacement) {
    Code code = Compile(pattern, "zk::CMorl::RegexReplace");
    if (!code) return text;
    MatchData data(pcre2_match_data_create_from_pattern(code.get(), nullptr));
    std::string out;
    size_t copied = 0;
    ForEachMatch(code.get(), text, data.get(), [&](size_t begin, size_t end) {
        out.append(text, copied, begin - copied);
        ExpandReplacement(out, replacement, code.get(), text, data.get());
        copied = end;
    });
    out.append(text, copied, std::string::npos);
    return out;
}

}  // namespace zk
