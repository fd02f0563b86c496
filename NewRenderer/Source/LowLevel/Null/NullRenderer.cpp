// The null back end: capabilities, frames that draw nothing and resource
// creation over plain memory.

#include "NewRenderer/Source/LowLevel/Null/NullRenderer.h"

#include "NewRenderer/Source/LowLevel/FileSystem/GfxFileSystem.h"
#include "NewRenderer/Source/LowLevel/Null/NullResources.h"
#include "NewRenderer/Source/LowLevel/TextureFormat.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

cNullRenderer::~cNullRenderer() { Finalize(); }

bool cNullRenderer::IsNullCurrent() {
    cRendererCommon* current = GetCurrent();
    return current && current->GetBackEndType() == kBackEndNull;
}

bool cNullRenderer::Init(const OsData&, int32_t width, int32_t height) {
    if (GetCurrent()) {
        RendererLog(3, __FILE__, __LINE__, "cNullRenderer::Init", "%s",
                    GetCurrent() == this ? "Renderer is already initialized" : "Another renderer is initialized");
        return false;
    }
    m_Caps.maxTextureSize = 16384;
    m_Caps.npotSupported = 1;
    m_Caps.stages = kMaxTextureStages;
    m_Caps.hardwareTnL = 1;
    m_Caps.colorCursor = 1;
    m_Caps.lowResCursor = 1;
    m_Caps.vsyncSupported = 1;
    // Resources made from here on check that the null renderer is current.
    BecomeCurrent();

    matrix4 projection;
    if (MakePerspective(projection, 45.0f, height > 0 ? float(width) / float(height) : 1.0f, 0.001f, 1000.0f))
        SetProjTransform(projection);
    SetDefaultView();
    SetWorldTransform(matrix4{});
    Resize(width, height);
    RendererLog(1, __FILE__, __LINE__, "cNullRenderer::Init", "Null renderer initialized");
    return true;
}

bool cNullRenderer::Finalize() {
    m_Caps.sceneOpen = 0;
    return cRendererCommon::Finalize();
}

void cNullRenderer::Resize(int32_t width, int32_t height) {
    if (m_DefaultTarget) return;
    m_DefaultTarget = OwnResource<IRenderTarget>(new cNullRenderWindow(width, height));
    m_CurrentTarget = m_DefaultTarget;
}

bool cNullRenderer::GetDisplayModes(std::vector<SAdapterDisplayMode>&) { return true; }
bool cNullRenderer::SetHalfPixelOffset(bool) { return true; }
bool cNullRenderer::SetVSync(bool) { return true; }

bool cNullRenderer::SetFullScreen(bool on, int32_t width, int32_t height) {
    const bool previous = m_FullScreen;
    if (m_DefaultTarget) m_DefaultTarget->Resize(width, height);
    m_FullScreen = on;
    m_Caps.fullScreen = on ? 1 : 0;
    return previous;
}

bool cNullRenderer::SetFullScreen(bool on) {
    const bool previous = m_FullScreen;
    m_FullScreen = on;
    m_Caps.fullScreen = on ? 1 : 0;
    return previous;
}

void cNullRenderer::Clear(bool, bool) {}

bool cNullRenderer::BeginScene() {
    Lock();
    m_Caps.sceneOpen = 1;
    return true;
}

bool cNullRenderer::EndScene() {
    // A frame that was opened ends here, as on a device.
    if (m_Caps.sceneOpen) {
        m_Caps.sceneOpen = 0;
        CloseFrameStatistics();
    }
    Unlock();
    return true;
}

void cNullRenderer::RenderIndexed(int, int32_t, int32_t, int32_t, int32_t) {}
void cNullRenderer::RenderIndexed(int, int32_t, int32_t) {}
void cNullRenderer::Render(int, int32_t, int32_t) {}
void cNullRenderer::Render(int) {}

std::shared_ptr<IVertexDef> cNullRenderer::GetVertexDef(int vertexType) {
    std::shared_ptr<IVertexDef>& definition = m_VertexDefs[vertexType];
    if (!definition) definition = OwnResource<IVertexDef>(new cNullVertexDef(vertexType));
    return definition;
}

std::shared_ptr<IVertexBuffer> cNullRenderer::CreateVertexBuffer(int vertexType, int32_t count) {
    return CreateVertexBuffer(GetVertexDef(vertexType), count);
}

std::shared_ptr<IVertexBuffer> cNullRenderer::CreateVertexBuffer(const std::shared_ptr<IVertexDef>& definition,
                                                                 int32_t count) {
    auto* buffer = new cNullVertexBuffer;
    if (!buffer->Create(definition, count)) {
        delete buffer;
        return nullptr;
    }
    std::shared_ptr<IVertexBuffer> owned = OwnResource<IVertexBuffer>(buffer);
    RegisterResource(owned);
    return owned;
}

std::shared_ptr<IIndexBuffer> cNullRenderer::CreateIndexBuffer(int32_t count, bool is32) {
    auto* buffer = new cNullIndexBuffer;
    if (!buffer->Create(count, is32)) {
        delete buffer;
        return nullptr;
    }
    std::shared_ptr<IIndexBuffer> owned = OwnResource<IIndexBuffer>(buffer);
    RegisterResource(owned);
    return owned;
}

std::shared_ptr<IRenderTarget> cNullRenderer::CreateRenderWindow(const OsData&) {
    auto* window = new cNullRenderWindow(0, 0);
    if (!window->Create()) {
        delete window;
        return nullptr;
    }
    std::shared_ptr<IRenderTarget> owned = OwnResource<IRenderTarget>(window);
    RegisterResource(owned);
    return owned;
}

std::shared_ptr<IRenderTarget> cNullRenderer::CreateRenderTexture(int32_t width, int32_t height,
                                                                  const std::string& name) {
    if (!name.empty() && FindTexture(name)) return nullptr;
    auto* texture = new cNullTexture;
    std::shared_ptr<cNullTexture> ownedTexture(texture, [](cNullTexture* object) { ReleaseTexture(object); });
    auto* target = new cNullRenderTexture;
    if (!target->Create(width, height, ownedTexture)) {
        delete target;
        return nullptr;
    }
    texture->SetName(name.empty() ? NextDynamicTextureName() : name);
    std::shared_ptr<IRenderTarget> owned = OwnResource<IRenderTarget>(target);
    RegisterResource(owned);
    RegisterResource(ownedTexture);
    RegisterTextureName(ownedTexture);
    return owned;
}

std::shared_ptr<ITexture> cNullRenderer::LoadTexture(const std::string& name) {
    if (!IsNullCurrent()) return nullptr;
    if (std::shared_ptr<ITexture> known = FindTexture(name)) return known;
    // A stacked texture comes back without its file being opened again.
    if (std::shared_ptr<ITexture> revived = TakeFromTextureStack(name)) {
        RegisterResource(revived);
        RegisterTextureName(revived);
        return revived;
    }
    std::shared_ptr<CGfxFileSystem> files = CGfxFileSystem::GetInstance();
    std::shared_ptr<CGfxStream> stream = files ? files->Open(name, false) : nullptr;
    if (!stream) {
        LogError(__FILE__, __LINE__, "cNullRenderer::LoadTexture", 0, "Can't open file '%s'", name.c_str());
        return nullptr;
    }
    return LoadTextureFromStream(stream, name);
}

std::shared_ptr<ITexture> cNullRenderer::LoadTextureFromStream(const std::shared_ptr<CGfxStream>& stream,
                                                               const std::string& name) {
    if (!IsNullCurrent()) return nullptr;
    if (std::shared_ptr<ITexture> known = FindTexture(name)) return known;
    if (std::shared_ptr<ITexture> revived = TakeFromTextureStack(name)) {
        RegisterResource(revived);
        RegisterTextureName(revived);
        return revived;
    }
    // Header facts come from the stream given, else from the file by name.
    auto* texture = new cNullTexture;
    const bool loaded = stream && stream->IsOpen() ? texture->Load(*stream, name) : texture->Load(name);
    if (!loaded) {
        delete texture;
        RendererLog(3, __FILE__, __LINE__, "cNullRenderer::LoadTexture", "Can't load texture '%s'", name.c_str());
        return nullptr;
    }
    texture->SetName(name);
    texture->SetReusable(true);
    std::shared_ptr<ITexture> owned = OwnTexture(texture);
    Lock();
    RegisterTextureName(owned);
    RegisterResource(owned);
    Unlock();
    return owned;
}

std::shared_ptr<ITexture> cNullRenderer::CreateTexture(const STextureDesc& description) {
    // Packed video texels are refused while the renderer wants ARGB order.
    if (description.format == kTexFormatVideo && RequiresArgbOrder()) return nullptr;
    auto* texture = new cNullTexture;
    if (!texture->Create(description)) {
        delete texture;
        return nullptr;
    }
    texture->SetName(NextDynamicTextureName());
    std::shared_ptr<ITexture> owned = OwnTexture(texture);
    RegisterTextureName(owned);
    RegisterResource(owned);
    return owned;
}

}  // namespace zk
