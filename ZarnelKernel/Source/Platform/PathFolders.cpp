// The game's data and cache folders and the user's folders they live in.
// The user's folders follow the XDG base and user directory conventions.
#include "ZarnelKernel/Source/Platform/Paths.h"

#include "ZarnelKernel/Source/Platform/Host.h"
#include "ZarnelKernel/Source/Platform/PathSeparators.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace ZK_NS {
namespace {

// Set while GetDataFolder asks the host for its data path: a host computes
// its default data path through GetDataFolder, which must then not ask it
// again.
thread_local bool t_askingHostForDataPath = false;

std::string NonEmptyEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// XDG ignores relative values of its variables.
std::string AbsoluteEnvironment(const char* name) {
    std::string value = NonEmptyEnvironment(name);
    return !value.empty() && value[0] == '/' ? value : std::string();
}

std::string HomeFolder() {
    std::string home = NonEmptyEnvironment("HOME");
    if (!home.empty()) return home;
    long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return {};
}

std::string JoinFolder(std::string_view base, std::string_view relative) {
    if (base.empty()) return {};
    std::string joined;
    CombinePath(joined, base, relative);
    return Internal::AsFolder(joined);
}

std::string DataHome() {
    std::string data = AbsoluteEnvironment("XDG_DATA_HOME");
    if (!data.empty()) return Internal::AsFolder(data);
    return JoinFolder(HomeFolder(), ".local/share");
}

// Reads the value of one entry of user-dirs.dirs: a quoted text with
// backslash escapes, absolute or starting with "$HOME".
std::string ParseUserDirValue(const char* text, const std::string& home) {
    std::string value;
    if (*text != '"') return {};
    for (++text; *text && *text != '"'; ++text) {
        if (*text == '\\' && text[1]) ++text;
        value += *text;
    }
    if (*text != '"') return {};
    if (value.compare(0, 5, "$HOME") == 0) {
        if (home.empty()) return {};
        value = home + value.substr(5);
    }
    return !value.empty() && value[0] == '/' ? value : std::string();
}

std::string ReadUserDir(const char* key, const std::string& home) {
    std::string config = AbsoluteEnvironment("XDG_CONFIG_HOME");
    if (config.empty()) {
        if (home.empty()) return {};
        config = home + "/.config";
    }
    FILE* file = std::fopen((config + "/user-dirs.dirs").c_str(), "re");
    if (!file) return {};
    std::string result;
    const size_t keyLength = std::strlen(key);
    char* line = nullptr;
    size_t capacity = 0;
    while (getline(&line, &capacity, file) >= 0) {
        const char* cursor = line;
        while (*cursor == ' ' || *cursor == '\t') ++cursor;
        if (std::strncmp(cursor, key, keyLength) != 0 || cursor[keyLength] != '=') continue;
        std::string end(cursor + keyLength + 1);
        while (!end.empty() && (end.back() == '\n' || end.back() == '\r')) end.pop_back();
        result = ParseUserDirValue(end.c_str(), home);
    }
    std::free(line);
    std::fclose(file);
    return result;
}

std::string UserFolder(const char* key, const char* defaultName) {
    std::string home = HomeFolder();
    std::string folder = ReadUserDir(key, home);
    if (!folder.empty()) return Internal::AsFolder(folder);
    return JoinFolder(home, defaultName);
}

bool IsPortable(IHost* host) { return host && host->AreProfilesInGameDirectory(); }

// AppData followed by the host's names (without a host they are left out)
// and the leaf folder, if any.
std::string FolderUnderAppData(IHost* host, const char* leaf) {
    std::string folder = GetAppDataFolder();
    std::vector<std::string> names;
    if (host) {
        names.push_back(host->GetCompanyName());
        names.push_back(host->GetProductName());
        if constexpr (kPrivateCopy) names.push_back(host->GetApplicationId());
    }
    if (leaf) names.emplace_back(leaf);
    for (const std::string& name : names) CombinePath(folder, folder, name);
    return Internal::AsFolder(folder);
}

}  // namespace

std::string GetSpecialFolder(SpecialFolder folder) {
    switch (folder) {
        case SpecialFolder::AppData:
            return DataHome();
        case SpecialFolder::Desktop:
            return UserFolder("XDG_DESKTOP_DIR", "Desktop");
        case SpecialFolder::Documents:
            return UserFolder("XDG_DOCUMENTS_DIR", "Documents");
    }
    return {};
}

std::string GetDesktopFolder() { return GetSpecialFolder(SpecialFolder::Desktop); }

std::string GetDocumentsFolder() { return GetSpecialFolder(SpecialFolder::Documents); }

std::string GetAppDataFolder() {
    if (IsPortable(GetHost())) return GetExecutableFolder() + "data/";
    return GetSpecialFolder(SpecialFolder::AppData);
}

std::string GetDataFolder() {
    IHost* host = GetHost();
    if (IsPortable(host)) return Internal::AsFolder(ResolvePath("data"));
    if (host && !t_askingHostForDataPath) {
        t_askingHostForDataPath = true;
        std::string hostPath = host->GetDataPath();
        t_askingHostForDataPath = false;
        if (!hostPath.empty()) return Internal::AsFolder(hostPath);
    }
    return FolderUnderAppData(host, kPrivateCopy ? "data" : nullptr);
}

std::string GetCacheFolder() {
    IHost* host = GetHost();
    if (host) {
        std::string hostPath = host->GetCachePath();
        if (!hostPath.empty()) return Internal::AsFolder(hostPath);
    }
    if (IsPortable(host)) return Internal::AsFolder(ResolvePath("cache"));
    return FolderUnderAppData(host, "cache");
}

#if ZK_PRIVATE_COPY
std::string GetContentFolder() {
    if (IHost* host = GetHost()) {
        std::string hostPath = host->GetApplicationPath();
        if (!hostPath.empty()) return Internal::AsFolder(hostPath);
    }
    return GetExecutableFolder();
}
#endif

}  // namespace ZK_NS
