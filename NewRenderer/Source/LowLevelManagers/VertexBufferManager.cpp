// The vertex buffer pool: best fit over buffers of the same vertex type, new
// buffers through the low-level renderer when nothing fits.

#include "NewRenderer/Source/LowLevelManagers/VertexBufferManager.h"

#include "NewRenderer/Source/LowLevel/RendererCommon.h"
#include "NewRenderer/Source/LowLevel/TextureFormat.h"
#include "NewRenderer/Source/LowLevelManagers/BufferHandle.h"
#include "NewRenderer/Source/LowLevelManagers/PoolRange.h"

#include <algorithm>

namespace zk {

namespace {
std::weak_ptr<CGfxVertexBufferManager> g_vertexPool;
CGfxVertexBufferManager* g_vertexPoolCurrent = nullptr;
int16_t g_vertexCheckWords = 1;

void FillVertexHandle(CGfxBufferHandle& handle, size_t id, int32_t count, int16_t checkWord) {
    handle.m_Id = int16_t(id);
    handle.m_Count = count;
    handle.m_Dirty = 1;
    handle.m_CheckWord = checkWord;
}
}  // namespace

CGfxVertexBufferManager::CGfxVertexBufferManager() {
    m_BufferSizes[kVertexType2D] = 0x7FFF;
    m_BufferSizes[kVertexTypeMesh] = 4095;
}

void CGfxVertexBufferManager::SetInstance(const std::shared_ptr<CGfxVertexBufferManager>& instance) {
    g_vertexPool = instance;
    g_vertexPoolCurrent = instance.get();
}

CGfxVertexBufferManager::~CGfxVertexBufferManager() {
    if (g_vertexPoolCurrent == this) g_vertexPoolCurrent = nullptr;
}

CGfxVertexBufferManager* CGfxVertexBufferManager::GetCurrent() { return g_vertexPoolCurrent; }

std::shared_ptr<CGfxVertexBufferManager> CGfxVertexBufferManager::GetInstance() { return g_vertexPool.lock(); }

bool CGfxVertexBufferManager::Alloc(int vertexType, int32_t count, CGfxBufferHandle& handle) {
    if (count < 0) return false;
    size_t freeSlot = m_Entries.size();
    for (size_t id = 0; id < m_Entries.size(); ++id) {
        Entry& entry = m_Entries[id];
        if (!entry.buffer) {
            freeSlot = std::min(freeSlot, id);
            continue;
        }
        if (entry.vertexType != vertexType || !TakeFromFreeList(entry.freeList, count, handle.m_Offset)) continue;
        FillVertexHandle(handle, id, count, entry.checkWord);
        return true;
    }
    // Entry ids travel in 16 bits.
    if (freeSlot > size_t(INT16_MAX)) return false;

    cRendererCommon* renderer = cRendererCommon::GetCurrent();
    if (!renderer) return false;
    const auto sized = m_BufferSizes.find(vertexType);
    int32_t size = sized != m_BufferSizes.end() ? sized->second : 0x7FFF;
    if (renderer->LimitsVertexBufferSize()) size = std::min(size, 4095);
    size = std::max(size, count);
    RendererLog(0, __FILE__, __LINE__, "CGfxVertexBufferManager::Alloc",
                "Alloc new vertex buffer: count(%5d) type(%3d)", int(size), vertexType);
    std::shared_ptr<IVertexBuffer> buffer = renderer->CreateVertexBuffer(vertexType, size);
    if (!buffer) return false;

    Entry entry;
    entry.buffer = buffer;
    entry.vertexType = vertexType;
    entry.checkWord = NextCheckWord(g_vertexCheckWords);
    entry.capacity = buffer->GetVertexCount();
    entry.freeList = {{0, entry.capacity}};
    if (freeSlot == m_Entries.size())
        m_Entries.push_back(std::move(entry));
    else
        m_Entries[freeSlot] = std::move(entry);
    Entry& created = m_Entries[freeSlot];
    if (!TakeFromFreeList(created.freeList, count, handle.m_Offset)) return false;
    FillVertexHandle(handle, freeSlot, count, created.checkWord);
    return true;
}

bool CGfxVertexBufferManager::Free(CGfxBufferHandle& handle) {
    const int id = handle.m_Id;
    if (id < 0 || size_t(id) >= m_Entries.size()) {
        RendererLog(3, __FILE__, __LINE__, "CGfxVertexBufferManager::Free",
                    "Trying free on non existing vertex buffer %2d", id);
        return false;
    }
    Entry& entry = m_Entries[size_t(id)];
    if (entry.checkWord != handle.m_CheckWord) {
        RendererLog(2, __FILE__, __LINE__, "CGfxVertexBufferManager::Free",
                    "Trying free on non existing vertex buffer %2d (magic error)", id);
        return false;
    }
    if (!IsAllocatedRange(entry.freeList, entry.capacity, handle.m_Offset, handle.m_Count)) {
        RendererLog(3, __FILE__, __LINE__, "CGfxVertexBufferManager::Free",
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

bool CGfxVertexBufferManager::FreeUnreferenced() {
    for (size_t id = m_Entries.size(); id-- > 0;) {
        Entry& entry = m_Entries[id];
        if (!entry.buffer || entry.freeList.size() != 1 || entry.freeList[0].second != entry.buffer->GetVertexCount())
            continue;
        entry.buffer.reset();
        entry.checkWord = -1;
        RendererLog(0, __FILE__, __LINE__, "CGfxVertexBufferManager::FreeUnreferenced",
                    "Free unref vertex buffer: id(%2d)", int(id));
    }
    return true;
}

}  // namespace zk
