#include "ZarnelKernel/Source/IO/Compression/RangeStream.h"

#include <algorithm>
#include <limits>

namespace ZK_NS {

namespace {

// Holds the shared lock when the window has one.
class OptionalLock {
public:
    explicit OptionalLock(Mutex* mutex) : m_Mutex(mutex) {
        if (m_Mutex) m_Mutex->Lock();
    }
    ~OptionalLock() {
        if (m_Mutex) m_Mutex->Unlock();
    }
    OptionalLock(const OptionalLock&) = delete;
    OptionalLock& operator=(const OptionalLock&) = delete;

private:
    Mutex* m_Mutex;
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
    m_Start = start;
    m_Length = length;
    m_Position = 0;
    m_Closed = false;
    m_KeepInnerOpen = keepInnerOpen;
    m_Lock = lock;
    return true;
}

RangeStreamImpl::~RangeStreamImpl() {
    if (m_Inner && !m_Closed && !m_KeepInnerOpen) {
        OptionalLock guard(m_Lock);
        m_Inner->Close();
    }
}

uint8_t* RangeStreamImpl::GetData() {
    uint8_t* data = m_Inner->GetData();
    if (!data || uint64_t{m_Start} + m_Length > m_Inner->GetSize()) return nullptr;
    return data + m_Start;
}

void RangeStreamImpl::Close() {
    if (m_Closed) return;
    m_Closed = true;
    if (!m_KeepInnerOpen) {
        OptionalLock guard(m_Lock);
        m_Inner->Close();
    }
}

bool RangeStreamImpl::Reposition() {
    const uint64_t target = uint64_t{m_Start} + m_Position;
    if (m_Inner->Tell() == target) return true;
    if (target > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
    return m_Inner->Seek(static_cast<int32_t>(target), SeekBegin);
}

uint32_t RangeStreamImpl::Read(void* buffer, uint32_t count) {
    if (m_Closed || count == 0 || m_Position >= m_Length) return 0;
    OptionalLock guard(m_Lock);
    if (!Reposition()) return 0;
    const uint32_t got = m_Inner->Read(buffer, std::min(count, m_Length - m_Position));
    m_Position += got;
    return got;
}

int RangeStreamImpl::ReadByte() {
    if (m_Closed || m_Position >= m_Length) return -1;
    OptionalLock guard(m_Lock);
    if (!Reposition()) return -1;
    const int byte = m_Inner->ReadByte();
    if (byte != -1) ++m_Position;
    return byte;
}

bool RangeStreamImpl::Seek(int32_t offset, int origin) {
    if (m_Closed) return false;
    uint32_t target = 0;
    switch (origin) {
        case SeekBegin:
            target = static_cast<uint32_t>(offset);
            break;
        case SeekCurrent:
            target = m_Position + static_cast<uint32_t>(offset);
            break;
        case SeekEnd:
            target = m_Length + static_cast<uint32_t>(offset);
            break;
        default:
            return false;
    }
    // Unsigned: a target before the start wraps above the length.
    if (target > m_Length) return false;
    m_Position = target;
    return true;
}

}  // namespace ZK_NS
