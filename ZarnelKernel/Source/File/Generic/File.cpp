#include "ZarnelKernel/Source/File/Generic/File.h"

#include "ZarnelKernel/Source/File/Generic/FileBufferedStdC.h"
#include "ZarnelKernel/Source/File/Generic/FileUnbufferedStdC.h"
#include "ZarnelKernel/Source/File/Generic/FileWinRes.h"
#include "ZarnelKernel/Source/File/Generic/RealPath.h"
#include "ZarnelKernel/Source/File/Generic/StreamBackedFile.h"
#include "ZarnelKernel/Source/File/Generic/VirtualFile.h"
#include "ZarnelKernel/Source/File/Steam/SteamCloudFile.h"
#include "ZarnelKernel/Source/Platform/Paths.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <cstdio>

namespace ZK_NS {

namespace {

struct PrefixEntry {
    const char* prefix;
    int location;
};

// Compared exactly: "DATA:" is no prefix.
constexpr PrefixEntry kPrefixes[] = {
    {"program_data:", FileLocationData}, {"data:", FileLocationData},   {"cache:", FileLocationCache},
    {"assets:", FileLocationAssets},     {"res:", FileLocationAssets},  {"sdcard:", FileLocationSdCard},
    {"media:", FileLocationMedia},       {"cloud:", FileLocationCloud}, {"local:", FileLocationLocal},
    {"http:", FileLocationHttp},
#if ZK_PRIVATE_COPY
    {"winres:", FileLocationWinRes},
#endif
};

// Splits at the first ':' when it stands at index 2 or later, so that a drive
// letter ("C:\x") is no prefix. Returns false when there is no prefix.
bool SplitPrefix(const std::string& path, std::string& prefix, std::string& rest) {
    const size_t colon = path.find(':');
    if (colon == std::string::npos || colon < 2) {
        rest = path;
        return false;
    }
    prefix = path.substr(0, colon + 1);
    rest = path.substr(colon + 1);
    return true;
}

int LookUpPrefix(const std::string& prefix, int defaultLocation) {
    for (const PrefixEntry& entry : kPrefixes)
        if (prefix == entry.prefix) return entry.location;
    return defaultLocation;
}

std::string LocationFolder(int location) {
    switch (location) {
        case FileLocationData:
            return GetDataFolder();
        case FileLocationCache:
            return GetCacheFolder();
        default:
            return GetExecutableFolder();
    }
}

// The real path of the rest for folder-based kinds. A rest that came after a
// prefix names a file inside that folder: absolute rests and rests that climb
// above the folder are refused.
bool JoinWithFolder(const std::string& path, const std::string& rest, int location, bool prefixed, std::string& real) {
    std::string joined;
    const bool normalised =
        CombinePath(joined, LocationFolder(location), rest, prefixed ? PathScope::InsideBase : PathScope::Anywhere);
    if (!normalised && prefixed) {
        LogError(__FILE__, __LINE__, ZK_NS_STR "::File::Open", 0, "Refused path \"%s\": it leaves its location folder.",
                 path.c_str());
        return false;
    }
    real = joined;
    return true;
}

// Only the private copy keeps files in the Steam cloud.
std::shared_ptr<FileInterface> OpenCloudFile(const std::string& name, int mode) {
    if constexpr (!kPrivateCopy) return nullptr;
    return Internal::StreamBackedFile::Create(Internal::OpenSteamCloudFile(name, mode));
}

}  // namespace

bool File::Open(const std::string& path, int openMode, int defaultLocation, int openBuffering) {
    if (path.empty()) return false;

    std::string prefix;
    std::string rest;
    const bool prefixed = SplitPrefix(path, prefix, rest);
    int kind = prefixed ? LookUpPrefix(prefix, defaultLocation) : defaultLocation;
    if (kind == FileLocationAssets) kind = FileLocationExecutable;

    if (openBuffering == FileBufferingAuto)
        openBuffering = openMode == FileModeReadWrite ? FileBufferingUnbuffered : FileBufferingBuffered;

    std::shared_ptr<FileInterface> opened;
    switch (kind) {
        case FileLocationHttp:
            opened = VirtualFile::Open(IsAbsolutePath(rest) ? std::string() : rest, openMode);
            break;
        case FileLocationCloud:
            opened = OpenCloudFile(IsAbsolutePath(rest) ? std::string() : rest, openMode);
            break;
#if ZK_PRIVATE_COPY
        case FileLocationWinRes:
            opened = FileWinRes::Create(rest, openMode);
            break;
#endif
        default: {
            std::string real;
            if (!JoinWithFolder(path, rest, kind, prefixed, real)) return false;
            if (kind == FileLocationLocal)
                opened = VirtualFile::Open(real, openMode);
            else if (openBuffering == FileBufferingBuffered)
                opened = FileBufferedStdC::Create(real, openMode);
            else if (openBuffering == FileBufferingUnbuffered)
                opened = FileUnbufferedStdC::Create(real, openMode);
            break;
        }
    }
    if (!opened) return false;

    impl = std::move(opened);
    mode = openMode;
    buffering = openBuffering;
    location = kind;
    return true;
}

void File::Close() {
    if (impl) impl->Close();
}

uint32_t File::Read(void* buffer, uint32_t count) { return impl ? impl->Read(buffer, count) : 0; }
uint32_t File::Write(const void* buffer, uint32_t count) { return impl ? impl->Write(buffer, count) : 0; }
int File::GetChar() { return impl ? impl->GetChar() : -1; }
int File::PutChar(int byte) { return impl ? impl->PutChar(byte) : -1; }
bool File::Seek(int32_t offset, int origin) { return impl && impl->Seek(offset, origin); }
uint32_t File::Tell() { return impl ? impl->Tell() : 0; }
bool File::SetSize(uint32_t size) { return impl && impl->SetSize(size); }
uint32_t File::GetSize() { return impl ? impl->GetSize() : 0; }
bool File::IsEOF() { return impl && impl->IsEOF(); }

void File::Flush() {
    if (impl) impl->Flush();
}

bool FileExists(const std::string& path, int defaultLocation) {
    File file;
    const bool opened = file.Open(path, FileModeRead, defaultLocation, FileBufferingAuto);
    file.Close();
    return opened;
}

#if !ZK_PRIVATE_COPY
bool RenameFile(const std::u16string& from, const std::u16string& to) {
    const std::string source = Internal::FindPathIgnoringCase(Internal::ToRealPath(WideToUtf8(from)));
    const std::string target = Internal::FindPathIgnoringCase(Internal::ToRealPath(WideToUtf8(to)));
    return std::rename(source.c_str(), target.c_str()) == 0;
}
#endif

}  // namespace ZK_NS
