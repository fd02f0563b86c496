// Which languages the installed data offer and which one the game shows.
#include "Core/Source/FileSystem/FileSystem.h"

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/DiskPaths.h"
#include "ZarnelKernel/Source/File/Generic/DirectoryListing.h"
#include "ZarnelKernel/Source/Platform/FrontEnds.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <algorithm>

namespace zk {
namespace {

const char* const kLanguages = "zk::CFileSystem::PickLanguage";
constexpr size_t kMaxLanguageCodeLength = 16;

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && EqualsNoCaseAscii(text.substr(0, prefix.size()), prefix);
}

void AppendOnce(std::vector<std::string>& list, const std::string& code) {
    if (std::find(list.begin(), list.end(), code) == list.end()) list.push_back(code);
}

// Language codes become parts of folder and package names: letters, digits
// and a region separator only.
bool IsUsableLanguageCode(const std::string& code) {
    if (code.empty() || code.size() > kMaxLanguageCodeLength) return false;
    for (char c : code) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letter && c != '_' && c != '-') return false;
    }
    return true;
}

}  // namespace

void CFileSystem::FillLanguageList(const std::string& prefix) {
    if (!m_Languages.empty()) return;

    std::string text;
    if (m_Settings && m_Settings("languages", text) && !text.empty()) {
        std::vector<std::string> parts;
        ZK_NS::Tokenize(text, parts, ", ", false, false);
        for (const std::string& part : parts)
            if (!part.empty()) m_Languages.push_back(part);
        return;
    }

    if (m_LoadInfo && m_LoadInfo->IsValid()) {
        for (const auto& [code, packages] : m_LoadInfo->GetLanguagePackages()) {
            bool available = true;
            for (const std::string& package : packages) {
                const std::string path = prefix + package;
                const size_t dot = path.rfind('.');
                const size_t slash = path.find_last_of("/\\");
                const std::string bare = dot != std::string::npos && (slash == std::string::npos || dot > slash)
                                             ? path.substr(0, dot)
                                             : path;
                available = available && (IsFileOnDisk(path) || IsFileOnDisk(bare + "/packageInfo.bin"));
            }
            if (available) m_Languages.push_back(code);
        }
        return;
    }

    for (const std::string& root : m_RootPaths) {
        std::string name(CFileMap::NamePart(root));
        const size_t dot = name.rfind('.');
        if (dot != std::string::npos) name.resize(dot);
        if (name != "Game") continue;
        const size_t end = root.find_last_of("/\\");
        const std::string folder = end == std::string::npos ? std::string("./") : root.substr(0, end + 1);
        const ZK_NS::DirectoryListing listing(folder, false);
        if (!listing.entries) continue;
        // Folders and packages authored on Windows may use any letter case;
        // a code present as folder and as package is listed once.
        for (const ZK_NS::DirectoryEntry& item : *listing.entries) {
            if (!StartsWithNoCase(item.name, "Game_")) continue;
            const bool folderCode = item.kind == ZK_NS::DirectoryEntryFolder && item.name.size() == 7;
            const bool packageCode = item.kind == ZK_NS::DirectoryEntryFile && item.name.size() == 11 &&
                                     EqualsNoCaseAscii(item.name.substr(7), ".mor");
            if (folderCode || packageCode) AppendOnce(m_Languages, ZK_NS::ToLower(item.name.substr(5, 2)));
        }
    }
    LogMessage(__FILE__, __LINE__, "zk::CFileSystem::FillLanguageList", 0, "Available languages: %s",
               ZK_NS::JoinStrings(m_Languages, ", ", false).c_str());
}

void CFileSystem::PickLanguage() {
    if (!m_Language.empty()) return;
    std::string forced;
    if (m_Config) m_Config->GetString("CURRENT_LANGUAGE", forced);
    forced = ToLowerAsciiCopy(forced);
    if (!forced.empty()) {
        LogMessage(__FILE__, __LINE__, kLanguages, 0, "Language forced by configuration file to: %s", forced.c_str());
        if (std::find(m_Languages.begin(), m_Languages.end(), forced) != m_Languages.end()) {
            m_Language = forced;
            LogMessage(__FILE__, __LINE__, kLanguages, 0, "Selected language: %s", m_Language.c_str());
            return;
        }
        LogError(__FILE__, __LINE__, kLanguages, 0,
                 "Forced language is not available. Regular detection method will be applied.");
    }
    if (m_Languages.empty()) {
        m_Language = "en";
    } else {
        std::vector<std::string> system;
        ZK_NS::GetPreferredLanguages(system);
        const auto has = [this](const std::string& code) {
            return std::find(m_Languages.begin(), m_Languages.end(), code) != m_Languages.end();
        };
        if (!system.empty() && has(system.front()))
            m_Language = system.front();
        else
            m_Language = has("en") ? "en" : m_Languages.front();
    }
    LogMessage(__FILE__, __LINE__, kLanguages, 0, "Selected language: %s", m_Language.c_str());
}

void CFileSystem::SetLanguage(const std::string& code) {
    if (!IsUsableLanguageCode(code)) {
        LogError(__FILE__, __LINE__, "zk::CFileSystem::SetLanguage", 0, "Refused language code \"%s\"", code.c_str());
        return;
    }
    m_Language = code;
    LogMessage(__FILE__, __LINE__, "zk::CFileSystem::SetLanguage", 0, "Selected language: %s", m_Language.c_str());
    Rescan(nullptr);
}

std::string CFileSystem::GetLanguage() { return m_Language; }

int CFileSystem::GetLanguageCount() { return static_cast<int>(m_Languages.size()); }

std::string CFileSystem::GetLanguageAt(int index) {
    if (m_Languages.empty()) return {};
    if (index < 0) return m_Languages.front();
    return m_Languages[std::min(static_cast<size_t>(index), m_Languages.size() - 1)];
}

}  // namespace zk
