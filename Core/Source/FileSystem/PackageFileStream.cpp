#include "Core/Source/FileSystem/PackageFileStream.h"

#include "Core/Source/FileSystem/FileMap.h"
#include "Core/Source/FileSystem/PackageLoader.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {

std::shared_ptr<IStream> CPackageFileStream::Create(const SFileEntry* entry) {
    if (!entry || !entry->package) return nullptr;
    if (entry->package->IsForgotten()) {
        LogError(__FILE__, __LINE__, "zk::CPackageFileStream::Create", 0,
                 "Package %s is no longer mounted; %s cannot be read", entry->package->GetName().c_str(), entry->name);
        return nullptr;
    }
    auto stream = std::make_shared<CPackageFileStream>();
    stream->m_Package = entry->package;
    stream->m_Name = entry->name;
    stream->m_Offset = entry->offset;
    stream->m_Size = entry->size;
    stream->m_Open = true;
    return stream;
}

void CPackageFileStream::Close() {
    m_Open = false;
    m_Package.reset();
    m_Position = 0;
}

uint32_t CPackageFileStream::Read(void* buffer, uint32_t count) {
    if (!m_Open || m_Position >= m_Size) return 0;
    const uint32_t wanted = std::min(count, m_Size - m_Position);
    if (wanted == 0) return 0;
    const uint32_t read = m_Package->ReadAt(m_Offset + m_Position, buffer, wanted, m_Name.c_str());
    m_Position += read;
    return read;
}

bool CPackageFileStream::Seek(int32_t offset, int origin) {
    if (!m_Open) return false;
    int64_t target;
    switch (origin) {
        case ZK_NS::SeekBegin:
            target = offset;
            break;
        case ZK_NS::SeekCurrent:
            target = static_cast<int64_t>(m_Position) + offset;
            break;
        case ZK_NS::SeekEnd:
            target = static_cast<int64_t>(m_Size) + offset;
            break;
        default:
            return false;
    }
    if (target < 0 || target > static_cast<int64_t>(m_Size)) return false;
    m_Position = static_cast<uint32_t>(target);
    return true;
}

}  // namespace zk
