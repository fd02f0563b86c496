#pragma once
// Intrusive reference count of the layer's objects: a creator hands out one
// reference; Release of the last one destroys the object (or, for objects the
// device owns, only drops the outside reference).

#include <atomic>
#include <cstdint>

namespace plat::gfx9 {

class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    virtual std::uint32_t AddRef() { return ++m_Refs; }
    virtual std::uint32_t Release() {
        const std::uint32_t left = --m_Refs;
        if (left == 0) OnLastRelease();
        return left;
    }
    std::uint32_t RefCount() const { return m_Refs; }

protected:
    virtual ~RefCounted() = default;
    virtual void OnLastRelease() { delete this; }

private:
    std::atomic<std::uint32_t> m_Refs{1};
};

}  // namespace plat::gfx9
