// The file system's lookups, reads, writes and file operations.
#include "Core/Source/FileSystem/FileSystem.h"

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/DiskPaths.h"
#include "Core/Source/FileSystem/FileNamePattern.h"
#include "Core/Source/FileSystem/PackageCreator.h"
#include "Core/Source/FileSystem/PackageFileStream.h"
#include "Core/Source/FileSystem/PackageLoader.h"
#include "ZarnelKernel/Source/File/Generic/File.h"
#include "ZarnelKernel/Source/File/Generic/ReplacingFile.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/Platform/FrontEnds.h"
#include "ZarnelKernel/Source/Platform/Paths.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <filesystem>

namespace zk {
namespace {

// The path with "." and ".." segments resolved and no trailing "/": what a
// containment test must look at ("Game/../../x" is not below "Game").
std::string LexicallyNormal(const std::string& path) {
    std::string normal = std::filesystem::path(path).lexically_normal().generic_string();
    while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
    return normal;
}

// Names written here come from data and tools: the file goes below its
// trusted folder without following a link, through a temporary file that
// replaces it when the writer closes (ReplacingFile.h); an appended file is
// opened in place with the same checks. Missing folders below the trusted
// one are made on the way.
std::shared_ptr<IStreamWriter> OpenWriter(const std::string& base, const std::string& name, bool append) {
    ZK_NS::ReplaceOptions options;
    options.createFolders = true;
    std::shared_ptr<IStream> stream = append
                                          ? ZK_NS::OpenAppending(base, name, options)
                                          : std::shared_ptr<IStream>(ZK_NS::ReplacingFile::Create(base, name, options));
    return stream ? ZK_NS::StreamWriter::Create(stream, true) : nullptr;
}

std::shared_ptr<IStreamReader> OpenReader(const std::string& path) {
    return ZK_NS::StreamReader::CreateForFile(path, ZK_NS::FileModeRead, ZK_NS::FileLocationExecutable,
                                              ZK_NS::FileBufferingAuto);
}

}  // namespace

CFileSystem::CFileSystem(std::shared_ptr<IConfig> config, GameSettingLookup settings,
                         std::shared_ptr<IFileSystemLoadInfo> loadInfo)
    : m_Config(std::move(config)),
      m_Settings(std::move(settings)),
      m_LoadInfo(std::move(loadInfo)),
      m_OwnerThread(std::this_thread::get_id()) {}

CFileSystem::~CFileSystem() {
    LogMessage(__FILE__, __LINE__, "zk::CFileSystem::~CFileSystem", 2, "Destroying file system");
    m_DuplicatesReport.reset();
    m_FileMap.Clear();
    m_Packages.clear();
}

const SFileEntry* CFileSystem::Lookup(const std::string& name) {
    const SFileEntry* entry = m_FileMap.Find(name);
    // Rescanning rebuilds the map under every other reader's feet, so only
    // the thread that owns the file system retries that way.
    if (!entry && m_AutoRefresh && std::this_thread::get_id() == m_OwnerThread) {
        Rescan(nullptr);
        entry = m_FileMap.Find(name);
    }
    return entry;
}

bool CFileSystem::HasFile(const std::string& name) { return Lookup(name) != nullptr; }

std::string CFileSystem::GetFilePath(const std::string& name) {
    const SFileEntry* entry = Lookup(name);
    return entry ? std::string(entry->path) : std::string();
}

uint32_t CFileSystem::GetFileSize(const std::string& name) {
    const SFileEntry* entry = Lookup(name);
    return entry ? entry->size : 0;
}

std::shared_ptr<IStreamReader> CFileSystem::ReadStream(const std::string& name, bool toMemory) {
    return ReadStream(name, m_LogMissingFiles, toMemory);
}

std::shared_ptr<IStreamReader> CFileSystem::ReadStream(const std::string& name) {
    return ReadStream(name, false, false);
}

std::shared_ptr<IStreamReader> CFileSystem::ReadStream(const std::string& name, bool logMissing, bool toMemory) {
    if (name.empty()) return nullptr;
    const SFileEntry* entry = Lookup(name);
    if (m_FileMap.GetCount() == 0) {
        if (logMissing)
            LogError(__FILE__, __LINE__, "zk::CFileSystem::ReadStream", 3, "File system does not contain any file.");
        return nullptr;
    }
    if (!entry) {
        // Names from data may carry a folder: such a name is opened as a
        // path, but only inside the game folder.
        std::shared_ptr<IStreamReader> reader = IsSafeDataPath(name) ? OpenReader(name) : nullptr;
        if (logMissing) {
            if (reader)
                LogWarning(__FILE__, __LINE__, "zk::CFileSystem::ReadStream", 1,
                           "File \"%s\" does not exists. Searching outside of file system...", name.c_str());
            else
                LogError(__FILE__, __LINE__, "zk::CFileSystem::ReadStream", 2, "File \"%s\" does not exists.",
                         name.c_str());
        }
        return reader;
    }
    if (!entry->package) return OpenReader(entry->path);

    std::shared_ptr<IStream> stream = CPackageFileStream::Create(entry);
    if (!stream) return nullptr;
    if (toMemory) {
        std::shared_ptr<IStream> memory = ZK_NS::MemoryStream::Create(stream->GetName());
        stream->CopyTo(memory);
        memory->Seek(0, ZK_NS::SeekBegin);
        stream = memory;
    }
    return ZK_NS::StreamReader::Create(stream, true);
}

std::shared_ptr<IStreamWriter> CFileSystem::WriteStream(const std::string& name, const std::string& folder,
                                                        uint32_t flags) {
    if (SFileEntry* entry = m_FileMap.Find(name)) {
        // A packaged or vanished file cannot be rewritten where it was found.
        if (entry->package || !IsFileOnDisk(entry->path)) m_FileMap.Remove(entry);
    }
    const std::string target = !folder.empty() && folder.back() == '/' ? folder + name : folder + "/" + name;
    if (flags & OutsideRootdirs) return WriteStreamOutsideRootDirs(name, folder, target, flags);
    return WriteStreamInsideRootDirs(name, folder, target, flags);
}

std::shared_ptr<IStreamWriter> CFileSystem::WriteStreamOutsideRootDirs(const std::string& name,
                                                                       const std::string& folder,
                                                                       const std::string& target, uint32_t flags) {
    const char* function = "zk::CFileSystem::WriteStreamOutsideRootDirs";
    if (folder.empty()) {
        LogError(__FILE__, __LINE__, function, 1,
                 "WriteStream failed (file: %s). OutsideRootdirs flag set, but path is empty.", name.c_str());
        return nullptr;
    }
    if (IsInSearchDirectories(folder)) {
        LogError(__FILE__, __LINE__, function, 1,
                 "WriteStream failed (file: %s). OutsideRootdirs flag set, but path \"%s\" is in root path.",
                 name.c_str(), folder.c_str());
        return nullptr;
    }
    if (!(flags & AllowDuplicateInRoots)) {
        if (const SFileEntry* entry = m_FileMap.Find(name)) {
            LogError(__FILE__, __LINE__, function, 1,
                     "WriteStream failed (file: %s). OutsideRootdirs flag set, but file exists in root path: %s",
                     name.c_str(), entry->path);
            return nullptr;
        }
    }
    if (IsInSearchDirectories(target)) {
        LogError(__FILE__, __LINE__, function, 1,
                 "WriteStream failed (file: %s). OutsideRootdirs flag set, but the file would be written in root path.",
                 name.c_str());
        return nullptr;
    }
    if ((flags & NoOverwrite) && IsFileOnDisk(target)) return nullptr;
    return OpenWriter(folder, name, flags & Append);
}

std::shared_ptr<IStreamWriter> CFileSystem::WriteStreamInsideRootDirs(const std::string& name,
                                                                      const std::string& folder, std::string target,
                                                                      uint32_t flags) {
    const char* function = "zk::CFileSystem::WriteStreamInsideRootDirs";
    if (flags & AllowDuplicateInRoots) {
        LogError(__FILE__, __LINE__, function, 1,
                 "WriteStream failed (file: %s). Can't set AllowDuplicateInRoots without OutsideRootdirs flag.",
                 name.c_str());
        return nullptr;
    }
    if ((flags & ForceNewPath) && folder.empty()) {
        LogError(__FILE__, __LINE__, function, 1,
                 "WriteStream failed (file: %s). ForceNewPath flag set, but path is empty.", name.c_str());
        return nullptr;
    }
    if (!folder.empty() && !IsInSearchDirectories(folder)) {
        LogError(__FILE__, __LINE__, function, 1,
                 "WriteStream failed (file: %s). OutsideRootdirs flag not set, but path \"%s\" isn't in root path.",
                 name.c_str(), folder.c_str());
        return nullptr;
    }
    if (!folder.empty() && !IsInSearchDirectories(target)) {
        LogError(__FILE__, __LINE__, function, 1,
                 "WriteStream failed (file: %s). OutsideRootdirs flag not set, but the file would be written outside "
                 "root path.",
                 name.c_str());
        return nullptr;
    }
    if (SFileEntry* entry = m_FileMap.Find(name)) {
        if (flags & NoOverwrite) return nullptr;
        if (!(flags & ForceNewPath)) {
            target = entry->path;
        } else if (target != entry->path) {
            ZK_NS::DeleteFile(entry->path);
            m_FileMap.Remove(entry);
        }
    } else if (folder.empty()) {
        LogError(__FILE__, __LINE__, function, 1,
                 "Path is empty. Writable stream for \"%s\" cannot be created. Don't know where to save file.",
                 name.c_str());
        return nullptr;
    }
    // Trusted is the search folder the file lies in: every folder below it
    // is checked on the way.
    std::string base;
    std::string below;
    SplitAtSearchDirectory(target, base, below);
    std::shared_ptr<IStreamWriter> writer = OpenWriter(base, below, flags & Append);
    if (writer && !m_FileMap.Find(CFileMap::NamePart(target))) m_FileMap.Add(target, 0, nullptr, 0);
    return writer;
}

std::shared_ptr<IPackageFactory> CFileSystem::CreatePackage(const std::string& name, const std::string& folder,
                                                            bool encrypt, bool hash) {
    return std::make_shared<CPackageCreator>(name, folder, encrypt, hash);
}

bool CFileSystem::CreateDirectoryInRoots(const std::string& path) {
    return IsInSearchDirectories(path) && CreateDirectory(path);
}

bool CFileSystem::CreateDirectory(const std::string& path) {
    const std::string resolved = ResolveOnDisk(path);
    if (resolved.empty()) return false;
    ZK_NS::Internal::CreateDirFullPath(resolved);
    return IsFolderOnDisk(resolved);
}

void CFileSystem::FindFiles(const std::string& pattern, FileRecordList& out, bool clear) {
    if (clear) out.clear();
    CFileNamePattern expression;
    if (!expression.Compile(pattern)) return;
    for (const SFileEntry* entry = m_FileMap.First(); entry; entry = m_FileMap.Next(entry))
        if (expression.Matches(entry->name)) out.emplace_back(entry->path, entry->size);
}

void CFileSystem::FindFilesByExtension(const std::vector<std::string>& extensions, FileRecordList& out, bool clear) {
    if (clear) out.clear();
    for (const SFileEntry* entry = m_FileMap.First(); entry; entry = m_FileMap.Next(entry)) {
        const std::string path = entry->path;
        const size_t dot = path.rfind('.');
        if (dot == std::string::npos) continue;
        const std::string extension = path.substr(dot + 1);
        for (const std::string& wanted : extensions) {
            if (EqualsNoCaseAscii(extension, wanted)) {
                out.emplace_back(ToLowerAsciiCopy(path), entry->size);
                break;
            }
        }
    }
}

bool CFileSystem::DeleteFile(const std::string& path) { return ZK_NS::DeleteFile(path); }

bool CFileSystem::DeleteFile(const std::string& folder, const std::string& name) {
    return ZK_NS::DeleteFile(folder + name);
}

void CFileSystem::DeleteDirectory(const std::string& path) {
    const std::string resolved = ResolveOnDisk(path);
    if (!resolved.empty()) ZK_NS::DeleteDirectoryContents(resolved, true);
}

void CFileSystem::ClearDirectory(const std::string& path) {
    const std::string resolved = ResolveOnDisk(path);
    if (!resolved.empty()) ZK_NS::DeleteDirectoryContents(resolved, false);
}

bool CFileSystem::GetRootPaths(std::vector<std::string>& out) {
    out = m_RootPaths;
    return true;
}

bool CFileSystem::GetSearchDirectories(std::vector<std::string>& out) {
    out = m_SearchDirectories;
    return true;
}

std::string CFileSystem::GetSearchDirectoryOf(const std::string& name) {
    const SFileEntry* entry = m_FileMap.Find(name);
    if (!entry) return {};
    const std::string_view path = entry->path;
    for (const std::string& folder : m_SearchDirectories)
        if (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/')
            return folder;
    return {};
}

bool CFileSystem::IsInLanguagePackage(const std::string& name) {
    return GetSearchDirectoryOf(name).find("Game_" + m_Language) != std::string::npos;
}

bool CFileSystem::DoCopyFile(const std::string& name, const std::string& targetPath) {
    std::shared_ptr<IStreamReader> reader = ReadStream(name, false);
    if (!reader) {
        LogError(__FILE__, __LINE__, "zk::CFileSystem::DoCopyFile", 1, "Copied failed! Can't open source file: %s",
                 name.c_str());
        return false;
    }
    ZK_NS::ReplaceOptions options;
    options.what = "copy";
    std::string base;
    std::string below;
    SplitAtSearchDirectory(targetPath, base, below);
    std::shared_ptr<ZK_NS::ReplacingFile> file = ZK_NS::ReplacingFile::Create(base, below, options);
    if (!file) {
        LogError(__FILE__, __LINE__, "zk::CFileSystem::DoCopyFile", 1,
                 "Copied failed! Can't create destination file: %s", targetPath.c_str());
        return false;
    }
    if (!reader->GetStream()->CopyTo(file)) {
        file->Abandon();
        return false;
    }
    return file->Commit();
}

bool CFileSystem::CopyFileToDesktop(const std::string& name, const std::string& targetName) {
    return DoCopyFile(name, ZK_NS::GetDesktopFolder() + (targetName.empty() ? name : targetName));
}

bool CFileSystem::CopyFileToDocuments(const std::string& name, const std::string& targetName) {
    return DoCopyFile(name, ZK_NS::GetDocumentsFolder() + (targetName.empty() ? name : targetName));
}

std::string CFileSystem::GetProjectFileName() { return m_ProjectFileName; }

bool CFileSystem::CopyFile(const std::string& name, const std::string& targetPath) {
    return DoCopyFile(name, targetPath);
}

bool CFileSystem::CopyPackage(const std::string& source, const std::string& target) {
    return CopyFile(source + ".mor", target + ".mor");
}

bool CFileSystem::MoveFile(const std::string& source, const std::string& target) {
    const std::string from = ResolveOnDisk(source);
    const std::string to = ResolveOnDisk(target);
    return !from.empty() && !to.empty() && ZK_NS::RenameFile(ZK_NS::Utf8ToWide(from), ZK_NS::Utf8ToWide(to));
}

bool CFileSystem::MovePackage(const std::string& source, const std::string& target) {
    UnloadPackage(source);
    return MoveFile(source + ".mor", target + ".mor");
}

void CFileSystem::SetAutoRefresh(bool on) { m_AutoRefresh = on; }

bool CFileSystem::IsLowResources() { return m_LowResources; }

void CFileSystem::SplitAtSearchDirectory(const std::string& path, std::string& base, std::string& below) const {
    const std::string normal = LexicallyNormal(path);
    size_t longest = 0;
    for (const std::string& folder : m_SearchDirectories) {
        if (folder.size() <= longest || folder.size() >= normal.size() || normal[folder.size()] != '/' ||
            !EqualsNoCaseAscii(folder, normal.substr(0, folder.size())))
            continue;
        longest = folder.size();
        base = normal.substr(0, folder.size());
        below = normal.substr(folder.size() + 1);
    }
    if (longest == 0) ZK_NS::SplitFolderAndName(path, base, below);
}

bool CFileSystem::IsInSearchDirectories(const std::string& given) {
    const std::string path = LexicallyNormal(given);
    for (const std::string& folder : m_SearchDirectories) {
        if (folder.size() == path.size() && EqualsNoCaseAscii(folder, path)) return true;
        if (folder.size() < path.size() && path[folder.size()] == '/' &&
            EqualsNoCaseAscii(folder, path.substr(0, folder.size())))
            return true;
    }
    return false;
}

void CFileSystem::GetFileNames(std::vector<std::string>& out) {
    for (const SFileEntry* entry = m_FileMap.First(); entry; entry = m_FileMap.Next(entry))
        out.emplace_back(entry->name);
}

uint32_t CFileSystem::GetFileCount() { return m_FileMap.GetCount(); }

void CFileSystem::SetLogMissingFiles(bool on) { m_LogMissingFiles = on; }

void CFileSystem::AddPackage(const std::string& name, bool rescan) {
    if (std::find(m_RuntimePackages.begin(), m_RuntimePackages.end(), name) == m_RuntimePackages.end())
        m_RuntimePackages.push_back(name);
    if (rescan) Rescan(nullptr);
}

void CFileSystem::RemovePackage(const std::string& name, bool rescan) {
    m_RuntimePackages.erase(std::remove(m_RuntimePackages.begin(), m_RuntimePackages.end(), name),
                            m_RuntimePackages.end());
    if (rescan) Rescan(nullptr);
}

}  // namespace zk
