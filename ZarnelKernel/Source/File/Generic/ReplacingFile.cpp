// Writing files named from outside through a temporary file in an open
// folder: the folders of the name opened one by one without following
// links, the temporary file created exclusively, flushed to the disk and
// renamed over the target.
#include "ZarnelKernel/Source/File/Generic/ReplacingFile.h"

#include "ZarnelKernel/Source/File/Generic/RealPath.h"
#include "ZarnelKernel/Source/File/Generic/SeekOrigin.h"
#include "ZarnelKernel/Source/Platform/Paths.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace ZK_NS {
namespace {

const char kReplaceSource[] = "ZarnelKernel/Source/File/Generic/ReplacingFile";
const char kReplaceFunction[] = ZK_NS_STR "::ReplacingFile";
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
constexpr int kTemporaryFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
constexpr mode_t kFileMode = 0666;  // narrowed by the process's umask, as fopen does

// Where a file goes: its folder, open, and its own name in it.
struct Place {
    int folder = -1;
    std::string fileName;
    std::string folderPath;  // real, for the log lines
    std::string Path(const std::string& entry) const { return folderPath + "/" + entry; }
};

bool IsLink(int folder, const std::string& entry) {
    struct stat info {};
    return fstatat(folder, entry.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode);
}

bool Exists(int folder, const std::string& entry) {
    struct stat info {};
    return fstatat(folder, entry.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

void RefuseLink(const ReplaceOptions& options, const std::string& target, const std::string& link) {
    LogError(kReplaceSource, __LINE__, kReplaceFunction, 0, "Refused to write %s %s: %s is a symbolic link",
             options.what, target.c_str(), link.c_str());
}

// The parts of a relative name, ".." taking back the part before it (by
// name: the walk never goes up through a link); false when the name is
// rooted or climbs out of its folder.
bool SplitName(const std::string& name, std::vector<std::string>& parts) {
    const std::string real = Internal::ToRealPath(name);
    if (!real.empty() && real.front() == '/') return false;
    size_t start = 0;
    while (start <= real.size()) {
        size_t end = real.find('/', start);
        if (end == std::string::npos) end = real.size();
        const std::string part = real.substr(start, end - start);
        if (part == "..") {
            if (parts.empty()) return false;
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    return !parts.empty();
}

// The trusted folder as the file system knows it, without a trailing "/".
std::string RealBase(const std::string& base) {
    std::string real = Internal::ToRealPath(ResolvePath(base.empty() ? std::string(".") : base));
    while (real.size() > 1 && real.back() == '/') real.pop_back();
    return real.empty() ? real : Internal::FindPathIgnoringCase(real);
}

// Opens each folder of the name below the base in turn, never through a
// link; the last one stays open in place.folder.
bool OpenFolders(const std::string& realBase, const std::vector<std::string>& folders, const std::string& shown,
                 const ReplaceOptions& options, Place& place) {
    int folder = open(realBase.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0 && errno == ENOENT && options.createFolders) {
        Internal::CreateDirFullPath(realBase);
        folder = open(realBase.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    std::string path = realBase;
    for (size_t i = 0; folder >= 0 && i < folders.size(); ++i) {
        const char* part = folders[i].c_str();
        path += "/" + folders[i];
        int next = openat(folder, part, kFolderFlags);
        if (next < 0 && errno == ENOENT && options.createFolders &&
            (mkdirat(folder, part, 0777) == 0 || errno == EEXIST))
            next = openat(folder, part, kFolderFlags);
        if (next < 0 && IsLink(folder, folders[i])) {
            close(folder);
            RefuseLink(options, shown, path);
            return false;
        }
        close(folder);
        folder = next;
    }
    if (folder < 0) {
        LogError(kReplaceSource, __LINE__, kReplaceFunction, 0, "Can't write %s %s: the folder %s cannot be opened",
                 options.what, shown.c_str(), path.c_str());
        return false;
    }
    place.folder = folder;
    place.folderPath = path;
    return true;
}

bool OpenPlace(const std::string& base, const std::string& name, const ReplaceOptions& options, Place& place) {
    const std::string realBase = RealBase(base);
    std::vector<std::string> parts;
    if (realBase.empty() || !SplitName(name, parts)) {
        const bool rooted = !name.empty() && (name.front() == '/' || name.front() == '\\');
        LogError(kReplaceSource, __LINE__, kReplaceFunction, 0, "Refused to write %s %s: the name leaves its folder",
                 options.what, (rooted ? name : base + "/" + name).c_str());
        return false;
    }
    // Folders and the file are found ignoring letter case, as the file
    // layer finds them; the matched spelling below the base is walked.
    std::string joined = realBase == "/" ? "" : realBase;
    for (const std::string& part : parts) joined += "/" + part;
    const std::string matched = Internal::FindPathIgnoringCase(joined);
    const std::string prefix = (realBase == "/" ? "" : realBase) + "/";
    std::vector<std::string> matchedParts;
    if (matched.compare(0, prefix.size(), prefix) == 0 && SplitName(matched.substr(prefix.size()), matchedParts) &&
        matchedParts.size() == parts.size())
        parts.swap(matchedParts);
    place.fileName = parts.back();
    parts.pop_back();
    std::string shown = realBase == "/" ? "" : realBase;
    for (const std::string& part : parts) shown += "/" + part;
    return OpenFolders(realBase, parts, shown + "/" + place.fileName, options, place);
}

// Creates the temporary file exclusively; a regular file left there by a
// write that died is removed first, anything else refuses.
int CreateTemporary(const Place& place, const std::string& temporaryName, const ReplaceOptions& options) {
    int descriptor = openat(place.folder, temporaryName.c_str(), kTemporaryFlags, kFileMode);
    if (descriptor < 0 && errno == EEXIST) {
        struct stat info {};
        if (fstatat(place.folder, temporaryName.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
            unlinkat(place.folder, temporaryName.c_str(), 0) == 0)
            descriptor = openat(place.folder, temporaryName.c_str(), kTemporaryFlags, kFileMode);
    }
    if (descriptor >= 0) return descriptor;
    const std::string target = place.Path(place.fileName);
    if (IsLink(place.folder, temporaryName))
        RefuseLink(options, target, place.Path(temporaryName));
    else
        LogError(kReplaceSource, __LINE__, kReplaceFunction, 0, "Can't write %s %s", options.what,
                 place.Path(temporaryName).c_str());
    return -1;
}

// Appends to a file opened without following a link.
class AppendingFile final : public BaseStream {
public:
    AppendingFile(std::FILE* file, std::string path) : m_File(file), m_Path(std::move(path)) {}
    ~AppendingFile() override { Close(); }
    uint8_t* GetData() override { return nullptr; }
    void Close() override {
        if (m_File) std::fclose(m_File);
        m_File = nullptr;
    }
    uint32_t Read(void*, uint32_t) override { return 0; }
    uint32_t Write(const void* buffer, uint32_t count) override {
        return m_File ? static_cast<uint32_t>(std::fwrite(buffer, 1, count, m_File)) : 0;
    }
    bool Seek(int32_t, int) override { return false; }
    uint32_t Tell() override { return GetSize(); }
    bool CanRead() override { return false; }
    bool CanWrite() override { return m_File != nullptr; }
    bool IsSeekable() override { return false; }
    bool SetSize(uint32_t) override { return false; }
    uint32_t GetSize() override {
        struct stat info {};
        if (!m_File || std::fflush(m_File) != 0 || fstat(fileno(m_File), &info) != 0) return 0;
        return static_cast<uint32_t>(info.st_size);
    }
    bool IsDirect() override { return true; }
    const char* GetName() override { return m_Path.c_str(); }

private:
    std::FILE* m_File;
    std::string m_Path;
};

}  // namespace

std::shared_ptr<ReplacingFile> ReplacingFile::Create(const std::string& base, const std::string& name,
                                                     const ReplaceOptions& options) {
    Place place;
    if (!OpenPlace(base, name, options, place)) return nullptr;
    const std::string target = place.Path(place.fileName);
    if (IsLink(place.folder, place.fileName)) {
        RefuseLink(options, target, target);
        close(place.folder);
        return nullptr;
    }
    const std::string temporaryName = place.fileName + options.temporarySuffix;
    const int descriptor = CreateTemporary(place, temporaryName, options);
    std::FILE* file = descriptor >= 0 ? fdopen(descriptor, "wb") : nullptr;
    if (!file) {
        if (descriptor >= 0) {
            close(descriptor);
            unlinkat(place.folder, temporaryName.c_str(), 0);
        }
        close(place.folder);
        return nullptr;
    }
    return std::shared_ptr<ReplacingFile>(
        new ReplacingFile(place.folder, file, place.fileName, place.folderPath, options));
}

std::shared_ptr<ReplacingFile> ReplacingFile::Create(const std::string& path, const ReplaceOptions& options) {
    std::string folder;
    std::string name;
    SplitFolderAndName(path, folder, name);
    return Create(folder, name, options);
}

ReplacingFile::ReplacingFile(int folder, std::FILE* file, std::string fileName, std::string folderPath,
                             const ReplaceOptions& options)
    : m_Folder(folder),
      m_File(file),
      m_FileName(std::move(fileName)),
      m_TemporaryName(m_FileName + options.temporarySuffix),
      m_TargetPath(folderPath + "/" + m_FileName),
      m_TemporaryPath(folderPath + "/" + m_TemporaryName),
      m_What(options.what) {}

ReplacingFile::~ReplacingFile() {
    if (!m_Done) Abandon();
    ReleaseFolder();
}

void ReplacingFile::ReleaseFolder() {
    if (m_Folder >= 0) close(m_Folder);
    m_Folder = -1;
}

uint32_t ReplacingFile::Write(const void* buffer, uint32_t count) {
    if (!m_File) return 0;
    const size_t written = std::fwrite(buffer, 1, count, m_File);
    if (written != count) m_WriteFailed = true;
    return static_cast<uint32_t>(written);
}

bool ReplacingFile::Seek(int32_t offset, int origin) {
    const int whence = ToWhence(origin);
    return m_File && whence >= 0 && std::fseek(m_File, offset, whence) == 0;
}

uint32_t ReplacingFile::Tell() {
    const long position = m_File ? std::ftell(m_File) : -1;
    return position < 0 ? 0 : static_cast<uint32_t>(position);
}

uint32_t ReplacingFile::GetSize() {
    struct stat info {};
    if (!m_File || std::fflush(m_File) != 0 || fstat(fileno(m_File), &info) != 0) return 0;
    return static_cast<uint32_t>(info.st_size);
}

bool ReplacingFile::Finish() {
    if (m_Finished) return !m_WriteFailed;
    m_Finished = true;
    if (!m_File) return false;
    bool written = !m_WriteFailed && std::fflush(m_File) == 0;
    written = fsync(fileno(m_File)) == 0 && written;
    written = std::fclose(m_File) == 0 && written;
    m_File = nullptr;
    m_WriteFailed = !written;
    if (!written)
        LogError(kReplaceSource, __LINE__, kReplaceFunction, 0, "Can't write %s %s", m_What.c_str(),
                 m_TemporaryPath.c_str());
    return written;
}

bool ReplacingFile::Commit() {
    if (m_Done) return false;
    if (!Finish()) {
        Abandon();
        return false;
    }
    // Renaming never follows a link at the target, but one planted there
    // while the file was written still refuses the write.
    if (IsLink(m_Folder, m_FileName)) {
        ReplaceOptions options;
        options.what = m_What.c_str();
        RefuseLink(options, m_TargetPath, m_TargetPath);
        Abandon();
        return false;
    }
    if (renameat(m_Folder, m_TemporaryName.c_str(), m_Folder, m_FileName.c_str()) != 0) {
        LogError(kReplaceSource, __LINE__, kReplaceFunction, 0, "Can't replace %s %s", m_What.c_str(),
                 m_TargetPath.c_str());
        Abandon();
        return false;
    }
    // The rename itself reaches the disk with the folder.
    fsync(m_Folder);
    m_Done = true;
    ReleaseFolder();
    return true;
}

bool ReplacingFile::Stage() {
    if (m_Done) return false;
    if (!Finish()) {
        Abandon();
        return false;
    }
    m_Done = true;
    ReleaseFolder();
    return true;
}

void ReplacingFile::Abandon() {
    if (m_File) std::fclose(m_File);
    m_File = nullptr;
    m_Finished = true;
    if (m_Folder >= 0 && !m_Done) unlinkat(m_Folder, m_TemporaryName.c_str(), 0);
    m_Done = true;
    ReleaseFolder();
}

bool WriteReplacing(const std::string& base, const std::string& name, const void* bytes, size_t count,
                    const ReplaceOptions& options) {
    std::shared_ptr<ReplacingFile> file = ReplacingFile::Create(base, name, options);
    if (!file) return false;
    const auto* data = static_cast<const uint8_t*>(bytes);
    for (size_t done = 0; done < count;) {
        const uint32_t piece = static_cast<uint32_t>(std::min<size_t>(count - done, 1u << 30));
        if (file->Write(data + done, piece) != piece) break;
        done += piece;
    }
    return file->Commit();
}

bool WriteReplacing(const std::string& path, const void* bytes, size_t count, const ReplaceOptions& options) {
    std::string folder;
    std::string name;
    SplitFolderAndName(path, folder, name);
    return WriteReplacing(folder, name, bytes, count, options);
}

bool ReplaceWithTemporary(const std::string& base, const std::string& name, const ReplaceOptions& options) {
    Place place;
    if (!OpenPlace(base, name, options, place)) return false;
    const std::string temporaryName = place.fileName + options.temporarySuffix;
    const std::string target = place.Path(place.fileName);
    bool replaced = false;
    if (!Exists(place.folder, temporaryName)) {
        // Nothing staged (an earlier attempt renamed it already).
    } else if (IsLink(place.folder, temporaryName)) {
        RefuseLink(options, target, place.Path(temporaryName));
    } else if (IsLink(place.folder, place.fileName)) {
        RefuseLink(options, target, target);
    } else if (renameat(place.folder, temporaryName.c_str(), place.folder, place.fileName.c_str()) != 0) {
        LogError(kReplaceSource, __LINE__, kReplaceFunction, 0, "Can't replace %s %s", options.what, target.c_str());
    } else {
        fsync(place.folder);
        replaced = true;
    }
    close(place.folder);
    return replaced;
}

std::shared_ptr<IStream> OpenAppending(const std::string& base, const std::string& name,
                                       const ReplaceOptions& options) {
    Place place;
    if (!OpenPlace(base, name, options, place)) return nullptr;
    const std::string target = place.Path(place.fileName);
    const int descriptor =
        openat(place.folder, place.fileName.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kFileMode);
    const bool link = descriptor < 0 && IsLink(place.folder, place.fileName);
    close(place.folder);
    std::FILE* file = descriptor >= 0 ? fdopen(descriptor, "ab") : nullptr;
    if (!file) {
        if (descriptor >= 0) close(descriptor);
        if (link)
            RefuseLink(options, target, target);
        else
            LogError(kReplaceSource, __LINE__, kReplaceFunction, 0, "Can't write %s %s", options.what, target.c_str());
        return nullptr;
    }
    return std::make_shared<AppendingFile>(file, target);
}

void SplitFolderAndName(const std::string& path, std::string& folder, std::string& name) {
    const size_t separator = path.find_last_of("/\\");
    if (separator == std::string::npos) {
        folder.clear();
        name = path;
        return;
    }
    folder = separator == 0 ? path.substr(0, 1) : path.substr(0, separator);
    name = path.substr(separator + 1);
}

}  // namespace ZK_NS
