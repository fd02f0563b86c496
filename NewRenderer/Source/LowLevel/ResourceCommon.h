#pragma once
// The device-independent halves of the renderer's resources. Each back end
// derives its classes from these and adds the device object. Every class
// counts itself in the current renderer's live object counters while it
// exists.

#include "NewRenderer/Source/LowLevel/RendererRes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class cRendererCommon;

class cTexture : public ITexture {
public:
    cTexture();
    ~cTexture() override;

    bool IsManaged() override { return m_Managed != 0; }
    int GetType() override { return kResTexture; }
    int GetFormat() override { return m_Format; }
    uint16_t GetWidth() override { return m_Width; }
    uint16_t GetHeight() override { return m_Height; }
    int32_t GetMemorySize() override { return m_MemorySize; }
    bool IsCounted() override { return m_Counted != 0; }
    const std::string& GetName() override { return m_Name; }
    bool IsArgb() override { return m_Argb != 0; }
    bool IsSpecialTexture() override { return false; }
    void AppendInfo(std::string& text) override;
    bool IsReusable() override { return m_Reusable != 0; }
    int32_t GetExtra() override { return m_Extra; }

    uint16_t GetMipLevels() const { return m_MipLevels; }
    bool IsRenderTargetTexture() const { return m_RenderTarget != 0; }
    void SetName(const std::string& name) { m_Name = name; }
    void SetReusable(bool reusable) { m_Reusable = reusable ? 1 : 0; }

protected:
    // What a back end's ReleaseDeviceData does to the common fields, so that
    // a texture without device data is destroyed rather than stacked.
    void ResetCommonFields();

    int32_t m_Format = 0;
    uint8_t m_Managed = 1;
    uint8_t m_Counted = 0;
    uint8_t m_Reusable = 0;
    uint8_t m_RenderTarget = 0;
    uint8_t m_Argb = 1;
    uint8_t m_Flag = 1;  // stored, never interpreted
    uint16_t m_Width = 0;
    uint16_t m_Height = 0;
    uint16_t m_MipLevels = 0;
    int32_t m_Extra = 0;
    int32_t m_MemorySize = 0;
    int32_t m_Reserved[2] = {};
    std::string m_Name;

private:
    friend class cRendererCommon;
    // Links of the texture stack; each stacked texture is its own node.
    cTexture* m_StackNewer = nullptr;
    cTexture* m_StackOlder = nullptr;
    bool m_OnStack = false;
};

class cVertexDef : public IVertexDef {
public:
    // Lays the components of the type out by the engine's rule.
    explicit cVertexDef(int vertexType);

    void ReleaseDeviceData() override {}
    bool IsManaged() override { return true; }
    int GetType() override { return kResVertexDef; }
    int32_t GetStride() override { return m_Stride; }
    int32_t GetVertexType() override { return m_VertexType; }
    int32_t GetOffset(int component) override;
    void AppendInfo(std::string& text) override;

protected:
    int32_t m_VertexType = 0;
    int32_t m_Stride = 0;
    int32_t m_PositionOffset = 0;
    int32_t m_NormalOffset = 0;
    int32_t m_DiffuseOffset = 0;
    int32_t m_SpecularOffset = 0;
    int32_t m_CoordsOffset = 0;
    int32_t m_Group1Offset = 0;
    int32_t m_Group2Offset = 0;
};

class cVertexBuffer : public IVertexBuffer {
public:
    cVertexBuffer();
    ~cVertexBuffer() override;

    bool IsManaged() override { return true; }
    int GetType() override { return kResVertexBuffer; }
    bool NotifyWrite(int32_t, int32_t, const void*, int) override { return false; }
    int32_t GetVertexCount() override { return m_VertexCount; }
    int32_t GetStride() override;
    int32_t GetOffset(int component) override;
    void AppendInfo(std::string& text) override;
    int32_t GetTag() override { return m_Tag; }

protected:
    int32_t m_Tag = 0;
    int32_t m_VertexCount = 0;
};

class cIndexBuffer : public IIndexBuffer {
public:
    cIndexBuffer();
    ~cIndexBuffer() override;

    bool IsManaged() override { return true; }
    int GetType() override { return kResIndexBuffer; }
    int32_t GetIndexCount() override { return m_IndexCount; }
    int32_t GetIndexWidth() override { return m_IndexWidth; }
    bool NotifyWrite(int32_t, int32_t, const void*, int) override { return false; }
    void AppendInfo(std::string& text) override;
    int32_t GetTag() override { return m_Tag; }

protected:
    // True when a range of indices of the given width fits this buffer.
    bool AcceptsRange(int32_t width, int32_t start, int32_t count) const;

    int32_t m_Tag = 0;
    int32_t m_IndexWidth = 2;
    int32_t m_IndexCount = 0;
};

class cRenderTarget : public IRenderTarget {
public:
    cRenderTarget();
    ~cRenderTarget() override;

    uint16_t GetWidth() override { return m_Width; }
    uint16_t GetHeight() override { return m_Height; }

protected:
    uint16_t m_Width = 0;
    uint16_t m_Height = 0;
};

}  // namespace zk
