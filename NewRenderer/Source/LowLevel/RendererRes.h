#pragma once
// Interfaces of everything the low-level renderer creates for the device:
// textures, vertex and index buffers, vertex definitions and render targets.
// Back ends derive their classes from the common bases in ResourceCommon.h.

#include "NewRenderer/Source/LowLevel/RendererTypes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class IRendererRes {
public:
    virtual ~IRendererRes() = default;
    // Frees the device object; the resource object stays and can be made
    // again.
    virtual void ReleaseDeviceData() = 0;
    // True when the device keeps the resource across a device reset.
    virtual bool IsManaged() = 0;
    // kResIndexBuffer ... kResVertexDef.
    virtual int GetType() = 0;
};

class ITexture : public IRendererRes {
public:
    virtual int GetFormat() = 0;
    virtual uint16_t GetWidth() = 0;
    // Texel memory and the bytes per row, or null when the texture cannot be
    // locked (only a managed format-0 texture of a device back end can).
    virtual void* Lock(uint16_t& pitch) = 0;
    virtual bool Unlock() = 0;
    virtual uint16_t GetHeight() = 0;
    // The raw size of all levels in bytes.
    virtual int32_t GetMemorySize() = 0;
    // Set while the texture is counted in the renderer's statistics.
    virtual bool IsCounted() = 0;
    virtual const std::string& GetName() = 0;
    // Format 0 texels are bytes B, G, R, A when true, R, G, B, A when false.
    virtual bool IsArgb() = 0;
    virtual bool IsSpecialTexture() = 0;
    virtual void AppendInfo(std::string& text) = 0;
    // Set for textures loaded from files: they wait on the texture stack when
    // released.
    virtual bool IsReusable() = 0;
    virtual int32_t GetExtra() = 0;
};

class IVertexDef : public IRendererRes {
public:
    virtual int32_t GetStride() = 0;
    virtual int32_t GetVertexType() = 0;
    // The byte offset of a component bit (1 position, 2 normal, 4 diffuse,
    // 8 specular, 16 coordinates, group bits); 0 for anything else.
    virtual int32_t GetOffset(int component) = 0;
    virtual void AppendInfo(std::string& text) = 0;
    // Makes the definition current on the device.
    virtual bool MakeCurrent() = 0;
};

class IVertexBuffer : public IRendererRes {
public:
    // Pointer to vertex start, or null when the range does not fit.
    virtual void* Lock(int32_t start, int32_t count) = 0;
    // Copies count x stride bytes to vertex start.
    virtual bool Write(int32_t start, int32_t count, const void* data) = 0;
    // Range announcement hook; every implementation here ignores it.
    virtual bool NotifyWrite(int32_t start, int32_t count, const void* owner, int flag) = 0;
    virtual void Unlock() = 0;
    virtual int32_t GetVertexCount() = 0;
    virtual int32_t GetStride() = 0;
    virtual int32_t GetOffset(int component) = 0;
    virtual void AppendInfo(std::string& text) = 0;
    virtual std::shared_ptr<IVertexDef> GetVertexDef() = 0;
    virtual int32_t GetTag() = 0;
};

class IIndexBuffer : public IRendererRes {
public:
    virtual int32_t GetIndexCount() = 0;
    // 2 for 16-bit, 4 for 32-bit indices.
    virtual int32_t GetIndexWidth() = 0;
    // The 16-bit operations refuse a 32-bit buffer and the 32-bit ones a
    // 16-bit buffer; all refuse start + count above the index count.
    virtual uint16_t* Lock16(int32_t start, int32_t count) = 0;
    virtual uint32_t* Lock32(int32_t start, int32_t count) = 0;
    virtual bool Write16(int32_t start, int32_t count, const uint16_t* data) = 0;
    virtual bool Write32(int32_t start, int32_t count, const uint32_t* data) = 0;
    virtual bool NotifyWrite(int32_t start, int32_t count, const void* owner, int flag) = 0;
    virtual void Unlock() = 0;
    virtual void AppendInfo(std::string& text) = 0;
    virtual int32_t GetTag() = 0;
};

class IRenderTarget : public IRendererRes {
public:
    // The texture a render texture draws into (or its memory backup); empty
    // for the window.
    virtual std::shared_ptr<ITexture> GetTexture() = 0;
    virtual uint16_t GetWidth() = 0;
    virtual uint16_t GetHeight() = 0;
    // A zero size fails; the same size succeeds at once.
    virtual bool Resize(int32_t width, int32_t height) = 0;
    // size must be at least width x height x 4; 32-bit pixels, alpha kept
    // only with the renderer's read-alpha flag.
    virtual bool ReadPixels(void* buffer, int32_t size) = 0;
    // A render texture keeps a memory copy that survives device loss.
    virtual bool EnableBackup(bool enable) = 0;
};

}  // namespace zk
