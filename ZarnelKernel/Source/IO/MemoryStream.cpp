#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace ZK_NS {
namespace Internal {

class MemoryStreamImpl final : public BaseStream {
public:
    // Owned and growable, size bytes of zeros.
    MemoryStreamImpl(uint32_t size, bool canWrite, const char* name)
        : m_Buffer(size), m_Name(name ? name : ""), m_CanWrite(canWrite), m_Growable(true) {
        Place(m_Buffer.empty() ? nullptr : m_Buffer.data(), size, 0);
        m_MemoryWindow = &m_Window;
    }

    // Over the caller's block: fixed size, not owned.
    MemoryStreamImpl(const void* data, uint32_t length, bool canWrite, const char* name)
        : m_Name(name ? name : ""), m_CanWrite(canWrite), m_Growable(false) {
        Place(static_cast<uint8_t*>(const_cast<void*>(data)), length, 0);
        m_MemoryWindow = &m_Window;
    }

    // An owned, growable copy of the caller's bytes.
    static std::shared_ptr<MemoryStreamImpl> Copy(const void* data, uint32_t length, bool canWrite, const char* name) {
        auto stream = std::make_shared<MemoryStreamImpl>(length, canWrite, name);
        if (length) std::memcpy(stream->m_Buffer.data(), data, length);
        return stream;
    }

    uint8_t* GetData() override { return m_Data; }
    void Close() override {}

    uint32_t Read(void* buffer, uint32_t count) override {
        const uint32_t n = std::min(count, m_Size - Position());
        if (n) {
            std::memcpy(buffer, m_Window.cursor, n);
            m_Window.cursor += n;
        }
        return n;
    }

    uint32_t Write(const void* buffer, uint32_t count) override {
        // A block lent by the caller may be read-only: it is written only
        // when the caller said it may be.
        if (!m_Growable && !m_CanWrite) return 0;
        uint32_t n = count;
        if (count > m_Size - Position()) {
            if (m_Growable && uint64_t(Position()) + count <= UINT32_MAX) {
                Resize(Position() + count);
            } else {
                n = m_Size - Position();
            }
        }
        if (n) {
            std::memcpy(m_Window.cursor, buffer, n);
            m_Window.cursor += n;
        }
        return n;
    }

    bool Seek(int32_t offset, int origin) override {
        int64_t target;
        switch (origin) {
            case SeekBegin:
                target = offset;
                break;
            case SeekCurrent:
                target = int64_t(Position()) + offset;
                break;
            case SeekEnd:
                target = int64_t(m_Size) + offset;
                break;
            default:
                return false;
        }
        if (target < 0 || target > int64_t(m_Size)) return false;
        m_Window.cursor = m_Data + target;
        return true;
    }

    uint32_t Tell() override { return Position(); }
    bool CanRead() override { return Position() < m_Size; }
    bool CanWrite() override { return m_CanWrite; }
    bool IsSeekable() override { return true; }

    bool SetSize(uint32_t size) override {
        if (!m_Growable) return false;
        Resize(size);
        return true;
    }

    uint32_t GetSize() override { return m_Size; }
    bool IsDirect() override { return true; }
    const char* GetName() override { return m_Name.c_str(); }

private:
    uint32_t Position() const { return uint32_t(m_Window.cursor - m_Data); }

    // The block, its size and the position, which a shrinking size pulls
    // back to the new end.
    void Place(uint8_t* data, uint32_t size, uint32_t position) {
        m_Data = data;
        m_Size = size;
        m_Window.cursor = m_Data + std::min(position, size);
        m_Window.end = m_Data + size;
    }

    void Resize(uint32_t size) {
        const uint32_t position = Position();
        m_Buffer.resize(size);
        Place(m_Buffer.empty() ? nullptr : m_Buffer.data(), size, position);
    }

    std::vector<uint8_t> m_Buffer;
    uint8_t* m_Data = nullptr;
    uint32_t m_Size = 0;
    // The position as a pointer into the block and the block's end; readers
    // see it through the stream's memory window.
    SMemoryWindow m_Window;
    std::string m_Name;
    bool m_CanWrite = false;
    bool m_Growable = false;
};

}  // namespace Internal

#if !ZK_PRIVATE_COPY
std::shared_ptr<IStream> MemoryStream::Create(uint32_t size, bool canWrite, const char* name) {
    return std::make_shared<Internal::MemoryStreamImpl>(size, canWrite, name);
}
#endif

std::shared_ptr<IStream> MemoryStream::Create(const void* data, uint32_t length, bool canWrite, bool copy,
                                              const char* name) {
    if (!data) return std::make_shared<Internal::MemoryStreamImpl>(length, canWrite, name);
    if (copy) return Internal::MemoryStreamImpl::Copy(data, length, canWrite, name);
    return std::make_shared<Internal::MemoryStreamImpl>(data, length, canWrite, name);
}

std::shared_ptr<IStream> MemoryStream::Create(const char* name) {
    return std::make_shared<Internal::MemoryStreamImpl>(0u, true, name);
}

}  // namespace ZK_NS
