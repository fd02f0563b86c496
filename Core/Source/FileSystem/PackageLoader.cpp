#include "Core/Source/FileSystem/PackageLoader.h"

#include "ZarnelKernel/Source/File/Generic/FileStream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace zk {
namespace {

constexpr uint32_t kVerifyChunk = 16384;
constexpr uint32_t kReadChunk = 262144;

uint32_t LittleEndian32(const uint8_t* bytes) {
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

}  // namespace

CPackageLoader::CPackageLoader(const std::string& name) : m_Name(name) {}

std::shared_ptr<IStream> CPackageLoader::OpenPackageStream(const std::string& name) {
    return ZK_NS::FileStream::Create(name + kPackageExtension, ZK_NS::FileModeRead, ZK_NS::FileLocationExecutable,
                                     ZK_NS::FileBufferingAuto);
}

bool CPackageLoader::IsScrambled(const std::shared_ptr<IStream>& stream) {
    const uint32_t position = stream->Tell();
    uint8_t magic[4];
    if (!stream->Seek(0, ZK_NS::SeekBegin) || stream->Read(magic, 4) < 4) {
        stream->Seek(static_cast<int32_t>(position), ZK_NS::SeekBegin);
        return false;
    }
    stream->Seek(static_cast<int32_t>(position), ZK_NS::SeekBegin);
    if (std::memcmp(magic, kPackageMagic, 4) == 0) return false;
    ScramblePackageBytes(magic, 4);
    return std::memcmp(magic, kPackageMagic, 4) == 0;
}

bool CPackageLoader::VerifyStream(const std::shared_ptr<IStream>& stream) {
    const uint32_t size = stream->GetSize();
    if (size < kPackageTrailerSize) return false;
    const uint32_t covered = size - kPackageTrailerSize;
    uint8_t trailer[kPackageTrailerSize];
    if (!stream->Seek(static_cast<int32_t>(covered), ZK_NS::SeekBegin) ||
        stream->Read(trailer, kPackageTrailerSize) < kPackageTrailerSize) {
        stream->Seek(0, ZK_NS::SeekBegin);
        return false;
    }
    stream->Seek(0, ZK_NS::SeekBegin);
    const uint32_t digest = LittleEndian32(trailer);
    const uint32_t startIndex = LittleEndian32(trailer + 4);
    if (digest == kPackageNoDigestMarker && startIndex == kPackageNoStartMarker) return true;

    CPackageHash hash;
    hash.Start(startIndex);
    std::vector<uint8_t> chunk(kVerifyChunk);
    for (uint32_t done = 0; done < covered;) {
        const uint32_t read = stream->Read(chunk.data(), std::min(kVerifyChunk, covered - done));
        if (read == 0) {
            stream->Seek(0, ZK_NS::SeekBegin);
            return false;
        }
        hash.Update(chunk.data(), read);
        done += read;
    }
    stream->Seek(0, ZK_NS::SeekBegin);
    return hash.GetValue() == digest;
}

bool CPackageLoader::TryToLoadPackage(CFileMap& fileMap, bool verify) {
    std::shared_ptr<IStream> stream = OpenPackageStream(m_Name);
    if (!stream) {
        LogError(__FILE__, __LINE__, "zk::CPackageLoader::TryToLoadPackage", 1, "Failed to open package: %s",
                 m_Name.c_str());
        return false;
    }
    // Shorter than a header and a trailer: nothing in it can be trusted.
    const uint32_t fileSize = stream->GetSize();
    if (fileSize < kPackageHeaderSize + kPackageTrailerSize || (verify && !VerifyStream(stream))) {
        LogError(__FILE__, __LINE__, "zk::CPackageLoader::TryToLoadPackage", 1, "Package is corrupted: %s",
                 m_Name.c_str());
        return false;
    }
    m_Stream = stream;
    m_Scrambled = IsScrambled(stream);

    SPackageHeader header;
    if (!stream->Seek(0, ZK_NS::SeekBegin) || stream->Read(&header, kPackageHeaderSize) < kPackageHeaderSize) {
        LogError(__FILE__, __LINE__, "zk::CPackageLoader::TryToLoadPackage", 1, "Package is corrupted: %s",
                 m_Name.c_str());
        m_Stream.reset();
        return false;
    }
    if (m_Scrambled) ScramblePackageBytes(&header, kPackageHeaderSize);
    if (!AddToFileMapHeader(fileMap, header, fileSize)) {
        m_Stream.reset();
        return false;
    }
    return true;
}

bool CPackageLoader::ReadEntry(SPackageEntry& entry) {
    if (m_Stream->Read(&entry, kPackageEntrySize) < kPackageEntrySize) return false;
    if (m_Scrambled) ScramblePackageBytes(&entry, kPackageEntrySize);
    return true;
}

void CPackageLoader::Register(CFileMap& fileMap, const SPackageEntry& entry, uint32_t fileSize) {
    const void* terminator = std::memchr(entry.name, '\0', kPackageNameSize);
    const uint32_t dataEnd = fileSize - kPackageTrailerSize;
    if (!terminator || entry.name[0] == '\0') {
        LogError(__FILE__, __LINE__, "zk::CPackageLoader::AddToFileMapHeader", 1,
                 "Package %s holds an entry without a usable name", m_Name.c_str());
        return;
    }
    if (entry.offset > dataEnd || entry.size > dataEnd - entry.offset) {
        LogError(__FILE__, __LINE__, "zk::CPackageLoader::AddToFileMapHeader", 1,
                 "Entry '%s' of package %s lies outside the package", entry.name, m_Name.c_str());
        return;
    }
    const std::string_view name(entry.name);
    if (SFileEntry* existing = fileMap.Find(CFileMap::NamePart(name))) {
        LogError(__FILE__, __LINE__, "zk::CPackageLoader::AddToFileMapHeader", 2,
                 "File '%s' already exist in package '%s'", entry.name, m_Name.c_str());
        fileMap.Replace(existing, name, entry.size, shared_from_this(), entry.offset);
        return;
    }
    fileMap.Add(name, entry.size, shared_from_this(), entry.offset);
}

bool CPackageLoader::AddToFileMapHeader(CFileMap& fileMap, const SPackageHeader& header, uint32_t fileSize) {
    const uint32_t dataEnd = fileSize - kPackageTrailerSize;
    SPackageEntry entry;
    if (header.entryCount > 0) {
        // A table that cannot fit before the trailer is a damaged header.
        if (header.entryCount > (dataEnd - kPackageHeaderSize) / kPackageEntrySize) {
            LogError(__FILE__, __LINE__, "zk::CPackageLoader::AddToFileMapHeader", 1,
                     "Package %s announces %u entries, more than it can hold", m_Name.c_str(), header.entryCount);
            return false;
        }
        for (uint32_t i = 0; i < header.entryCount; ++i) {
            if (!ReadEntry(entry)) {
                LogError(__FILE__, __LINE__, "zk::CPackageLoader::AddToFileMapHeader", 1, "Package is corrupted: %s",
                         m_Name.c_str());
                return false;
            }
            Register(fileMap, entry, fileSize);
        }
        return true;
    }
    // Inline layout: each entry is followed by its data; the trailer is
    // shorter than an entry and ends the walk.
    for (uint32_t position = kPackageHeaderSize; position + kPackageEntrySize <= dataEnd;) {
        if (!ReadEntry(entry)) break;
        position += kPackageEntrySize;
        if (entry.size > dataEnd - position) {
            LogError(__FILE__, __LINE__, "zk::CPackageLoader::AddToFileMapHeader", 1,
                     "Entry of package %s runs past its end; the rest is skipped", m_Name.c_str());
            break;
        }
        Register(fileMap, entry, fileSize);
        position += entry.size;
        if (!m_Stream->Seek(static_cast<int32_t>(position), ZK_NS::SeekBegin)) break;
    }
    return true;
}

uint32_t CPackageLoader::ReadAt(uint32_t absolutePosition, void* buffer, uint32_t count, const char* streamName) {
    ZK_NS::ScopedLock lock(m_Lock);
    if (m_Forgotten.load() || !m_Stream) {
        LogError(__FILE__, __LINE__, "zk::CPackageFileStream::Read", 0,
                 "Package %s is no longer mounted; %s cannot be read", m_Name.c_str(), streamName);
        return 0;
    }
    if (m_Stream->Tell() != absolutePosition &&
        !m_Stream->Seek(static_cast<int32_t>(absolutePosition), ZK_NS::SeekBegin))
        return 0;
    if (!m_Scrambled) return m_Stream->Read(buffer, count);

    uint8_t* out = static_cast<uint8_t*>(buffer);
    uint32_t done = 0;
    while (done < count) {
        const uint32_t read = m_Stream->Read(out + done, std::min(kReadChunk, count - done));
        if (read == 0) {
            LogError(__FILE__, __LINE__, "zk::CPackageFileStream::Read", 0, "Failed to read from %s stream.",
                     streamName);
            return 0;
        }
        ScramblePackageBytes(out + done, read);
        done += read;
    }
    return done;
}

void CPackageLoader::Forget() {
    ZK_NS::ScopedLock lock(m_Lock);
    m_Forgotten.store(true);
    if (m_Stream) m_Stream->Close();
    m_Stream.reset();
}

}  // namespace zk
