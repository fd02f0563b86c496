// The engine's path notation: joining, normalising, extensions and the
// resolution of engine paths to file-system paths.
#include "ZarnelKernel/Source/Platform/Paths.h"

#include "ZarnelKernel/Source/Platform/PathSeparators.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <unistd.h>

#include <vector>

namespace ZK_NS {
namespace {

constexpr std::string_view kProgramDataPrefix = "program_data:";

std::vector<std::string_view> SplitNonEmptyParts(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || Internal::IsPathSeparator(text[i])) {
            if (i > start) parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// Each ".." removes itself and the part before it; false when a ".." has
// nothing before it. Single "." parts are names like any other.
bool RemoveClimbs(std::vector<std::string_view>& parts) {
    for (size_t i = 0; i < parts.size();) {
        if (parts[i] != "..") {
            ++i;
            continue;
        }
        if (i == 0) return false;
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(i - 1),
                    parts.begin() + static_cast<std::ptrdiff_t>(i + 1));
        --i;
    }
    return true;
}

// True when the relative path, normalised on its own, reaches above its
// start.
bool ClimbsAboveStart(std::string_view relative) {
    std::vector<std::string_view> parts = SplitNonEmptyParts(relative);
    return !RemoveClimbs(parts);
}

// The name part of a path starts after its last separator.
size_t NameStart(std::string_view path) {
    size_t separator = path.find_last_of("/\\");
    return separator == std::string_view::npos ? 0 : separator + 1;
}

}  // namespace

bool IsAbsolutePath(std::string_view path) {
    if (path.empty() || path.find_first_of("\"<>|") != std::string_view::npos) return false;
    size_t colon = path.find(':');
    if (path.size() > 1 && colon != std::string_view::npos) {
        bool lettersAndDigitsOnly = true;
        for (size_t i = 0; i < colon; ++i) {
            char c = path[i];
            bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
            if (!alnum) {
                lettersAndDigitsOnly = false;
                break;
            }
        }
        if (lettersAndDigitsOnly) return true;
    }
    return Internal::IsPathSeparator(path[0]);
}

bool CombinePath(std::string& out, std::string_view base, std::string_view relative, PathScope scope) {
    const bool relativeIsAbsolute = IsAbsolutePath(relative);
    std::string joined;
    if (relativeIsAbsolute || base.empty()) {
        // Nothing is joined onto an empty base, so no separator is added.
        joined.assign(relative);
    } else if (base.back() == ':') {
        joined.append(base).append(relative);
    } else {
        joined.append(base).append("/").append(relative);
    }
    joined = Internal::WithForwardSlashes(joined);

    if (scope == PathScope::InsideBase && (relativeIsAbsolute || ClimbsAboveStart(relative))) {
        out = std::move(joined);
        return false;
    }

    std::vector<std::string_view> parts = SplitNonEmptyParts(joined);
    if (!RemoveClimbs(parts)) {
        out = std::move(joined);
        return false;
    }
    // A joined text that starts with "/" names the file-system root here, so
    // it keeps that separator.
    std::string result = !joined.empty() && joined.front() == '/' ? "/" : "";
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) result += '/';
        result.append(parts[i]);
    }
    out = std::move(result);
    return true;
}

std::string ChangeExtension(std::string_view path, std::string_view extension) {
    std::string newExtension;
    if (!extension.empty()) {
        if (extension.front() != '.') newExtension = ".";
        newExtension.append(extension);
    }
    size_t dot = path.rfind('.');
    std::string result;
    if (dot != std::string_view::npos && dot >= NameStart(path))
        result.assign(path.substr(0, dot));
    else
        result.assign(path);
    return result + newExtension;
}

void ToBackslashes(std::string& path) {
    for (char& c : path)
        if (c == '/') c = '\\';
}

std::string ResolvePath(std::string_view path) {
    if (path.size() >= 2 && path[1] == ':') return Internal::WithForwardSlashes(path);

    std::string base;
    std::string_view rest;
    PathScope scope = PathScope::InsideBase;
    if (path.substr(0, kProgramDataPrefix.size()) == kProgramDataPrefix) {
        base = GetDataFolder();
        rest = path.substr(kProgramDataPrefix.size());
    } else {
        base = GetExecutableFolder();
        rest = path;
        // A rooted path names its own place; only relative ones must stay
        // beside the executable.
        if (IsAbsolutePath(rest)) scope = PathScope::Anywhere;
    }

    std::string resolved;
    if (!CombinePath(resolved, base, rest, scope)) {
        std::string shown(path);
        LogError(__FILE__, __LINE__, ZK_NS_STR "::ResolvePath", 0, "Refused path \"%s\": it leaves its base folder.",
                 shown.c_str());
        return {};
    }
    return resolved;
}

std::string GetOutputFolder() { return "out"; }

std::string GetExecutablePath(bool keepExtension) {
    std::string path(256, '\0');
    for (;;) {
        ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
        if (length < 0) return {};
        if (static_cast<size_t>(length) < path.size()) {
            path.resize(static_cast<size_t>(length));
            break;
        }
        path.resize(path.size() * 2);
    }
    return keepExtension ? path : ChangeExtension(path, "");
}

std::string GetExecutableFolder() {
    std::string path = GetExecutablePath(true);
    return path.substr(0, NameStart(path));
}

std::string GetExecutableName(bool keepExtension) {
    std::string path = GetExecutablePath(keepExtension);
    return path.substr(NameStart(path));
}

}  // namespace ZK_NS
