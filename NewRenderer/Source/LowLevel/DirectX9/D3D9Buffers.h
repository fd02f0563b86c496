#pragma once
// Geometry resources of the device back end: vertex definitions (a vertex
// layout as a device vertex format code), vertex buffers tied to one
// definition, and index buffers of 16- or 32-bit indices. All live in the
// managed pool and survive device resets.

#include "NewRenderer/Source/LowLevel/ResourceCommon.h"

#include <cstdint>
#include <memory>

namespace plat::gfx9 {
class IndexBuffer;
class VertexBuffer;
}  // namespace plat::gfx9

namespace zk {

class cD3D9VertexDef : public cVertexDef {
public:
    explicit cD3D9VertexDef(int vertexType);

    // Makes the definition's vertex format current on the device.
    bool Apply(bool force = false);
    bool MakeCurrent() override { return Apply(); }
    uint32_t GetFVF() const { return m_Fvf; }

    // The device vertex format code of engine vertex type bits.
    static uint32_t FvfOf(int vertexType);

private:
    uint32_t m_Fvf = 0;
};

class cD3D9VertexBuffer : public cVertexBuffer {
public:
    cD3D9VertexBuffer() = default;
    ~cD3D9VertexBuffer() override;

    void ReleaseDeviceData() override;
    void* Lock(int32_t start, int32_t count) override;
    bool Write(int32_t start, int32_t count, const void* data) override;
    void Unlock() override;
    std::shared_ptr<IVertexDef> GetVertexDef() override { return m_Definition; }
    bool Create(const std::shared_ptr<IVertexDef>& definition, int32_t count);

    plat::gfx9::VertexBuffer* GetD3DBuffer() const { return m_Buffer; }

private:
    bool AcceptsRange(int32_t start, int32_t count) const;

    plat::gfx9::VertexBuffer* m_Buffer = nullptr;
    std::shared_ptr<IVertexDef> m_Definition;
};

class cD3D9IndexBuffer : public cIndexBuffer {
public:
    cD3D9IndexBuffer() = default;
    ~cD3D9IndexBuffer() override;

    void ReleaseDeviceData() override;
    uint16_t* Lock16(int32_t start, int32_t count) override;
    uint32_t* Lock32(int32_t start, int32_t count) override;
    bool Write16(int32_t start, int32_t count, const uint16_t* data) override;
    bool Write32(int32_t start, int32_t count, const uint32_t* data) override;
    void Unlock() override;
    bool Create(int32_t count, bool is32);

    plat::gfx9::IndexBuffer* GetD3DBuffer() const { return m_Buffer; }

private:
    void* LockRange(int32_t width, int32_t start, int32_t count);
    bool WriteRange(int32_t width, int32_t start, int32_t count, const void* data);

    plat::gfx9::IndexBuffer* m_Buffer = nullptr;
};

}  // namespace zk
