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
    stream->m_package = entry->package;
    stream->m_name = entry->name;
    stream->m_offset = entry->offset;
    stream->m_size = entry->size;
    stream->m_open = true;
    return stream;
}

void CPackageFileStream::Close() {
    m_open = false;
    m_package.reset();
    m_position = 0;
}

uint32_t CPackageFileStream::Read(void* buffer, uint32_t count) {
    if (!m_open || m_position >= m_size) return 0;
    const uint32_t wanted = std::min(count, m_size - m_position);
    if (wanted == 0) return 0;
    const uint32_t read = m_package->ReadAt(m_offset + m_position, buffer, wanted, m_name.c_str());
    m_position += read;
    return read;
}

bool CPackageFileStream::Seek(int32_t offset, int origin) {
    if (!m_open) return false;
    int64_t target;
    switch (origin) {
        case ZK_NS::SeekBegin:
            target = offset;
            break;
        case ZK_NS::SeekCurrent:
            target = static_cast<int64_t>(m_position) + offset;
            break;
        case ZK_NS::SeekEnd:
            target = static_cast<int64_t>(m_size) + offset;
            break;
        default:
            return false;
    }
    if (target < 0 || target > static_cast<int64_t>(m_size)) return false;
    m_position = static_cast<uint32_t>(target);
    return true;
}

}  // namespace zk
