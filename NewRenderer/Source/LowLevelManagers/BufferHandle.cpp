// Buffer handles: a range in a pool entry, checked against the entry's
// check word before every use.

#include "NewRenderer/Source/LowLevelManagers/BufferHandle.h"

#include "NewRenderer/Source/LowLevel/RendererRes.h"
#include "NewRenderer/Source/LowLevelManagers/IndexBufferManager.h"
#include "NewRenderer/Source/LowLevelManagers/VertexBufferManager.h"

namespace zk {

namespace {

uint32_t g_commitFlags = 0;

void Reset(CGfxBufferHandle& handle) {
    handle.m_Offset = -1;
    handle.m_Id = -1;
    handle.m_CheckWord = -1;
    handle.m_Count = -1;
    handle.m_Dirty = 1;
}

// The entry a handle names, when its check word still matches.
template <class Pool>
const typename Pool::Entry* FindEntry(const CGfxBufferHandle& handle, const std::shared_ptr<Pool>& pool) {
    if (!pool || handle.m_CheckWord < 0 || handle.m_Id < 0) return nullptr;
    const auto& entries = pool->GetEntries();
    if (size_t(handle.m_Id) >= entries.size()) return nullptr;
    const typename Pool::Entry& entry = entries[size_t(handle.m_Id)];
    return entry.checkWord == handle.m_CheckWord ? &entry : nullptr;
}

// Writes stay inside the handle's own range.
bool WithinRange(const CGfxBufferHandle& handle, int32_t start, int32_t count) {
    return start >= 0 && count >= 0 && int64_t(start) + count <= handle.m_Count;
}

}  // namespace

void SetCommitFlags(uint32_t bits) { g_commitFlags |= bits; }
void ClearCommitFlags(uint32_t bits) { g_commitFlags &= ~bits; }
uint32_t GetCommitFlags() { return g_commitFlags; }

bool CGfxBufferHandle::AllocVertices(int vertexType, int32_t count) {
    FreeVertices();
    CGfxVertexBufferManager* pool = CGfxVertexBufferManager::GetCurrent();
    return pool && pool->Alloc(vertexType, count, *this);
}

bool CGfxBufferHandle::AllocIndices(int32_t count, bool is32) {
    FreeIndices();
    CGfxIndexBufferManager* pool = CGfxIndexBufferManager::GetCurrent();
    return pool && pool->Alloc(count, is32, *this);
}

void CGfxBufferHandle::FreeVertices() {
    if (m_Id != -1)
        if (CGfxVertexBufferManager* pool = CGfxVertexBufferManager::GetCurrent()) pool->Free(*this);
    Reset(*this);
}

void CGfxBufferHandle::FreeIndices() {
    if (m_Id != -1)
        if (CGfxIndexBufferManager* pool = CGfxIndexBufferManager::GetCurrent()) pool->Free(*this);
    Reset(*this);
}

bool CGfxBufferHandle::HasValidVertices() const {
    const auto* entry = FindEntry(*this, CGfxVertexBufferManager::GetInstance());
    return entry && entry->buffer;
}

bool CGfxBufferHandle::HasValidIndices() const {
    const auto* entry = FindEntry(*this, CGfxIndexBufferManager::GetInstance());
    return entry && entry->buffer;
}

std::shared_ptr<IVertexBuffer> CGfxBufferHandle::GetVertexBuffer() const {
    const auto* entry = FindEntry(*this, CGfxVertexBufferManager::GetInstance());
    return entry ? entry->buffer : nullptr;
}

std::shared_ptr<IIndexBuffer> CGfxBufferHandle::GetIndexBuffer() const {
    const auto* entry = FindEntry(*this, CGfxIndexBufferManager::GetInstance());
    return entry ? entry->buffer : nullptr;
}

std::shared_ptr<IVertexDef> CGfxBufferHandle::GetVertexDef() const {
    std::shared_ptr<IVertexBuffer> buffer = GetVertexBuffer();
    return buffer ? buffer->GetVertexDef() : nullptr;
}

bool CGfxBufferHandle::WriteVertices(int32_t start, int32_t count, const void* data) {
    std::shared_ptr<IVertexBuffer> buffer = GetVertexBuffer();
    if (!buffer || !WithinRange(*this, start, count)) return false;
    buffer->NotifyWrite(m_Offset + start, count, this, 1);
    return buffer->Write(m_Offset + start, count, data);
}

bool CGfxBufferHandle::WriteIndices(int32_t start, int32_t count, const uint16_t* data) {
    std::shared_ptr<IIndexBuffer> buffer = GetIndexBuffer();
    if (!buffer || !WithinRange(*this, start, count)) return false;
    return buffer->Write16(m_Offset + start, count, data);
}

}  // namespace zk
