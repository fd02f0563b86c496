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
        : m_buffer(size), m_name(name ? name : ""), m_canWrite(canWrite), m_growable(true) {
        Place(m_buffer.empty() ? nullptr : m_buffer.data(), size, 0);
        m_memoryWindow = &m_window;
    }

    // Over the caller's block: fixed size, not owned.
    MemoryStreamImpl(const void* data, uint32_t length, bool canWrite, const char* name)
        : m_name(name ? name : ""), m_canWrite(canWrite), m_growable(false) {
        Place(static_cast<uint8_t*>(const_cast<void*>(data)), length, 0);
        m_memoryWindow = &m_window;
    }

    // An owned, growable copy of the caller's bytes.
    static std::shared_ptr<MemoryStreamImpl> Copy(const void* data, uint32_t length, bool canWrite, const char* name) {
        auto stream = std::make_shared<MemoryStreamImpl>(length, canWrite, name);
        if (length) std::memcpy(stream->m_buffer.data(), data, length);
        return stream;
    }

    uint8_t* GetData() override { return m_data; }
    void Close() override {}

    uint32_t Read(void* buffer, uint32_t count) override {
        const uint32_t n = std::min(count, m_size - Position());
        if (n) {
            std::memcpy(buffer, m_window.cursor, n);
            m_window.cursor += n;
        }
        return n;
    }

    uint32_t Write(const void* buffer, uint32_t count) override {
        // A block lent by the caller may be read-only: it is written only
        // when the caller said it may be.
        if (!m_growable && !m_canWrite) return 0;
        uint32_t n = count;
        if (count > m_size - Position()) {
            if (m_growable && uint64_t(Position()) + count <= UINT32_MAX) {
                Resize(Position() + count);
            } else {
                n = m_size - Position();
            }
        }
        if (n) {
            std::memcpy(m_window.cursor, buffer, n);
            m_window.cursor += n;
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
                target = int64_t(m_size) + offset;
                break;
            default:
                return false;
        }
        if (target < 0 || target > int64_t(m_size)) return false;
        m_window.cursor = m_data + target;
        return true;
    }

    uint32_t Tell() override { return Position(); }
    bool CanRead() override { return Position() < m_size; }
    bool CanWrite() override { return m_canWrite; }
    bool IsSeekable() override { return true; }

    bool SetSize(uint32_t size) override {
        if (!m_growable) return false;
        Resize(size);
        return true;
    }

    uint32_t GetSize() override { return m_size; }
    bool IsDirect() override { return true; }
    const char* GetName() override { return m_name.c_str(); }

private:
    uint32_t Position() const { return uint32_t(m_window.cursor - m_data); }

    // The block, its size and the position, which a shrinking size pulls
    // back to the new end.
    void Place(uint8_t* data, uint32_t size, uint32_t position) {
        m_data = data;
        m_size = size;
        m_window.cursor = m_data + std::min(position, size);
        m_window.end = m_data + size;
    }

    void Resize(uint32_t size) {
        const uint32_t position = Position();
        m_buffer.resize(size);
        Place(m_buffer.empty() ? nullptr : m_buffer.data(), size, position);
    }

    std::vector<uint8_t> m_buffer;
    uint8_t* m_data = nullptr;
    uint32_t m_size = 0;
    // The position as a pointer into the block and the block's end; readers
    // see it through the stream's memory window.
    SMemoryWindow m_window;
    std::string m_name;
    bool m_canWrite = false;
    bool m_growable = false;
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
