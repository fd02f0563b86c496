#include "Core/Source/HierarchyAndObjects/HierarchyFile.h"

#include "ZarnelKernel/Source/File/Generic/File.h"
#include "ZarnelKernel/Source/File/Generic/FileStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Platform/Paths.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <cstdio>

namespace zk {
namespace HierarchyFile {
namespace {

const char kHierarchyFileSource[] = "Core/Source/HierarchyAndObjects/HierarchyFile";
const char kTemporarySuffix[] = ".saving";
constexpr uint32_t kCopyBytes = 1u << 16;

// Copies every byte of the source into the file; false when a write falls
// short (a full disk).
bool CopyAll(IStream& source, IStream& target) {
    if (!source.Seek(0, SeekBegin)) return false;
    if (uint8_t* data = source.GetData()) {
        const uint32_t size = source.GetSize();
        return target.Write(data, size) == size;
    }
    std::string buffer(kCopyBytes, '\0');
    for (;;) {
        const uint32_t got = source.Read(buffer.data(), kCopyBytes);
        if (got == 0) return true;
        if (target.Write(buffer.data(), got) != got) return false;
    }
}

}  // namespace

std::shared_ptr<IStream> OpenForReading(const std::string& path) {
    return FileStream::OpenRead(path, FileLocationExecutable, FileBufferingAuto);
}

bool Exists(const std::string& path) { return FileExists(path, FileLocationExecutable); }

bool WriteReplacing(const std::string& path, const std::shared_ptr<IStream>& content) {
    const char* function = "zk::HierarchyFile::WriteReplacing";
    const std::string realTarget = ResolvePath(path);
    if (realTarget.empty() || !content) {
        LogError(kHierarchyFileSource, __LINE__, function, 0, "Can't write hierarchy file %s", path.c_str());
        return false;
    }
    const std::string realTemporary = realTarget + kTemporarySuffix;
    bool created = false;
    bool written = false;
    {
        std::shared_ptr<IStream> file =
            FileStream::OpenWrite(realTemporary, FileLocationExecutable, FileBufferingBuffered);
        if (file) {
            created = true;
            written = CopyAll(*content, *file);
            file->Close();
        }
    }
    if (!written) {
        LogError(kHierarchyFileSource, __LINE__, function, 0, "Can't write hierarchy file %s", realTemporary.c_str());
        // Only a file this save made is removed.
        if (created) std::remove(realTemporary.c_str());
        return false;
    }
    if (!RenameFile(Utf8ToWide(realTemporary), Utf8ToWide(realTarget))) {
        LogError(kHierarchyFileSource, __LINE__, function, 0, "Can't replace hierarchy file %s", realTarget.c_str());
        std::remove(realTemporary.c_str());
        return false;
    }
    return true;
}

}  // namespace HierarchyFile
}  // namespace zk
