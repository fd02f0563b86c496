#include "Core/Source/FileSystem/PackageCreator.h"

#include "Core/Source/FileSystem/FileMap.h"
#include "ZarnelKernel/Source/File/Generic/File.h"
#include "ZarnelKernel/Source/File/Generic/FileStream.h"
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
    : m_encrypt(encrypt), m_hash(hash) {
    m_targetPath = folder + name + kPackageExtension;
    m_temporaryPath = m_targetPath + ".part";
    m_package = ZK_NS::FileStream::Create(m_temporaryPath, ZK_NS::FileModeWrite, ZK_NS::FileLocationExecutable,
                                          ZK_NS::FileBufferingAuto);
    if (!m_package) return;
    if (m_hash) m_digest.Randomize();
    WriteHeader();
}

CPackageCreator::~CPackageCreator() { DropTemporary(); }

void CPackageCreator::DropTemporary() {
    if (!m_package) return;
    m_package->Close();
    m_package.reset();
    ZK_NS::DeleteFile(m_temporaryPath);
}

bool CPackageCreator::WriteHeader() {
    SPackageHeader header;
    std::memset(&header, 0, sizeof(header));
    std::memcpy(header.magic, kPackageMagic, 4);
    std::memcpy(header.version, kPackageVersion, 4);
    std::strncpy(header.description, kPackageDescription, sizeof(header.description) - 1);
    if (m_encrypt) ScramblePackageBytes(&header, kPackageHeaderSize);
    if (m_hash) m_digest.Update(&header, kPackageHeaderSize);
    return m_package->Write(&header, kPackageHeaderSize) == kPackageHeaderSize;
}

bool CPackageCreator::WriteEntry(SPackageEntry& entry) {
    if (m_encrypt) ScramblePackageBytes(&entry, kPackageEntrySize);
    if (m_hash) m_digest.Update(&entry, kPackageEntrySize);
    return m_package->Write(&entry, kPackageEntrySize) == kPackageEntrySize;
}

bool CPackageCreator::WriteData(const uint8_t* bytes, uint32_t length) {
    ZK_NS::Profiler::BeginSample("Encrypt and Hash");
    bool complete = true;
    if (!m_encrypt) {
        if (m_hash) m_digest.Update(bytes, length);
        complete = m_package->Write(bytes, length) == length;
    } else {
        // The source's bytes stay as they are: scrambling works on a copy.
        std::vector<uint8_t> chunk(std::min(length, kScrambleChunk));
        for (uint32_t done = 0; done < length && complete;) {
            const uint32_t part = std::min(kScrambleChunk, length - done);
            std::memcpy(chunk.data(), bytes + done, part);
            ScramblePackageBytes(chunk.data(), part);
            if (m_hash) m_digest.Update(chunk.data(), part);
            complete = m_package->Write(chunk.data(), part) == part;
            done += part;
        }
    }
    ZK_NS::Profiler::EndSample();
    return complete;
}

bool CPackageCreator::AddFile(const std::shared_ptr<IStream>& source) {
    if (!m_package || !source) return false;
    const std::string name(CFileMap::NamePart(source->GetName()));
    if (name.size() >= kPackageNameSize) {
        LogError(__FILE__, __LINE__, "zk::CPackageCreator::AddFile", 0, "File name %s is too long for a package entry",
                 name.c_str());
        return false;
    }
    SPackageEntry entry;
    std::memset(&entry, 0, sizeof(entry));
    std::memcpy(entry.name, name.data(), name.size());
    entry.offset = m_package->GetSize() + kPackageEntrySize;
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
    if (!m_package) {
        LogError(__FILE__, __LINE__, "zk::CPackageCreator::SavePackage", 0, "Null package stream!");
        return false;
    }
    const uint32_t digest = m_hash ? m_digest.GetValue() : kPackageNoDigestMarker;
    const uint32_t start = m_hash ? m_digest.GetStartIndex() : kPackageNoStartMarker;
    const uint8_t trailer[kPackageTrailerSize] = {
        static_cast<uint8_t>(digest),       static_cast<uint8_t>(digest >> 8), static_cast<uint8_t>(digest >> 16),
        static_cast<uint8_t>(digest >> 24), static_cast<uint8_t>(start),       static_cast<uint8_t>(start >> 8),
        static_cast<uint8_t>(start >> 16),  static_cast<uint8_t>(start >> 24)};
    const bool written = m_package->Write(trailer, kPackageTrailerSize) == kPackageTrailerSize;
    m_package->Close();
    m_package.reset();
    // Only a complete package replaces the previous one.
    const std::string from = ZK_NS::ResolvePath(m_temporaryPath);
    const std::string to = ZK_NS::ResolvePath(m_targetPath);
    if (!written || from.empty() || to.empty() || !ZK_NS::RenameFile(ZK_NS::Utf8ToWide(from), ZK_NS::Utf8ToWide(to))) {
        LogError(__FILE__, __LINE__, "zk::CPackageCreator::SavePackage", 0, "Package %s could not be written",
                 m_targetPath.c_str());
        ZK_NS::DeleteFile(m_temporaryPath);
        return false;
    }
    return true;
}

}  // namespace zk
