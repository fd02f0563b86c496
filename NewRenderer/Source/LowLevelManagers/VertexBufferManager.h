#pragma once
// Pool of large shared vertex buffers: drawables get ranges of them through
// CGfxBufferHandle. Main thread only.

#include "NewRenderer/Source/LowLevelManagers/BufferPool.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace zk {

class CGfxBufferHandle;
class IVertexBuffer;

class CGfxVertexBufferManager {
public:
    struct Entry {
        std::shared_ptr<IVertexBuffer> buffer;  // empty while the entry is free
        int vertexType = 0;
        int16_t checkWord = -1;
        int32_t capacity = 0;
        FreeList freeList;
    };

    CGfxVertexBufferManager();
    ~CGfxVertexBufferManager();
    CGfxVertexBufferManager(const CGfxVertexBufferManager&) = delete;
    CGfxVertexBufferManager& operator=(const CGfxVertexBufferManager&) = delete;

    static void SetInstance(const std::shared_ptr<CGfxVertexBufferManager>& instance);
    static std::shared_ptr<CGfxVertexBufferManager> GetInstance();
    // The instance without taking a reference, for the handles' allocations
    // and releases (main thread, like the pool); null once it is gone.
    static CGfxVertexBufferManager* GetCurrent();

    bool Alloc(int vertexType, int32_t count, CGfxBufferHandle& handle);
    bool Free(CGfxBufferHandle& handle);
    // Drops the buffers no range uses any more.
    bool FreeUnreferenced();

    const std::vector<Entry>& GetEntries() const { return m_Entries; }

private:
    std::vector<Entry> m_Entries;
    std::map<int, int32_t> m_BufferSizes;  // vertex type -> vertices of a new buffer
};

}  // namespace zk
