#pragma once
// Files written under names that came from outside the engine (data, the
// console, the network). The bytes go to a temporary file beside the target,
// created exclusively and without following a link; once complete they are
// flushed to the disk and the temporary file is renamed over the target in
// the same folder, so a failed or cut write leaves the previous file whole.
//
// A write names a folder the engine trusts (a game folder, the data folder,
// a folder of its own) and a name below it. Every folder of the name is
// opened without following links, relative to the one above it, and the
// target and the temporary file are reached from that open folder: a
// symbolic link anywhere below the trusted folder refuses the write (logged
// with the link's path), so nothing is written outside it.

#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

namespace ZK_NS {

struct ReplaceOptions {
    // What the file is, for the log lines ("hierarchy file").
    const char* what = "file";
    // Appended to the file's name for the temporary file.
    const char* temporarySuffix = ".saving";
    // Whether missing folders of the name (and the trusted folder itself) are
    // made; otherwise a missing folder fails the write.
    bool createFolders = false;
};

// A file being written under a temporary name, as a stream. Close commits;
// a stream let go without Close or Commit is abandoned.
class ReplacingFile final : public BaseStream {
public:
    // base: a folder the engine trusts, as ResolvePath takes it; name: the
    // file below it, with "/" (or "\\") between folders, neither rooted nor
    // climbing above base with "..". Folders and the file are found ignoring letter case, as the file
    // layer does. Empty (logged) when the name leaves the folder, a link
    // stands at one of its folders, at the target or at the temporary name,
    // or the temporary file cannot be made. A regular file left at the
    // temporary name by an earlier write that died is replaced.
    static std::shared_ptr<ReplacingFile> Create(const std::string& base, const std::string& name,
                                                 const ReplaceOptions& options);
    // The same for a path whose folder is trusted as it is: only the file's
    // own name is written through the checks above.
    static std::shared_ptr<ReplacingFile> Create(const std::string& path, const ReplaceOptions& options);
    ~ReplacingFile() override;

    // Every byte written so far reaches the disk under the temporary name,
    // and the file is closed. False (logged) when a write fell short.
    bool Finish();
    // Finish, then the temporary file replaces the target. False (logged)
    // when the write or the rename failed, or a link now stands at the
    // target; the temporary file is then removed.
    bool Commit();
    // Finish, and leave the temporary file in place for a later
    // ReplaceWithTemporary (writes that must land together).
    bool Stage();
    // Removes the temporary file; the target stays as it was.
    void Abandon();
    // The real paths of the target and of the temporary file.
    const std::string& GetTargetPath() const { return m_TargetPath; }
    const std::string& GetTemporaryPath() const { return m_TemporaryPath; }

    uint8_t* GetData() override { return nullptr; }
    void Close() override { Commit(); }
    uint32_t Read(void*, uint32_t) override { return 0; }
    uint32_t Write(const void* buffer, uint32_t count) override;
    bool Seek(int32_t offset, int origin) override;
    uint32_t Tell() override;
    bool CanRead() override { return false; }
    bool CanWrite() override { return m_File != nullptr; }
    bool IsSeekable() override { return true; }
    bool SetSize(uint32_t) override { return false; }
    uint32_t GetSize() override;
    bool IsDirect() override { return true; }
    const char* GetName() override { return m_TargetPath.c_str(); }

private:
    ReplacingFile(int folder, std::FILE* file, std::string fileName, std::string folderPath,
                  const ReplaceOptions& options);
    void ReleaseFolder();

    // The open folder both names are reached from, until the file is done.
    int m_Folder;
    std::FILE* m_File;
    std::string m_FileName;
    std::string m_TemporaryName;
    std::string m_TargetPath;
    std::string m_TemporaryPath;
    std::string m_What;
    bool m_WriteFailed = false;
    bool m_Finished = false;
    bool m_Done = false;
};

// Writes the bytes through a ReplacingFile and commits them.
bool WriteReplacing(const std::string& base, const std::string& name, const void* bytes, size_t count,
                    const ReplaceOptions& options);
bool WriteReplacing(const std::string& path, const void* bytes, size_t count, const ReplaceOptions& options);

// Renames the finished temporary file of name (name + temporarySuffix) over
// name, both reached below base as Create reaches them. False (logged) when
// a link stands at a folder or at the target, or the rename fails; false
// without a log line when there is no temporary file.
bool ReplaceWithTemporary(const std::string& base, const std::string& name, const ReplaceOptions& options);

// Opens the file below base for appending, creating it when missing, with
// the same checks: a link at a folder or at the file refuses it (logged).
// Appending cannot go through a temporary file.
std::shared_ptr<IStream> OpenAppending(const std::string& base, const std::string& name, const ReplaceOptions& options);

// A path split at its last separator: the folder (without the separator;
// "." when there is none) and the file's name.
void SplitFolderAndName(const std::string& path, std::string& folder, std::string& name);

}  // namespace ZK_NS
