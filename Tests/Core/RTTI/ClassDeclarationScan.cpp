#include "Tests/Core/RTTI/ClassDeclarationScan.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <utility>

namespace ClassFiles {
namespace {

constexpr std::string_view kDeclarationMacro = "ZK_RTTI_CLASS";

bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string_view TrimLeft(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    return text;
}

// The identifier at the start of text, after blanks.
std::string LeadingIdentifier(std::string_view text) {
    text = TrimLeft(text);
    size_t length = 0;
    while (length < text.size() && IsIdentifierChar(text[length])) ++length;
    return std::string(text.substr(0, length));
}

// Each logical line, with its continuation lines joined, and whether it is a
// preprocessor line.
std::vector<std::pair<std::string, bool>> LogicalLines(std::string_view text) {
    std::vector<std::pair<std::string, bool>> lines;
    bool continuing = false;
    std::istringstream stream{std::string(text)};
    for (std::string line; std::getline(stream, line);) {
        const bool continues = !line.empty() && line.back() == '\\';
        if (continues) line.pop_back();
        if (!continuing) {
            lines.emplace_back(std::string(), TrimLeft(line).substr(0, 1) == "#");
        }
        lines.back().first += line;
        continuing = continues;
    }
    return lines;
}

// Occurrences of `name(` as a whole identifier, each giving its first
// argument.
void CollectCalls(std::string_view line, std::string_view name, std::vector<std::string>& out) {
    for (size_t at = line.find(name); at != std::string_view::npos; at = line.find(name, at + 1)) {
        if (at > 0 && IsIdentifierChar(line[at - 1])) continue;
        std::string_view rest = TrimLeft(line.substr(at + name.size()));
        if (rest.empty() || rest.front() != '(') continue;
        const std::string argument = LeadingIdentifier(rest.substr(1));
        if (!argument.empty()) out.push_back(argument);
    }
}

std::string_view CodeOf(std::string_view line) {
    const size_t comment = line.find("//");
    return comment == std::string_view::npos ? line : line.substr(0, comment);
}

bool IsBuildFolder(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::exists(folder / "CMakeCache.txt", error);
}

}  // namespace

std::vector<std::string> DeclaringMacros(std::string_view text) {
    std::vector<std::string> macros;
    for (const auto& [line, preprocessor] : LogicalLines(text)) {
        if (!preprocessor) continue;
        std::string_view rest = TrimLeft(TrimLeft(line).substr(1));
        if (rest.substr(0, 6) != "define") continue;
        rest.remove_prefix(6);
        const std::string name = LeadingIdentifier(rest);
        if (name.empty() || name == kDeclarationMacro) continue;
        rest = rest.substr(rest.find(name) + name.size());
        // A function-like macro's parameters are not its body.
        if (!rest.empty() && rest.front() == '(') rest.remove_prefix(std::min(rest.find(')'), rest.size()));
        if (rest.find(kDeclarationMacro) != std::string_view::npos) macros.push_back(name);
    }
    return macros;
}

std::vector<std::string> DeclaredClasses(std::string_view text, const std::vector<std::string>& macros) {
    std::vector<std::string> classes;
    for (const auto& [line, preprocessor] : LogicalLines(text)) {
        if (preprocessor) continue;
        const std::string_view code = CodeOf(line);
        CollectCalls(code, kDeclarationMacro, classes);
        for (const std::string& macro : macros) CollectCalls(code, macro, classes);
    }
    return classes;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

Declarations ScanDeclarations(const std::filesystem::path& repositoryRoot) {
    std::vector<std::pair<std::filesystem::path, std::string>> sources;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(repositoryRoot, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        const std::filesystem::path& path = it->path();
        std::error_code entryError;
        if (it->is_directory(entryError)) {
            if (path.filename().string().front() == '.' || IsBuildFolder(path)) it.disable_recursion_pending();
            continue;
        }
        const std::string extension = path.extension().string();
        if (extension == ".h" || extension == ".cpp") sources.emplace_back(path, ReadText(path));
    }
    std::vector<std::string> macros;
    for (const auto& source : sources)
        for (std::string& macro : DeclaringMacros(source.second)) macros.push_back(std::move(macro));
    Declarations declarations;
    for (const auto& [path, text] : sources)
        for (const std::string& name : DeclaredClasses(text, macros))
            declarations[name].push_back(path.lexically_relative(repositoryRoot));
    return declarations;
}

}  // namespace ClassFiles
