#pragma once
// Pool of large shared index buffers: drawables get ranges of them through
// CGfxBufferHandle. Main thread only.

#include "NewRenderer/Source/LowLevelManagers/BufferPool.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

class CGfxBufferHandle;
class IIndexBuffer;

class CGfxIndexBufferManager {
public:
    struct Entry {
        std::shared_ptr<IIndexBuffer> buffer;  // empty while the entry is free
        uint8_t is32 = 0;
        int16_t checkWord = -1;
        int32_t capacity = 0;
        FreeList freeList;
    };

    CGfxIndexBufferManager() = default;
    ~CGfxIndexBufferManager();
    CGfxIndexBufferManager(const CGfxIndexBufferManager&) = delete;
    CGfxIndexBufferManager& operator=(const CGfxIndexBufferManager&) = delete;

    static void SetInstance(const std::shared_ptr<CGfxIndexBufferManager>& instance);
    static std::shared_ptr<CGfxIndexBufferManager> GetInstance();
    // The instance without taking a reference, for the handles' allocations
    // and releases (main thread, like the pool); null once it is gone.
    static CGfxIndexBufferManager* GetCurrent();

    bool Alloc(int32_t count, bool is32, CGfxBufferHandle& handle);
    bool Free(CGfxBufferHandle& handle);
    bool FreeUnreferenced();

    const std::vector<Entry>& GetEntries() const { return m_Entries; }

private:
    std::vector<Entry> m_Entries;
};

}  // namespace zk
