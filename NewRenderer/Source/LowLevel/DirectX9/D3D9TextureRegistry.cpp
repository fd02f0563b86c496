// The renderer's texture operations: textures from descriptions, empty
// textures for render-texture backups, loading by name through the name map,
// the texture stack and the loaders, and the name map itself.

#include "NewRenderer/Source/LowLevel/DirectX9/D3D9BaseRenderer.h"

#include "NewRenderer/Source/LowLevel/DirectX9/D3D9Texture.h"
#include "NewRenderer/Source/LowLevel/FileSystem/GfxFileSystem.h"
#include "NewRenderer/Source/LowLevel/TextureFormat.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

std::shared_ptr<ITexture> cD3D9BaseRenderer::CreateTexture(const STextureDesc& description) {
    // Packed video texels are refused while the renderer wants ARGB order.
    if (description.format == kTexFormatVideo && RequiresArgbOrder()) return nullptr;
    auto* texture = new cD3D9Texture;
    if (!texture->Create(description)) {
        delete texture;
        return nullptr;
    }
    texture->SetName(NextDynamicTextureName());
    std::shared_ptr<ITexture> owned = OwnTexture(texture);
    Lock();
    Unlock();
    RegisterTextureName(owned);
    RegisterResource(owned);
    return owned;
}

std::shared_ptr<ITexture> cD3D9BaseRenderer::CreateTexture(int32_t width, int32_t height, const std::string& name) {
    STextureDesc description;
    description.format = kTexFormatArgb;
    description.width = width;
    description.height = height;
    auto* texture = new cD3D9Texture;
    if (!texture->Create(description)) {
        delete texture;
        return nullptr;
    }
    texture->SetName(name.empty() ? NextDynamicTextureName() : name);
    std::shared_ptr<ITexture> owned = OwnTexture(texture);
    Lock();
    Unlock();
    RegisterTextureName(owned);
    RegisterResource(owned);
    return owned;
}

std::shared_ptr<ITexture> cD3D9BaseRenderer::LoadTexture(const std::string& name) {
    if (std::shared_ptr<ITexture> known = FindTexture(name)) return known;
    // A texture waiting on the stack comes back without its file being read.
    if (m_Device)
        if (std::shared_ptr<ITexture> revived = TakeFromTextureStack(name)) return Adopt(revived);
    std::shared_ptr<CGfxFileSystem> files = CGfxFileSystem::GetInstance();
    std::shared_ptr<CGfxStream> stream = files ? files->Open(name, true) : nullptr;
    if (!stream) {
        LogError(__FILE__, __LINE__, "cD3D9BaseRenderer::LoadTexture", 0, "Can't open file '%s'", name.c_str());
        return nullptr;
    }
    return LoadTextureFromStream(stream, name);
}

std::shared_ptr<ITexture> cD3D9BaseRenderer::LoadTextureFromStream(const std::shared_ptr<CGfxStream>& stream,
                                                                   const std::string& name) {
    if (!m_Device) return nullptr;
    if (std::shared_ptr<ITexture> known = FindTexture(name)) return known;
    std::shared_ptr<ITexture> texture = TakeFromTextureStack(name);
    if (!texture) {
        if (!stream || !stream->IsOpen()) return nullptr;
        auto* loaded = new cD3D9Texture;
        loaded->SetName(name);
        if (!loaded->Load(*stream, name)) {
            delete loaded;
            return nullptr;
        }
        texture = OwnTexture(loaded);
    }
    return Adopt(texture);
}

std::shared_ptr<ITexture> cD3D9BaseRenderer::Adopt(const std::shared_ptr<ITexture>& texture) {
    if (auto* common = dynamic_cast<cTexture*>(texture.get())) common->SetReusable(true);
    Lock();
    Unlock();
    RegisterTextureName(texture);
    RegisterResource(texture);
    return texture;
}

void cD3D9BaseRenderer::MapTextureName(const std::string& name, const std::shared_ptr<ITexture>& texture) {
    Lock();
    m_TextureNames[name] = texture;
    Unlock();
}

}  // namespace zk
