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

    bool IsManaged() override { return m_managed != 0; }
    int GetType() override { return kResTexture; }
    int GetFormat() override { return m_format; }
    uint16_t GetWidth() override { return m_width; }
    uint16_t GetHeight() override { return m_height; }
    int32_t GetMemorySize() override { return m_memorySize; }
    bool IsCounted() override { return m_counted != 0; }
    const std::string& GetName() override { return m_name; }
    bool IsArgb() override { return m_argb != 0; }
    bool IsSpecialTexture() override { return false; }
    void AppendInfo(std::string& text) override;
    bool IsReusable() override { return m_reusable != 0; }
    int32_t GetExtra() override { return m_extra; }

    uint16_t GetMipLevels() const { return m_mipLevels; }
    bool IsRenderTargetTexture() const { return m_renderTarget != 0; }
    void SetName(const std::string& name) { m_name = name; }
    void SetReusable(bool reusable) { m_reusable = reusable ? 1 : 0; }

protected:
    // What a back end's ReleaseDeviceData does to the common fields, so that
    // a texture without device data is destroyed rather than stacked.
    void ResetCommonFields();

    int32_t m_format = 0;
    uint8_t m_managed = 1;
    uint8_t m_counted = 0;
    uint8_t m_reusable = 0;
    uint8_t m_renderTarget = 0;
    uint8_t m_argb = 1;
    uint8_t m_flag = 1;  // stored, never interpreted
    uint16_t m_width = 0;
    uint16_t m_height = 0;
    uint16_t m_mipLevels = 0;
    int32_t m_extra = 0;
    int32_t m_memorySize = 0;
    int32_t m_reserved[2] = {};
    std::string m_name;

private:
    friend class cRendererCommon;
    // Links of the texture stack; each stacked texture is its own node.
    cTexture* m_stackNewer = nullptr;
    cTexture* m_stackOlder = nullptr;
    bool m_onStack = false;
};

class cVertexDef : public IVertexDef {
public:
    // Lays the components of the type out by the engine's rule.
    explicit cVertexDef(int vertexType);

    void ReleaseDeviceData() override {}
    bool IsManaged() override { return true; }
    int GetType() override { return kResVertexDef; }
    int32_t GetStride() override { return m_stride; }
    int32_t GetVertexType() override { return m_vertexType; }
    int32_t GetOffset(int component) override;
    void AppendInfo(std::string& text) override;

protected:
    int32_t m_vertexType = 0;
    int32_t m_stride = 0;
    int32_t m_positionOffset = 0;
    int32_t m_normalOffset = 0;
    int32_t m_diffuseOffset = 0;
    int32_t m_specularOffset = 0;
    int32_t m_coordsOffset = 0;
    int32_t m_group1Offset = 0;
    int32_t m_group2Offset = 0;
};

class cVertexBuffer : public IVertexBuffer {
public:
    cVertexBuffer();
    ~cVertexBuffer() override;

    bool IsManaged() override { return true; }
    int GetType() override { return kResVertexBuffer; }
    bool NotifyWrite(int32_t, int32_t, const void*, int) override { return false; }
    int32_t GetVertexCount() override { return m_vertexCount; }
    int32_t GetStride() override;
    int32_t GetOffset(int component) override;
    void AppendInfo(std::string& text) override;
    int32_t GetTag() override { return m_tag; }

protected:
    int32_t m_tag = 0;
    int32_t m_vertexCount = 0;
};

class cIndexBuffer : public IIndexBuffer {
public:
    cIndexBuffer();
    ~cIndexBuffer() override;

    bool IsManaged() override { return true; }
    int GetType() override { return kResIndexBuffer; }
    int32_t GetIndexCount() override { return m_indexCount; }
    int32_t GetIndexWidth() override { return m_indexWidth; }
    bool NotifyWrite(int32_t, int32_t, const void*, int) override { return false; }
    void AppendInfo(std::string& text) override;
    int32_t GetTag() override { return m_tag; }

protected:
    // True when a range of indices of the given width fits this buffer.
    bool AcceptsRange(int32_t width, int32_t start, int32_t count) const;

    int32_t m_tag = 0;
    int32_t m_indexWidth = 2;
    int32_t m_indexCount = 0;
};

class cRenderTarget : public IRenderTarget {
public:
    cRenderTarget();
    ~cRenderTarget() override;

    uint16_t GetWidth() override { return m_width; }
    uint16_t GetHeight() override { return m_height; }

protected:
    uint16_t m_width = 0;
    uint16_t m_height = 0;
};

}  // namespace zk
