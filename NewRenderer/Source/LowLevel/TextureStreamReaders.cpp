#include "NewRenderer/Source/LowLevel/TextureStreamReaders.h"

#include "NewRenderer/Source/LowLevel/FileSystem/GfxFileSystem.h"

namespace zk {

uint32_t ETCReadGfxStream::Read(void* buffer, uint32_t elementSize, uint32_t count) {
    const uint64_t bytes = uint64_t(elementSize) * count;
    if (!m_Stream || bytes > UINT32_MAX) return 0;
    return m_Stream->Read(buffer, uint32_t(bytes));
}

int64_t ETCReadGfxStream::Remaining() const {
    if (!m_Stream || !m_Stream->IsOpen()) return 0;
    return int64_t(m_Stream->GetSize()) - int64_t(m_Stream->Tell());
}

}  // namespace zk
