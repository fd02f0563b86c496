// Null textures: they hold no texels, only the facts the shared texture file
// readers find in a file (size, format, memory use), so that statistics, the
// texture stack and layout work without a device.

#include "NewRenderer/Source/LowLevel/Null/NullResources.h"

#include "NewRenderer/Source/LowLevel/FileSystem/GfxFileSystem.h"
#include "NewRenderer/Source/LowLevel/Null/NullRenderer.h"
#include "NewRenderer/Source/LowLevel/TextureFiles/TextureFileReaders.h"
#include "NewRenderer/Source/LowLevel/TextureFormat.h"

#include <limits>

namespace zk {

namespace {

// The named file's bytes through the renderer's file access; false (logged by
// the file access) when it cannot be opened.
bool ReadNamedFile(const std::string& name, STextureFile& file) {
    std::shared_ptr<CGfxFileSystem> files = CGfxFileSystem::GetInstance();
    std::shared_ptr<CGfxStream> stream = files ? files->Open(name, false) : nullptr;
    return stream && stream->ReadAll(file.bytes);
}

}  // namespace

cNullTexture::~cNullTexture() { ReleaseDeviceData(); }

void cNullTexture::ReleaseDeviceData() {
    if (m_Counted)
        if (cRendererCommon* renderer = cRendererCommon::GetCurrent()) renderer->AccountTexture(this, true);
    ResetCommonFields();
    m_Container = false;
}

void* cNullTexture::Lock(uint16_t& pitch) {
    pitch = 0;
    return nullptr;
}

bool cNullTexture::Accept(const STextureFile& file) {
    // The sizes are 16-bit fields; larger files are refused rather than cut.
    if (file.width == 0 || file.height == 0 || file.width > 0xFFFF || file.height > 0xFFFF) return false;
    const int64_t memorySize = file.UploadSize();
    if (memorySize < 0 || memorySize > std::numeric_limits<int32_t>::max() || file.levels.size() > 0xFFFF) return false;
    m_Container = file.kind == ETextureFileKind::Container;
    m_Format = file.format;
    m_Width = uint16_t(file.width);
    m_Height = uint16_t(file.height);
    m_MipLevels = uint16_t(file.levels.size());
    m_MemorySize = int32_t(memorySize);
    return true;
}

bool cNullTexture::Load(const std::string& name) {
    std::shared_ptr<CGfxFileSystem> files = CGfxFileSystem::GetInstance();
    std::shared_ptr<CGfxStream> stream = files ? files->Open(name, false) : nullptr;
    if (!stream) return false;
    return Load(*stream, name);
}

bool cNullTexture::Load(CGfxStream& stream, const std::string& name) {
    if (!cNullRenderer::IsNullCurrent()) return false;
    ReleaseDeviceData();
    m_FileName = name;
    STextureFile file;
    if (!stream.ReadAll(file.bytes) || !ReadTextureFile(file, name) || !Accept(file)) {
        ReleaseDeviceData();
        return false;
    }
    m_Managed = 1;
    if (cRendererCommon* renderer = cRendererCommon::GetCurrent()) renderer->AccountTexture(this, false);
    return true;
}

template <typename Reader>
bool cNullTexture::TryLoadWith(const std::string& name, Reader reader) {
    m_FileName = name;
    STextureFile file;
    return ReadNamedFile(name, file) && reader(file) && Accept(file);
}

bool cNullTexture::TryLoadDXT(const std::string& name, bool) {
    return TryLoadWith(name, [&name](STextureFile& file) { return ReadDdsTexture(file, name); });
}

bool cNullTexture::TryLoadPVR(const std::string& name, bool) {
    return TryLoadWith(name, [&name](STextureFile& file) { return ReadPvrTexture(file, name); });
}

bool cNullTexture::TryLoadETC(const std::string& name, bool) {
    return TryLoadWith(name, [&name](STextureFile& file) { return ReadPkmTexture(file, name); });
}

bool cNullTexture::TryLoadZTEX(const std::string& name, bool allowMips) {
    return TryLoadWith(name,
                       [&name, allowMips](STextureFile& file) { return ReadContainerTexture(file, name, allowMips); });
}

bool cNullTexture::Create(const STextureDesc& description) {
    if (!cNullRenderer::IsNullCurrent() || !description.data || description.width < 1 || description.height < 1 ||
        description.width > 0xFFFF || description.height > 0xFFFF)
        return false;
    ReleaseDeviceData();
    m_Format = description.format;
    m_Width = uint16_t(description.width);
    m_Height = uint16_t(description.height);
    m_MipLevels = 1;
    m_MemorySize = TextureLevelSize(description.format, description.width, description.height);
    return true;
}

bool cNullTexture::CreateBlank(int32_t width, int32_t height) {
    if (!cNullRenderer::IsNullCurrent() || width < 1 || height < 1 || width > 0xFFFF || height > 0xFFFF) return false;
    ReleaseDeviceData();
    m_Width = uint16_t(width);
    m_Height = uint16_t(height);
    m_Managed = 0;
    m_RenderTarget = 1;
    m_Format = kTexFormatArgb;
    m_MipLevels = 1;
    m_MemorySize =
        int32_t(int64_t(width) * height * 4 > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                                                  : int64_t(width) * height * 4);
    return true;
}

}  // namespace zk
