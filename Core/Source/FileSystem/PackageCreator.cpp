#include "Core/Source/FileSystem/PackageCreator.h"

#include "Core/Source/FileSystem/FileMap.h"
#include "ZarnelKernel/Source/File/Generic/File.h"
#include "ZarnelKernel/Source/File/Generic/FileStream.h"
#include "ZarnelKernel/Source/File/Generic/ReplacingFile.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/Platform/FrontEnds.h"
#include "ZarnelKernel/Source/Platform/Paths.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace zk {
namespace {

constexpr uint32_t kScrambleChunk = 262144;

}  // namespace

CPackageCreator::CPackageCreator(const std::string& name, const std::string& folder, bool encrypt, bool hash)
    : m_Encrypt(encrypt), m_Hash(hash) {
    m_TargetPath = folder + name + kPackageExtension;
    // Save names come from the players' profiles: the package is written
    // below its folder without following a link (ReplacingFile.h).
    ZK_NS::ReplaceOptions options;
    options.what = "package";
    options.temporarySuffix = ".part";
    m_File = folder.empty() ? ZK_NS::ReplacingFile::Create(m_TargetPath, options)
                            : ZK_NS::ReplacingFile::Create(folder, name + kPackageExtension, options);
    m_Package = m_File;
    if (!m_Package) return;
    if (m_Hash) m_Digest.Randomize();
    WriteHeader();
}

CPackageCreator::~CPackageCreator() { DropTemporary(); }

void CPackageCreator::DropTemporary() {
    if (!m_File) return;
    m_File->Abandon();
    m_File.reset();
    m_Package.reset();
}

bool CPackageCreator::WriteHeader() {
    SPackageHeader header;
    std::memset(&header, 0, sizeof(header));
    std::memcpy(header.magic, kPackageMagic, 4);
    std::memcpy(header.version, kPackageVersion, 4);
    std::strncpy(header.description, kPackageDescription, sizeof(header.description) - 1);
    if (m_Encrypt) ScramblePackageBytes(&header, kPackageHeaderSize);
    if (m_Hash) m_Digest.Update(&header, kPackageHeaderSize);
    return m_Package->Write(&header, kPackageHeaderSize) == kPackageHeaderSize;
}

bool CPackageCreator::WriteEntry(SPackageEntry& entry) {
    if (m_Encrypt) ScramblePackageBytes(&entry, kPackageEntrySize);
    if (m_Hash) m_Digest.Update(&entry, kPackageEntrySize);
    return m_Package->Write(&entry, kPackageEntrySize) == kPackageEntrySize;
}

bool CPackageCreator::WriteData(const uint8_t* bytes, uint32_t length) {
    ZK_NS::Profiler::BeginSample("Encrypt and Hash");
    bool complete = true;
    if (!m_Encrypt) {
        if (m_Hash) m_Digest.Update(bytes, length);
        complete = m_Package->Write(bytes, length) == length;
    } else {
        // The source's bytes stay as they are: scrambling works on a copy.
        std::vector<uint8_t> chunk(std::min(length, kScrambleChunk));
        for (uint32_t done = 0; done < length && complete;) {
            const uint32_t part = std::min(kScrambleChunk, length - done);
            std::memcpy(chunk.data(), bytes + done, part);
            ScramblePackageBytes(chunk.data(), part);
            if (m_Hash) m_Digest.Update(chunk.data(), part);
            complete = m_Package->Write(chunk.data(), part) == part;
            done += part;
        }
    }
    ZK_NS::Profiler::EndSample();
    return complete;
}

bool CPackageCreator::AddFile(const std::shared_ptr<IStream>& source) {
    if (!m_Package || !source) return false;
    const std::string name(CFileMap::NamePart(source->GetName()));
    if (name.size() >= kPackageNameSize) {
        LogError(__FILE__, __LINE__, "zk::CPackageCreator::AddFile", 0, "File name %s is too long for a package entry",
                 name.c_str());
        return false;
    }
    SPackageEntry entry;
    std::memset(&entry, 0, sizeof(entry));
    std::memcpy(entry.name, name.data(), name.size());
    entry.offset = m_Package->GetSize() + kPackageEntrySize;
    entry.size = source->GetSize();
    const uint32_t size = entry.size;  // the record is scrambled as it is written
    if (!WriteEntry(entry)) return false;

    std::shared_ptr<IStream> memory = source;
    if (!source->GetData()) {
        memory = ZK_NS::MemoryStream::Create(source->GetName());
        source->CopyTo(memory);
        memory->Seek(0, ZK_NS::SeekBegin);
    }
    const uint32_t length = memory->GetSize();
    if (length != size) {
        LogError(__FILE__, __LINE__, "zk::CPackageCreator::AddFile", 0, "Could not read all of %s", source->GetName());
        return false;
    }
    return length == 0 || WriteData(memory->GetData(), length);
}

bool CPackageCreator::SavePackage() {
    if (!m_Package) {
        LogError(__FILE__, __LINE__, "zk::CPackageCreator::SavePackage", 0, "Null package stream!");
        return false;
    }
    const uint32_t digest = m_Hash ? m_Digest.GetValue() : kPackageNoDigestMarker;
    const uint32_t start = m_Hash ? m_Digest.GetStartIndex() : kPackageNoStartMarker;
    const uint8_t trailer[kPackageTrailerSize] = {
        static_cast<uint8_t>(digest),       static_cast<uint8_t>(digest >> 8), static_cast<uint8_t>(digest >> 16),
        static_cast<uint8_t>(digest >> 24), static_cast<uint8_t>(start),       static_cast<uint8_t>(start >> 8),
        static_cast<uint8_t>(start >> 16),  static_cast<uint8_t>(start >> 24)};
    const bool written = m_Package->Write(trailer, kPackageTrailerSize) == kPackageTrailerSize;
    // Only a complete package replaces the previous one.
    std::shared_ptr<ZK_NS::ReplacingFile> file = std::move(m_File);
    m_Package.reset();
    if (!written) file->Abandon();
    if (!written || !file->Commit()) {
        LogError(__FILE__, __LINE__, "zk::CPackageCreator::SavePackage", 0, "Package %s could not be written",
                 m_TargetPath.c_str());
        return false;
    }
    return true;
}

}  // namespace zk
