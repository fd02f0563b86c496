#pragma once
// A drawable's range in the pooled vertex or index buffers. The check word
// taken at allocation lets the handle notice that its pool entry was freed
// and reused since.

#include <cstdint>
#include <memory>

namespace zk {

class IVertexBuffer;
class IIndexBuffer;
class IVertexDef;

class CGfxBufferHandle {
public:
    // Release any held range, then ask the pool; false without a pool or
    // when allocation fails.
    bool AllocVertices(int vertexType, int32_t count);
    bool AllocIndices(int32_t count, bool is32);
    // Return the range to the pool (when one exists) and become empty.
    void FreeVertices();
    void FreeIndices();
    bool HasValidVertices() const;
    bool HasValidIndices() const;
    std::shared_ptr<IVertexBuffer> GetVertexBuffer() const;
    std::shared_ptr<IIndexBuffer> GetIndexBuffer() const;
    std::shared_ptr<IVertexDef> GetVertexDef() const;
    // Writes count items at start within the range (offset + start).
    bool WriteVertices(int32_t start, int32_t count, const void* data);
    bool WriteIndices(int32_t start, int32_t count, const uint16_t* data);
    void MarkDirty() { m_Dirty = 1; }
    void ClearDirty() { m_Dirty = 0; }
    bool IsDirty() const { return m_Dirty != 0; }

    int32_t GetOffset() const { return m_Offset; }
    int16_t GetId() const { return m_Id; }
    int16_t GetCheckWord() const { return m_CheckWord; }
    int32_t GetCount() const { return m_Count; }

    // The pools fill and reset these.
    int32_t m_Offset = -1;
    int16_t m_Id = -1;
    int16_t m_CheckWord = -1;
    int32_t m_Count = -1;
    uint8_t m_Dirty = 1;
};

// Process-wide commit mode: 1 forces vertex-buffer commits, 2 forbids them,
// 4 forces index-buffer commits, 8 forbids them. Nothing reads them here.
void SetCommitFlags(uint32_t bits);
void ClearCommitFlags(uint32_t bits);
uint32_t GetCommitFlags();

}  // namespace zk
