#include "ZarnelKernel/Source/IO/Compression/RangeStream.h"

#include <algorithm>
#include <limits>

namespace ZK_NS {

namespace {

// Holds the shared lock when the window has one.
class OptionalLock {
public:
    explicit OptionalLock(Mutex* mutex) : m_mutex(mutex) {
        if (m_mutex) m_mutex->Lock();
    }
    ~OptionalLock() {
        if (m_mutex) m_mutex->Unlock();
    }
    OptionalLock(const OptionalLock&) = delete;
    OptionalLock& operator=(const OptionalLock&) = delete;

private:
    Mutex* m_mutex;
};

}  // namespace

std::shared_ptr<IStream> RangeStream::Create(const std::shared_ptr<IStream>& inner, uint32_t start, uint32_t length,
                                             Mutex* lock, bool keepInnerOpen) {
    if (!inner || !inner->CanRead() || !inner->IsSeekable()) return nullptr;
    auto window = std::make_shared<RangeStreamImpl>();
    if (!window->InitializeRange(window, inner, start, length, lock, keepInnerOpen)) return nullptr;
    return window;
}

bool RangeStreamImpl::InitializeRange(const std::shared_ptr<IStream>& self, const std::shared_ptr<IStream>& inner,
                                      uint32_t start, uint32_t length, Mutex* lock, bool keepInnerOpen) {
    if (!Initialize(self, inner, true, false, true)) return false;
    m_start = start;
    m_length = length;
    m_position = 0;
    m_closed = false;
    m_keepInnerOpen = keepInnerOpen;
    m_lock = lock;
    return true;
}

RangeStreamImpl::~RangeStreamImpl() {
    if (m_inner && !m_closed && !m_keepInnerOpen) {
        OptionalLock guard(m_lock);
        m_inner->Close();
    }
}

uint8_t* RangeStreamImpl::GetData() {
    uint8_t* data = m_inner->GetData();
    if (!data || uint64_t{m_start} + m_length > m_inner->GetSize()) return nullptr;
    return data + m_start;
}

void RangeStreamImpl::Close() {
    if (m_closed) return;
    m_closed = true;
    if (!m_keepInnerOpen) {
        OptionalLock guard(m_lock);
        m_inner->Close();
    }
}

bool RangeStreamImpl::Reposition() {
    const uint64_t target = uint64_t{m_start} + m_position;
    if (m_inner->Tell() == target) return true;
    if (target > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
    return m_inner->Seek(static_cast<int32_t>(target), SeekBegin);
}

uint32_t RangeStreamImpl::Read(void* buffer, uint32_t count) {
    if (m_closed || count == 0 || m_position >= m_length) return 0;
    OptionalLock guard(m_lock);
    if (!Reposition()) return 0;
    const uint32_t got = m_inner->Read(buffer, std::min(count, m_length - m_position));
    m_position += got;
    return got;
}

int RangeStreamImpl::ReadByte() {
    if (m_closed || m_position >= m_length) return -1;
    OptionalLock guard(m_lock);
    if (!Reposition()) return -1;
    const int byte = m_inner->ReadByte();
    if (byte != -1) ++m_position;
    return byte;
}

bool RangeStreamImpl::Seek(int32_t offset, int origin) {
    if (m_closed) return false;
    uint32_t target = 0;
    switch (origin) {
        case SeekBegin:
            target = static_cast<uint32_t>(offset);
            break;
        case SeekCurrent:
            target = m_position + static_cast<uint32_t>(offset);
            break;
        case SeekEnd:
            target = m_length + static_cast<uint32_t>(offset);
            break;
        default:
            return false;
    }
    // Unsigned: a target before the start wraps above the length.
    if (target > m_length) return false;
    m_position = target;
    return true;
}

}  // namespace ZK_NS
