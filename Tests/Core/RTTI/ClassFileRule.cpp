#include "Tests/Core/RTTI/ClassFileRule.h"

#include <algorithm>
#include <cctype>

namespace ClassFiles {
namespace {

constexpr std::string_view kListTag = "// Classes:";

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::string_view TrimRight(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

void AppendNames(std::string_view list, std::vector<std::string>& names) {
    std::string name;
    for (char c : list) {
        if (c == ',' || std::isspace(static_cast<unsigned char>(c))) {
            if (!name.empty()) names.push_back(name);
            name.clear();
        } else {
            name += c;
        }
    }
    if (!name.empty()) names.push_back(name);
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace

std::string BaseName(std::string_view className) {
    if (StartsWith(className, "zk::")) className.remove_prefix(4);
    if (className.size() > 1 && (className[0] == 'C' || className[0] == 'c') &&
        std::isupper(static_cast<unsigned char>(className[1])))
        className.remove_prefix(1);
    return std::string(className);
}

bool IsNamedAfter(std::string_view className, const std::filesystem::path& file) {
    const std::string stem = file.stem().string();
    std::string name = BaseName(className);
    if (stem == name) return true;
    name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
    return stem == name;
}

std::vector<std::string> ListedClasses(std::string_view text) {
    const std::vector<std::string_view> lines = Lines(text);
    size_t at = 0;
    while (at < lines.size() && !StartsWith(lines[at], "//")) ++at;
    std::vector<std::string> names;
    bool continued = false;
    for (; at < lines.size() && StartsWith(lines[at], "//"); ++at) {
        const std::string_view line = TrimRight(lines[at]);
        if (continued) {
            AppendNames(line.substr(2), names);
        } else if (StartsWith(line, kListTag)) {
            AppendNames(line.substr(kListTag.size()), names);
        } else {
            continue;
        }
        continued = !line.empty() && line.back() == ',';
    }
    return names;
}

bool SatisfiesRule(std::string_view className, const std::filesystem::path& file, std::string_view text) {
    if (IsNamedAfter(className, file)) return true;
    const std::vector<std::string> listed = ListedClasses(text);
    const std::string name(StartsWith(className, "zk::") ? className.substr(4) : className);
    return std::find(listed.begin(), listed.end(), name) != listed.end();
}

std::filesystem::path RepositoryRelative(std::string_view compiledPath, const std::filesystem::path& repositoryRoot,
                                         const std::filesystem::path& buildRoot) {
    if (compiledPath.empty()) return {};
    std::filesystem::path path(compiledPath);
    if (path.is_relative()) path = buildRoot / path;
    path = path.lexically_normal();
    std::filesystem::path root = repositoryRoot.lexically_normal();
    // "/r/" would compare its empty last element with the path's.
    if (!root.has_filename() && root.has_relative_path()) root = root.parent_path();
    const std::filesystem::path relative = path.lexically_relative(root);
    if (relative.empty() || *relative.begin() == "..") return {};
    return relative;
}

}  // namespace ClassFiles
