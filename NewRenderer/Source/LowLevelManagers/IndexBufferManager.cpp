// The index buffer pool: best fit over buffers of the same index width, new
// buffers through the low-level renderer when nothing fits.

#include "NewRenderer/Source/LowLevelManagers/IndexBufferManager.h"

#include "NewRenderer/Source/LowLevel/RendererCommon.h"
#include "NewRenderer/Source/LowLevelManagers/BufferHandle.h"
#include "NewRenderer/Source/LowLevelManagers/PoolRange.h"

#include <algorithm>

namespace zk {

namespace {
std::weak_ptr<CGfxIndexBufferManager> g_indexPool;
CGfxIndexBufferManager* g_indexPoolCurrent = nullptr;
int16_t g_indexCheckWords = 1;

void FillIndexHandle(CGfxBufferHandle& handle, size_t id, int32_t count, int16_t checkWord) {
    handle.m_Id = int16_t(id);
    handle.m_Count = count;
    handle.m_Dirty = 1;
    handle.m_CheckWord = checkWord;
}
}  // namespace

void CGfxIndexBufferManager::SetInstance(const std::shared_ptr<CGfxIndexBufferManager>& instance) {
    g_indexPool = instance;
    g_indexPoolCurrent = instance.get();
}

CGfxIndexBufferManager::~CGfxIndexBufferManager() {
    if (g_indexPoolCurrent == this) g_indexPoolCurrent = nullptr;
}

CGfxIndexBufferManager* CGfxIndexBufferManager::GetCurrent() { return g_indexPoolCurrent; }

std::shared_ptr<CGfxIndexBufferManager> CGfxIndexBufferManager::GetInstance() { return g_indexPool.lock(); }

bool CGfxIndexBufferManager::Alloc(int32_t count, bool is32, CGfxBufferHandle& handle) {
    if (count < 0) return false;
    size_t freeSlot = m_Entries.size();
    for (size_t id = 0; id < m_Entries.size(); ++id) {
        Entry& entry = m_Entries[id];
        if (!entry.buffer) {
            freeSlot = std::min(freeSlot, id);
            continue;
        }
        if ((entry.is32 != 0) != is32 || !TakeFromFreeList(entry.freeList, count, handle.m_Offset)) continue;
        FillIndexHandle(handle, id, count, entry.checkWord);
        return true;
    }
    // Entry ids travel in 16 bits.
    if (freeSlot > size_t(INT16_MAX)) return false;

    cRendererCommon* renderer = cRendererCommon::GetCurrent();
    if (!renderer) return false;
    const int32_t size = count < 32768 ? 32767 : count;
    RendererLog(0, __FILE__, __LINE__, "CGfxIndexBufferManager::Alloc", "Alloc new index buffer: count(%5d) 32bit(%d)",
                int(size), is32 ? 1 : 0);
    std::shared_ptr<IIndexBuffer> buffer = renderer->CreateIndexBuffer(size, is32);
    if (!buffer) return false;

    Entry entry;
    entry.buffer = buffer;
    entry.is32 = is32 ? 1 : 0;
    entry.checkWord = NextCheckWord(g_indexCheckWords);
    entry.capacity = buffer->GetIndexCount();
    entry.freeList = {{0, entry.capacity}};
    if (freeSlot == m_Entries.size())
        m_Entries.push_back(std::move(entry));
    else
        m_Entries[freeSlot] = std::move(entry);
    Entry& created = m_Entries[freeSlot];
    if (!TakeFromFreeList(created.freeList, count, handle.m_Offset)) return false;
    FillIndexHandle(handle, freeSlot, count, created.checkWord);
    return true;
}

bool CGfxIndexBufferManager::Free(CGfxBufferHandle& handle) {
    const int id = handle.m_Id;
    if (id < 0 || size_t(id) >= m_Entries.size()) {
        RendererLog(3, __FILE__, __LINE__, "CGfxIndexBufferManager::Free",
                    "Trying free on non existing index buffer %2d", id);
        return false;
    }
    Entry& entry = m_Entries[size_t(id)];
    if (entry.checkWord != handle.m_CheckWord) {
        RendererLog(2, __FILE__, __LINE__, "CGfxIndexBufferManager::Free",
                    "Trying free on non existing index buffer %2d (magic error)", id);
        return false;
    }
    if (!IsAllocatedRange(entry.freeList, entry.capacity, handle.m_Offset, handle.m_Count)) {
        RendererLog(3, __FILE__, __LINE__, "CGfxIndexBufferManager::Free",
                    "Trying free on a range that is not allocated: id(%2d) offset(%d) count(%d)", id,
                    int(handle.m_Offset), int(handle.m_Count));
        return false;
    }
    ReturnToFreeList(entry.freeList, handle.m_Offset, handle.m_Count);
    handle.m_Count = 0;
    handle.m_Id = -1;
    handle.m_Offset = 0;
    return true;
}

bool CGfxIndexBufferManager::FreeUnreferenced() {
    for (size_t id = m_Entries.size(); id-- > 0;) {
        Entry& entry = m_Entries[id];
        if (!entry.buffer || entry.freeList.size() != 1 || entry.freeList[0].second != entry.buffer->GetIndexCount())
            continue;
        entry.buffer.reset();
        entry.checkWord = -1;
        RendererLog(0, __FILE__, __LINE__, "CGfxIndexBufferManager::FreeUnreferenced",
                    "Free unref index buffer: id(%2d)", int(id));
    }
    return true;
}

}  // namespace zk
