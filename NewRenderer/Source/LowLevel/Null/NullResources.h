#pragma once
// Resources of the null back end: buffers in plain memory, textures that
// only know their header facts, and render targets that only know their
// size.

#include "NewRenderer/Source/LowLevel/ResourceCommon.h"
#include "NewRenderer/Source/LowLevel/TextureFiles/TextureFile.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CGfxStream;

class cNullVertexDef : public cVertexDef {
public:
    explicit cNullVertexDef(int vertexType) : cVertexDef(vertexType) {}
    bool MakeCurrent() override { return true; }
};

class cNullVertexBuffer : public cVertexBuffer {
public:
    ~cNullVertexBuffer() override;
    // Fails unless the null renderer is current, a definition is given and
    // no count is set yet.
    bool Create(const std::shared_ptr<IVertexDef>& definition, int32_t count);

    void ReleaseDeviceData() override;
    void* Lock(int32_t start, int32_t count) override;
    bool Write(int32_t start, int32_t count, const void* data) override;
    void Unlock() override {}
    std::shared_ptr<IVertexDef> GetVertexDef() override { return m_Definition; }
    int32_t GetByteSize() const { return m_ByteSize; }

private:
    bool Fits(int32_t start, int32_t count) const;

    int32_t m_ByteSize = 0;
    std::shared_ptr<IVertexDef> m_Definition;
    std::vector<uint8_t> m_Block;
};

class cNullIndexBuffer : public cIndexBuffer {
public:
    ~cNullIndexBuffer() override;
    // Fails when a block or a count exists or the null renderer is not
    // current.
    bool Create(int32_t count, bool is32);

    void ReleaseDeviceData() override;
    uint16_t* Lock16(int32_t start, int32_t count) override;
    uint32_t* Lock32(int32_t start, int32_t count) override;
    bool Write16(int32_t start, int32_t count, const uint16_t* data) override;
    bool Write32(int32_t start, int32_t count, const uint32_t* data) override;
    void Unlock() override {}

private:
    std::vector<uint8_t> m_Block;
};

class cNullTexture : public cTexture {
public:
    ~cNullTexture() override;

    // Removes the texture from the statistics when it is counted and forgets
    // its header facts (the managed flag stays).
    void ReleaseDeviceData() override;
    void* Lock(uint16_t& pitch) override;
    bool Unlock() override { return false; }

    // Takes the facts of the file (the shared texture file readers: engine
    // container, PVR, PKM, DDS, then any picture the image decoder knows).
    // Counts the texture on success.
    bool Load(const std::string& name);
    // The same from a stream already open (read from its start); the name
    // is for messages.
    bool Load(CGfxStream& stream, const std::string& name);
    // Needs data and a size of at least 1 x 1.
    bool Create(const STextureDesc& description);
    // An uncounted, unmanaged format-0 texture of that size.
    bool CreateBlank(int32_t width, int32_t height);
    bool CreateRenderTarget() { return false; }
    // One reader only; the texture is not counted.
    bool TryLoadDXT(const std::string& name, bool allowMips);
    bool TryLoadPVR(const std::string& name, bool allowMips);
    bool TryLoadETC(const std::string& name, bool allowMips);
    bool TryLoadZTEX(const std::string& name, bool allowMips);

    // Set for textures read from the engine container.
    bool IsContainer() const { return m_Container; }

private:
    // Reads the named file and takes the facts one reader finds in it.
    template <typename Reader>
    bool TryLoadWith(const std::string& name, Reader reader);
    // Takes over a file's facts, checked for size.
    bool Accept(const STextureFile& file);

    std::string m_FileName;  // for messages
    bool m_Container = false;
};

class cNullRenderTarget : public cRenderTarget {
public:
    bool IsManaged() override { return false; }
    bool ReadPixels(void*, int32_t) override { return false; }
    bool EnableBackup(bool) override { return true; }
};

class cNullRenderWindow : public cNullRenderTarget {
public:
    cNullRenderWindow(int32_t width, int32_t height);
    int GetType() override { return kResRenderWindow; }
    void ReleaseDeviceData() override {}
    std::shared_ptr<ITexture> GetTexture() override { return nullptr; }
    bool Create();
    bool Resize(int32_t width, int32_t height) override;
};

class cNullRenderTexture : public cNullRenderTarget {
public:
    int GetType() override { return kResRenderTexture; }
    void ReleaseDeviceData() override;
    std::shared_ptr<ITexture> GetTexture() override { return m_Texture; }
    bool Create(int32_t width, int32_t height, const std::shared_ptr<cNullTexture>& texture);
    bool Recreate();
    bool Resize(int32_t width, int32_t height) override;

private:
    std::shared_ptr<cNullTexture> m_Texture;
};

}  // namespace zk
