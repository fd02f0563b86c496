#pragma once
// The engine's virtual file system (see IFileSystem.h): the file map, the
// walk that registers loose files, the mounting of search folders and
// packages, and the language selection.

#include "Core/Source/FileSystem/FileMap.h"
#include "Core/Source/FileSystem/IFileSystem.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace zk {

class CPackageLoader;
class IConfig;

// What the mounting asks of the build's load information. The build system
// provides it; without one (or while it is not valid) the folders and
// packages come from the root paths and the language folders.
class IFileSystemLoadInfo {
public:
    virtual ~IFileSystemLoadInfo() = default;
    virtual bool IsValid() = 0;
    virtual void LoadFromStream(const std::shared_ptr<IStreamReader>& reader) = 0;
    // The build holds high-resolution resources: only the main package is
    // searched.
    virtual bool IsHDAvailable() = 0;
    // The chosen resource set's "Packages" and "LocPackages" lists.
    virtual std::vector<std::string> GetPackages() = 0;
    virtual std::vector<std::string> GetLocPackages() = 0;
    // Language code -> package file names, ascending by code.
    virtual std::map<std::string, std::vector<std::string>> GetLanguagePackages() = 0;
};

// A game-wide setting as text ("languages" of "game.json"); false when the
// setting is missing.
using GameSettingLookup = std::function<bool(const std::string& key, std::string& out)>;

class CFileSystem : public IFileSystem {
public:
    // config: the option store the mounting reads. settings and loadInfo
    // may be empty.
    CFileSystem(std::shared_ptr<IConfig> config, GameSettingLookup settings = {},
                std::shared_ptr<IFileSystemLoadInfo> loadInfo = {});
    ~CFileSystem() override;
    CFileSystem(const CFileSystem&) = delete;
    CFileSystem& operator=(const CFileSystem&) = delete;

    bool Initialize(bool checkObligatoryPackages, bool lowResources) override;
    std::shared_ptr<IStreamWriter> WriteStream(const std::string& name, const std::string& folder,
                                               uint32_t flags) override;
    std::shared_ptr<IStreamReader> ReadStream(const std::string& name, bool toMemory) override;
    std::shared_ptr<IStreamReader> ReadStream(const std::string& name) override;
    std::shared_ptr<IPackageFactory> CreatePackage(const std::string& name, const std::string& folder, bool encrypt,
                                                   bool hash) override;
    bool HasFile(const std::string& name) override;
    std::string GetFilePath(const std::string& name) override;
    void Rescan(const std::shared_ptr<IStreamWriter>& report) override;
    bool CreateDirectoryInRoots(const std::string& path) override;
    bool CreateDirectory(const std::string& path) override;
    void FindFiles(const std::string& pattern, FileRecordList& out, bool clear) override;
    void FindFilesByExtension(const std::vector<std::string>& extensions, FileRecordList& out, bool clear) override;
    bool DeleteFile(const std::string& path) override;
    bool DeleteFile(const std::string& folder, const std::string& name) override;
    void DeleteDirectory(const std::string& path) override;
    void ClearDirectory(const std::string& path) override;
    uint32_t GetFileSize(const std::string& name) override;
    bool LoadPackage(const std::string& name, bool verify) override;
    bool UnloadPackage(const std::string& name) override;
    bool DeletePackage(const std::string& name) override;
    bool VerifyPackage(const std::string& name, bool& opened) override;
    std::string GetLanguage() override;
    int GetLanguageCount() override;
    std::string GetLanguageAt(int index) override;
    void SetLanguage(const std::string& code) override;
    bool GetRootPaths(std::vector<std::string>& out) override;
    bool GetSearchDirectories(std::vector<std::string>& out) override;
    std::string GetSearchDirectoryOf(const std::string& name) override;
    bool IsInLanguagePackage(const std::string& name) override;
    bool CopyFileToDesktop(const std::string& name, const std::string& targetName) override;
    bool CopyFileToDocuments(const std::string& name, const std::string& targetName) override;
    std::string GetProjectFileName() override;
    bool CopyFile(const std::string& name, const std::string& targetPath) override;
    bool CopyPackage(const std::string& source, const std::string& target) override;
    bool MoveFile(const std::string& source, const std::string& target) override;
    bool MovePackage(const std::string& source, const std::string& target) override;
    void SetAutoRefresh(bool on) override;
    bool IsLowResources() override;
    bool IsInSearchDirectories(const std::string& path) override;
    void GetFileNames(std::vector<std::string>& out) override;
    uint32_t GetFileCount() override;
    void SetLogMissingFiles(bool on) override;
    void AddPackage(const std::string& name, bool rescan) override;
    void RemovePackage(const std::string& name, bool rescan) override;
    bool AddRootDirInGame(const std::string& path, bool languagePackage, bool absolute, bool optional) override;

    // Registers every file under folder, breadth first; later files replace
    // earlier ones of the same name.
    void AddFilesFromDir(const std::string& folder);

private:
    // Lookups, with one rescan and retry while auto-refresh is on.
    const SFileEntry* Lookup(const std::string& name);
    std::shared_ptr<IStreamReader> ReadStream(const std::string& name, bool logMissing, bool toMemory);
    std::shared_ptr<IStreamWriter> WriteStreamOutsideRootDirs(const std::string& name, const std::string& folder,
                                                              const std::string& target, uint32_t flags);
    std::shared_ptr<IStreamWriter> WriteStreamInsideRootDirs(const std::string& name, const std::string& folder,
                                                             std::string target, uint32_t flags);
    bool DoCopyFile(const std::string& name, const std::string& targetPath);
    // The search folder the path lies in and the rest below it (the longest
    // such folder); the path's own folder and name when it lies in none.
    void SplitAtSearchDirectory(const std::string& path, std::string& base, std::string& below) const;

    // Mounting.
    void LoadRootPaths();
    bool SearchRootDirs();
    bool IsLooseDirectory(const std::string& name);
    bool IsPackageLoaded(const std::string& name) const;
    std::string GetPrefix() const;
    std::string GetSuffix() const;
    bool ReadOptionBool(const char* name, bool fallback);
    void FindProjectFile();

    // Languages.
    void FillLanguageList(const std::string& prefix);
    void PickLanguage();

    CFileMap m_FileMap;
    std::map<std::string, std::shared_ptr<CPackageLoader>> m_Packages;
    std::vector<std::string> m_ExcludedFolders;
    std::vector<std::string> m_ExcludedFiles;
    std::vector<std::string> m_SearchDirectories;
    std::vector<std::string> m_RootPaths;
    std::vector<std::string> m_RuntimePackages;
    std::vector<std::string> m_RuntimeLanguagePackages;
    bool m_AutoRefresh = false;
    bool m_CheckObligatoryPackages = false;
    bool m_LowResources = false;
    bool m_LogMissingFiles = true;
    std::string m_Language;
    std::vector<std::string> m_Languages;
    std::string m_ProjectFileName;
    std::shared_ptr<IStreamWriter> m_DuplicatesReport;

    std::shared_ptr<IConfig> m_Config;
    GameSettingLookup m_Settings;
    std::shared_ptr<IFileSystemLoadInfo> m_LoadInfo;
    // Made on the main thread; only it may rescan from a failed lookup.
    std::thread::id m_OwnerThread;
};

}  // namespace zk
