// Console arguments: tokens written together around ":" become one vector
// argument; see CmdArguments.h for the rule and its table.

#include "Core/Source/RTTI/Console/CmdArguments.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {
namespace {

const char kCmdArgumentsSource[] = "Core/Source/RTTI/Console/CmdArguments";

bool IsColon(const SCmdToken& token) {
    return token.kind == SCmdToken::kPunctuation && (token.text == ":" || token.text == "::");
}

// Numbers with one ":" between each two: a ":" at either end, two in a row
// ("::" counts as two) and any part that is not a number are refused.
bool IsVector(const std::vector<SCmdToken>& tokens, size_t first, size_t last) {
    bool expectNumber = true;
    for (size_t i = first; i < last; ++i) {
        const SCmdToken& token = tokens[i];
        if (expectNumber) {
            if (token.kind != SCmdToken::kNumber || token.quoted) return false;
        } else if (token.text != ":") {
            return false;
        }
        expectNumber = !expectNumber;
    }
    return !expectNumber;
}

}  // namespace

bool JoinCommandArguments(const std::string& line, const std::vector<SCmdToken>& tokens,
                          std::vector<std::string>& words) {
    for (size_t first = 0; first < tokens.size();) {
        // The run of tokens written together from here.
        size_t last = first + 1;
        bool holdsColon = IsColon(tokens[first]);
        while (last < tokens.size() && tokens[last].begin == tokens[last - 1].end) {
            holdsColon = holdsColon || IsColon(tokens[last]);
            ++last;
        }
        if (!holdsColon) {
            for (size_t i = first; i < last; ++i) words.push_back(tokens[i].text);
        } else {
            const size_t begin = tokens[first].begin;
            const std::string written = line.substr(begin, tokens[last - 1].end - begin);
            if (!IsVector(tokens, first, last)) {
                LogError(kCmdArgumentsSource, __LINE__, "zk::CRttiCmdLine::ExecuteCommand", 0,
                         "Console argument '%s' is not a vector: numbers joined by ':' are expected", written.c_str());
                return false;
            }
            words.push_back(written);
        }
        first = last;
    }
    return true;
}

}  // namespace zk
