// Search roots and package mounting: which folders and packages make up the
// game's data, and how the file map is filled from them.
#include "Core/Source/FileSystem/FileSystem.h"

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/DiskPaths.h"
#include "Core/Source/FileSystem/PackageLoader.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/File/Generic/DirectoryListing.h"
#include "ZarnelKernel/Source/File/Generic/File.h"
#include "ZarnelKernel/Source/Platform/FrontEnds.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <algorithm>
#include <deque>

namespace zk {
namespace {

const char* const kMount = "zk::CFileSystem::SearchRootDirs";

// The text up to and including the last '/', '\\' or ':'.
std::string DirectoryPart(const std::string& path) {
    const size_t end = path.find_last_of("/\\:");
    return end == std::string::npos ? std::string() : path.substr(0, end + 1);
}

std::string NameWithoutExtension(const std::string& path) {
    std::string name(CFileMap::NamePart(path));
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

bool Contains(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

// Restores auto-refresh when a mounting step ends, whichever way it ends.
class AutoRefreshPause {
public:
    explicit AutoRefreshPause(bool& flag) : m_Flag(flag), m_Saved(flag) { m_Flag = false; }
    ~AutoRefreshPause() { m_Flag = m_Saved; }

private:
    bool& m_Flag;
    bool m_Saved;
};

}  // namespace

bool CFileSystem::Initialize(bool checkObligatoryPackages, bool lowResources) {
    m_CheckObligatoryPackages = checkObligatoryPackages;
    m_LowResources = lowResources;
    m_ProjectFileName.clear();
    std::string refresh;
    m_AutoRefresh = m_Config && m_Config->GetString("FileSystem.AutoRefreshMap", refresh) && refresh == "1";
    for (const char* name : {".svn", ".", ".."}) m_ExcludedFolders.emplace_back(name);
    m_ExcludedFiles.emplace_back("Thumbs.db");
    LoadRootPaths();
    return SearchRootDirs();
}

void CFileSystem::LoadRootPaths() {
    std::string text;
    if (!m_RootPaths.empty() || !m_Config || !m_Config->GetString("FileSystem.RootPaths", text)) return;
    ZK_NS::Tokenize(text, m_RootPaths, ";", true, false);
    for (std::string& path : m_RootPaths) std::replace(path.begin(), path.end(), '\\', '/');
}

bool CFileSystem::ReadOptionBool(const char* name, bool fallback) {
    bool value = fallback;
    if (m_Config) m_Config->GetBool(name, value);
    return value;
}

std::string CFileSystem::GetPrefix() const {
    return m_RootPaths.empty() ? std::string() : DirectoryPart(m_RootPaths[0]);
}

std::string CFileSystem::GetSuffix() const { return m_LowResources ? "_lores" : "_hires"; }

bool CFileSystem::IsLooseDirectory(const std::string& name) {
    return IsFolderOnDisk(name) && !IsFileOnDisk(name + ".mor");
}

bool CFileSystem::IsPackageLoaded(const std::string& name) const { return m_Packages.count(name) != 0; }

bool CFileSystem::LoadPackage(const std::string& name, bool verify) {
    auto loader = std::make_shared<CPackageLoader>(name);
    if (!loader->TryToLoadPackage(m_FileMap, verify)) return false;
    m_Packages[name] = loader;
    return true;
}

bool CFileSystem::UnloadPackage(const std::string& name) {
    auto found = m_Packages.find(name);
    if (found == m_Packages.end()) return false;
    // Its files stay registered but read nothing: the package file may now
    // be moved or deleted.
    found->second->Forget();
    m_Packages.erase(found);
    return true;
}

bool CFileSystem::DeletePackage(const std::string& name) {
    const bool unloaded = UnloadPackage(name);
    ZK_NS::DeleteFile(name + ".mor");
    return unloaded;
}

bool CFileSystem::VerifyPackage(const std::string& name, bool& opened) {
    std::shared_ptr<IStream> stream = CPackageLoader::OpenPackageStream(name);
    opened = stream != nullptr;
    return opened && CPackageLoader::VerifyStream(stream);
}

bool CFileSystem::SearchRootDirs() {
    bool noPacks = ReadOptionBool("FileSystem.NoPacks", false);
    const bool onlyPacks = ReadOptionBool("FileSystem.OnlyPacks", false);
    if (m_DuplicatesReport) noPacks = true;
    AutoRefreshPause pause(m_AutoRefresh);
    const std::string prefix = GetPrefix();
    const std::string suffix = GetSuffix();

    if (!noPacks) {
        LogMessage(__FILE__, __LINE__, kMount, 0, "Loading packages:");
        const std::string main = prefix + "Game";
        if (IsLooseDirectory(main) || !LoadPackage(main, false)) {
            LogMessage(__FILE__, __LINE__, kMount, 0, "Main loose package loaded: %s", "Game");
            if (std::shared_ptr<IStreamReader> reader =
                    ZK_NS::StreamReader::CreateForFile(prefix + "Game/loadinfo.morlbin", ZK_NS::FileModeRead,
                                                       ZK_NS::FileLocationExecutable, ZK_NS::FileBufferingAuto))
                if (m_LoadInfo) m_LoadInfo->LoadFromStream(reader);
        } else {
            LogMessage(__FILE__, __LINE__, kMount, 0, "Main package loaded: %s", "Game.mor");
            if (m_FileMap.Find("loadinfo.morlbin") && m_LoadInfo)
                if (std::shared_ptr<IStreamReader> reader = ReadStream("loadinfo.morlbin"))
                    m_LoadInfo->LoadFromStream(reader);
        }
    }

    FillLanguageList(prefix);
    PickLanguage();

    const bool validLoadInfo = m_LoadInfo && m_LoadInfo->IsValid();
    const std::vector<std::string> packages = validLoadInfo ? m_LoadInfo->GetPackages() : std::vector<std::string>();
    if (!packages.empty()) {
        m_SearchDirectories.clear();
        if (m_LoadInfo->IsHDAvailable()) {
            m_SearchDirectories.push_back(prefix + "Game");
        } else {
            for (const std::string& package : packages) m_SearchDirectories.push_back(prefix + package);
            for (const std::string& package : m_LoadInfo->GetLocPackages())
                m_SearchDirectories.push_back(prefix + package + "_" + m_Language);
        }
        for (const std::string& package : m_RuntimePackages) m_SearchDirectories.push_back(package);
        for (const std::string& package : m_RuntimeLanguagePackages)
            m_SearchDirectories.push_back(package + "_" + m_Language);
    } else {
        std::vector<std::string> candidates;
        for (const std::string& root : m_RootPaths) {
            candidates.push_back(root);
            candidates.push_back(root + suffix);
            candidates.push_back(root + "_" + m_Language);
            candidates.push_back(root + suffix + "_" + m_Language);
        }
        candidates.insert(candidates.end(), m_RuntimePackages.begin(), m_RuntimePackages.end());
        // A candidate counts when it exists as a folder or as a package
        // file: a language shipped only as Game_fr.mor is still mounted.
        std::vector<std::string> kept;
        for (const std::string& candidate : candidates)
            if (IsFolderOnDisk(candidate) || (!noPacks && IsFileOnDisk(candidate + ".mor"))) kept.push_back(candidate);
        if (kept != m_SearchDirectories) {
            std::vector<std::string> added, removed;
            for (const std::string& folder : kept)
                if (!Contains(m_SearchDirectories, folder)) added.push_back(folder);
            for (const std::string& folder : m_SearchDirectories)
                if (!Contains(kept, folder)) removed.push_back(folder);
            if (!added.empty()) LogMessage(__FILE__, __LINE__, kMount, 0, "Adding search directories:");
            for (const std::string& folder : added) LogMessage(__FILE__, __LINE__, kMount, 0, "  %s", folder.c_str());
            if (!removed.empty()) LogMessage(__FILE__, __LINE__, kMount, 0, "Removing search directories:");
            for (const std::string& folder : removed) LogMessage(__FILE__, __LINE__, kMount, 0, "  %s", folder.c_str());
            m_SearchDirectories = std::move(kept);
        }
        m_SearchDirectories.erase(std::unique(m_SearchDirectories.begin(), m_SearchDirectories.end()),
                                  m_SearchDirectories.end());
    }

    if (!noPacks) {
        LogMessage(__FILE__, __LINE__, kMount, 0, "Loading packages:");
        for (const std::string& folder : m_SearchDirectories)
            if (!IsPackageLoaded(folder) && !IsLooseDirectory(folder) && LoadPackage(folder, false))
                LogMessage(__FILE__, __LINE__, kMount, 0, "  %s", (NameWithoutExtension(folder) + ".mor").c_str());
        if (onlyPacks || m_CheckObligatoryPackages) {
            const std::vector<std::string> obligatory = {"Game", "Game" + suffix, "Game_" + m_Language,
                                                         "Game" + suffix + "_" + m_Language};
            for (const std::string& folder : m_SearchDirectories) {
                if (IsPackageLoaded(folder)) continue;
                const std::string name = NameWithoutExtension(folder);
                if (validLoadInfo || Contains(obligatory, name)) {
                    LogError(__FILE__, __LINE__, kMount, 0, "Obligatory package %s was not found.", name.c_str());
                    SetInitFailureReason("no_packs");
                    return false;
                }
            }
        }
    }

    if (!onlyPacks)
        for (const std::string& folder : m_SearchDirectories) AddFilesFromDir(folder);
    FindProjectFile();
    return true;
}

void CFileSystem::FindProjectFile() {
    for (const char* name : {"game.morlbinproj", "tarnwick.morlbinproj", "tarnwick.morlproject"}) {
        if (m_FileMap.Find(name)) {
            m_ProjectFileName = name;
            return;
        }
    }
    for (const SFileEntry* entry = m_FileMap.First(); entry; entry = m_FileMap.Next(entry)) {
        const std::string_view name = entry->name;
        if (name.find(".morlbinproj") != std::string_view::npos ||
            name.find(".morlproject") != std::string_view::npos) {
            m_ProjectFileName = entry->name;
            return;
        }
    }
}

void CFileSystem::Rescan(const std::shared_ptr<IStreamWriter>& report) {
    m_ProjectFileName.clear();
    m_FileMap.Clear();
    m_Packages.clear();
    m_DuplicatesReport = report;
    if (report) report->WriteCString("<h3>Duplicated files</h3>");
    LoadRootPaths();
    SearchRootDirs();
    m_DuplicatesReport.reset();
}

void CFileSystem::AddFilesFromDir(const std::string& folder) {
    std::deque<std::string> pending{folder};
    while (!pending.empty()) {
        const std::string current = std::move(pending.front());
        pending.pop_front();
        const ZK_NS::DirectoryListing listing(current, false);
        if (!listing.entries) continue;
        for (const ZK_NS::DirectoryEntry& item : *listing.entries) {
            if (item.kind == ZK_NS::DirectoryEntryFolder) {
                if (!Contains(m_ExcludedFolders, item.name)) pending.push_back(current + "/" + item.name);
                continue;
            }
            if (Contains(m_ExcludedFiles, item.name)) continue;
            if (SFileEntry* earlier = m_FileMap.Find(item.name)) {
                const std::string found = current + "\\" + item.name;
                LogWarning(__FILE__, __LINE__, "zk::CFileSystem::AddFilesFromDir", 1,
                           "File \"%s\" is duplicate found at \"%s\". Original file is located at \"%s\".",
                           item.name.c_str(), found.c_str(), earlier->path);
                if (m_DuplicatesReport)
                    m_DuplicatesReport->WriteBytes("<b>" + item.name + "</b>: " + found + ", " + earlier->path +
                                                   "</br>");
                m_FileMap.Remove(earlier);
            }
            const std::string path = current + "/" + item.name;
            if (!m_FileMap.Add(path, item.size, nullptr, 0)) {
                LogError(__FILE__, __LINE__, "zk::CFileSystem::AddFilesFromDir", 1,
                         "Path %s is too long to be registered", path.c_str());
                continue;
            }
            if (m_ProjectFileName.empty() && item.name.find("morlproject") != std::string::npos)
                m_ProjectFileName = item.name;
        }
    }
}

bool CFileSystem::AddRootDirInGame(const std::string& path, bool languagePackage, bool absolute, bool optional) {
    std::string full = absolute ? path : GetPrefix() + path;
    if (Contains(languagePackage ? m_RuntimeLanguagePackages : m_SearchDirectories, full)) return true;
    AutoRefreshPause pause(m_AutoRefresh);
    if (languagePackage) {
        m_RuntimeLanguagePackages.push_back(full);
        full += "_" + m_Language;
    } else {
        m_RuntimePackages.push_back(full);
    }
    m_SearchDirectories.push_back(full);
    const bool onlyPacks = ReadOptionBool("FileSystem.OnlyPacks", false);
    bool added = false;
    if (!IsLooseDirectory(full) && LoadPackage(full, false)) {
        LogMessage(__FILE__, __LINE__, "zk::CFileSystem::AddRootDirInGame", 1, "Package added to file system: %s",
                   path.c_str());
        added = true;
    }
    if (!onlyPacks && IsFileOnDisk(full + "/packageInfo.bin")) {
        AddFilesFromDir(full);
        LogMessage(__FILE__, __LINE__, "zk::CFileSystem::AddRootDirInGame", 1, "Loose package added to file system: %s",
                   path.c_str());
        added = true;
    }
    if (optional || added) return true;
    LogError(__FILE__, __LINE__, "zk::CFileSystem::AddRootDirInGame", 0, "Added package %s was not found.",
             path.c_str());
    SetInitFailureReason("no_packs");
    return false;
}

}  // namespace zk
