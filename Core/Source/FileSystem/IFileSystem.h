#pragma once
// The engine's single door to game data. Readers ask for a file by its bare
// name ("loadinfo.morlbin"); the file system answers from a flat, case-
// insensitive file map in which each name is a loose file of a search
// folder or a file inside a mounted resource package (".mor"). Files found
// later replace earlier ones of the same name. It also writes files, makes
// packages, copies, moves and deletes, and keeps the language selection.
//
// Names and paths are UTF-8. No operation throws: failures are an empty
// result or false, most with a log line.

#include "ZarnelKernel/Source/IO/Stream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

using ZK_NS::IStream;
using ZK_NS::IStreamReader;
using ZK_NS::IStreamWriter;

// Writes one resource package: files are added one after another, then the
// package is saved (trailer written, file closed).
class IPackageFactory {
public:
    virtual ~IPackageFactory() = default;
    // Adds the source's bytes under its file name (the text after the last
    // '/' or '\\' of its name). False without an open package or when a
    // write fell short.
    virtual bool AddFile(const std::shared_ptr<IStream>& source) = 0;
    virtual bool SavePackage() = 0;
};

// Flags of IFileSystem::WriteStream (a bit set).
enum EWriteStreamFlags : uint32_t {
    NoOverwrite = 1,            // never replace an existing file
    Append = 2,                 // open for appending
    ForceNewPath = 4,           // write at the given folder even when the name is registered elsewhere
    OutsideRootdirs = 8,        // the folder lies outside every search folder
    AllowDuplicateInRoots = 16  // with OutsideRootdirs: a registered name of the same spelling is fine
};

// (path, size) records of FindFiles and FindFilesByExtension.
using FileRecordList = std::vector<std::pair<std::string, uint32_t>>;

class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    // Mounts roots and packages (see the search roots). False when an
    // obligatory package is missing; the failure reason is then "no_packs".
    virtual bool Initialize(bool checkObligatoryPackages, bool lowResources) = 0;

    // A writer for name in folder, or empty; flags from EWriteStreamFlags.
    virtual std::shared_ptr<IStreamWriter> WriteStream(const std::string& name, const std::string& folder,
                                                       uint32_t flags) = 0;
    // A reader for the registered name (toMemory: a copy in memory), or
    // empty; missing files are logged while logging of them is on.
    virtual std::shared_ptr<IStreamReader> ReadStream(const std::string& name, bool toMemory) = 0;
    // The same, quiet and without the memory copy.
    virtual std::shared_ptr<IStreamReader> ReadStream(const std::string& name) = 0;
    // A package writer for folder + name + ".mor".
    virtual std::shared_ptr<IPackageFactory> CreatePackage(const std::string& name, const std::string& folder,
                                                           bool encrypt, bool hash) = 0;

    virtual bool HasFile(const std::string& name) = 0;
    // The registered path (a package's entry name for packaged files), or
    // empty.
    virtual std::string GetFilePath(const std::string& name) = 0;
    // Rebuilds the file map; report (may be empty) receives the duplicates.
    virtual void Rescan(const std::shared_ptr<IStreamWriter>& report) = 0;

    virtual bool CreateDirectoryInRoots(const std::string& path) = 0;
    virtual bool CreateDirectory(const std::string& path) = 0;
    // Registered names (letters as written) matching the regular expression.
    virtual void FindFiles(const std::string& pattern, FileRecordList& out, bool clear) = 0;
    // Registered paths whose extension equals one of the given ones ignoring
    // ASCII case; paths are given in ASCII lower case.
    virtual void FindFilesByExtension(const std::vector<std::string>& extensions, FileRecordList& out, bool clear) = 0;
    virtual bool DeleteFile(const std::string& path) = 0;
    virtual bool DeleteFile(const std::string& folder, const std::string& name) = 0;
    virtual void DeleteDirectory(const std::string& path) = 0;
    virtual void ClearDirectory(const std::string& path) = 0;
    virtual uint32_t GetFileSize(const std::string& name) = 0;

    // Packages are named by their path without ".mor".
    virtual bool LoadPackage(const std::string& name, bool verify) = 0;
    virtual bool UnloadPackage(const std::string& name) = 0;
    virtual bool DeletePackage(const std::string& name) = 0;
    virtual bool VerifyPackage(const std::string& name, bool& opened) = 0;

    virtual std::string GetLanguage() = 0;
    virtual int GetLanguageCount() = 0;
    // Past the end: the last language; without languages: the empty text.
    virtual std::string GetLanguageAt(int index) = 0;
    // Selects the code (also one not in the list) and rescans.
    virtual void SetLanguage(const std::string& code) = 0;

    virtual bool GetRootPaths(std::vector<std::string>& out) = 0;
    virtual bool GetSearchDirectories(std::vector<std::string>& out) = 0;
    // The first search folder holding the registered name, or empty.
    virtual std::string GetSearchDirectoryOf(const std::string& name) = 0;
    virtual bool IsInLanguagePackage(const std::string& name) = 0;

    virtual bool CopyFileToDesktop(const std::string& name, const std::string& targetName) = 0;
    virtual bool CopyFileToDocuments(const std::string& name, const std::string& targetName) = 0;
    virtual std::string GetProjectFileName() = 0;
    virtual bool CopyFile(const std::string& name, const std::string& targetPath) = 0;
    virtual bool CopyPackage(const std::string& source, const std::string& target) = 0;
    virtual bool MoveFile(const std::string& source, const std::string& target) = 0;
    virtual bool MovePackage(const std::string& source, const std::string& target) = 0;

    virtual void SetAutoRefresh(bool on) = 0;
    virtual bool IsLowResources() = 0;
    // The path is a search folder or lies inside one (ASCII case ignored).
    virtual bool IsInSearchDirectories(const std::string& path) = 0;
    virtual void GetFileNames(std::vector<std::string>& out) = 0;
    virtual uint32_t GetFileCount() = 0;
    virtual void SetLogMissingFiles(bool on) = 0;

    // Run-time packages, searched after the roots.
    virtual void AddPackage(const std::string& name, bool rescan) = 0;
    virtual void RemovePackage(const std::string& name, bool rescan) = 0;
    // Mounts one more package or loose package folder while the game runs.
    virtual bool AddRootDirInGame(const std::string& path, bool languagePackage, bool absolute, bool optional) = 0;
};

}  // namespace zk
