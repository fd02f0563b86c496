// Trimming, splitting and joining of texts.

#include "ZarnelKernel/Source/Utilities/TextUtils.h"

namespace ZK_NS {

std::string TrimLeft(std::string_view text, std::string_view set) {
    const size_t first = text.find_first_not_of(set);
    if (first == std::string_view::npos) return std::string();
    return std::string(text.substr(first));
}

std::string TrimRight(std::string_view text, std::string_view set) {
    const size_t last = text.find_last_not_of(set);
    if (last == std::string_view::npos) return std::string();
    return std::string(text.substr(0, last + 1));
}

std::string Trim(std::string_view text, std::string_view set) { return TrimLeft(TrimRight(text, set), set); }

void SplitFirst(std::string& token, std::string& rest, std::string_view delimiters, bool trim) {
    const size_t at = rest.find_first_of(delimiters);
    std::string head;
    std::string tail;
    if (at == std::string::npos) {
        head = rest;
    } else {
        head = rest.substr(0, at);
        tail = rest.substr(at + 1);
    }
    if (trim) {
        head = Trim(head);
        tail = Trim(tail);
    }
    token = std::move(head);
    rest = std::move(tail);
}

void Tokenize(std::string_view text, std::vector<std::string>& out, std::string_view delimiters, bool trim,
              bool skipEmpty) {
    out.clear();
    std::string work = trim ? Trim(text) : std::string(text);
    if (work.empty()) return;

    std::string token;
    while (work.find_first_of(delimiters) != std::string::npos) {
        SplitFirst(token, work, delimiters, trim);
        if (!(skipEmpty && token.empty())) out.push_back(token);
        if (work.empty()) break;
    }
    // What is left after the last delimiter (empty after a trailing one).
    if (!(skipEmpty && work.empty())) out.push_back(work);
}

std::string JoinStrings(const std::vector<std::string>& list, const char* separator, bool trim) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0 && separator != nullptr) out += separator;
        out += trim ? Trim(list[i]) : list[i];
    }
    return out;
}

}  // namespace ZK_NS
