#include "Core/Source/HierarchyAndObjects/HierarchyFile.h"

#include "ZarnelKernel/Source/File/Generic/File.h"
#include "ZarnelKernel/Source/File/Generic/FileStream.h"
#include "ZarnelKernel/Source/File/Generic/ReplacingFile.h"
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

bool WriteReplacing(const std::string& folder, const std::string& name, const std::shared_ptr<IStream>& content) {
    ReplaceOptions options;
    options.what = "hierarchy file";
    options.temporarySuffix = kTemporarySuffix;
    std::shared_ptr<ReplacingFile> file = content ? ReplacingFile::Create(folder, name, options) : nullptr;
    if (!file) return false;
    if (!CopyAll(*content, *file)) {
        LogError(kHierarchyFileSource, __LINE__, "zk::HierarchyFile::WriteReplacing", 0,
                 "Can't write hierarchy file %s", file->GetTemporaryPath().c_str());
        file->Abandon();
        return false;
    }
    return file->Commit();
}

bool WriteReplacing(const std::string& path, const std::shared_ptr<IStream>& content) {
    std::string folder;
    std::string name;
    SplitFolderAndName(path, folder, name);
    return WriteReplacing(folder, name, content);
}

}  // namespace HierarchyFile
}  // namespace zk
