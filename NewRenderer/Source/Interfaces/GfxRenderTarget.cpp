#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"

#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <set>
#include <vector>

namespace zk {
namespace {

std::set<CGfxRenderTarget*>& TargetRegistry() {
    static std::set<CGfxRenderTarget*> registry;
    return registry;
}

template <typename Call>
void ForEachLiveTarget(Call call) {
    std::vector<CGfxRenderTarget*> snapshot(TargetRegistry().begin(), TargetRegistry().end());
    for (CGfxRenderTarget* target : snapshot)
        if (TargetRegistry().count(target)) call(target);
}

const matrix4& Identity() {
    static const matrix4 identity;
    return identity;
}

}  // namespace

CGfxRenderTarget::CGfxRenderTarget() { TargetRegistry().insert(this); }
CGfxRenderTarget::~CGfxRenderTarget() { TargetRegistry().erase(this); }

bool CGfxRenderTarget::Attach(const std::shared_ptr<void>&) { return false; }
bool CGfxRenderTarget::Detach(const std::shared_ptr<void>&) { return false; }
bool CGfxRenderTarget::GetStatus() const { return false; }
unsigned CGfxRenderTarget::GetWidth() const { return 0; }
unsigned CGfxRenderTarget::GetHeight() const { return 0; }

bool CGfxRenderTarget::Register() {
    CGfxRenderer* renderer = CGfxRenderer::GetInstance();
    std::shared_ptr<CGfxRenderTarget> self = GetSelf();
    if (!renderer || !self) return false;
    renderer->QueueTarget(self);
    return true;
}

bool CGfxRenderTarget::SetFlag(bool flag) {
    m_Flag = flag;
    return true;
}

uint32_t CGfxRenderTarget::GetTag() const { return 0; }
bool CGfxRenderTarget::SetTag(uint32_t) { return false; }
const matrix4* CGfxRenderTarget::GetViewMatrix() const { return &Identity(); }
void CGfxRenderTarget::Release() {}
void CGfxRenderTarget::Recreate() {}

void CGfxRenderTarget::ReleaseAll() {
    ForEachLiveTarget([](CGfxRenderTarget* target) { target->Release(); });
}

void CGfxRenderTarget::RecreateAll() {
    ForEachLiveTarget([](CGfxRenderTarget* target) { target->Recreate(); });
}

size_t CGfxRenderTarget::GetLiveCount() { return TargetRegistry().size(); }

// Render window.

CGfxRenderWindow::CGfxRenderWindow() {
    if (IRenderer* renderer = CGfxRenderer::GetLowLevelRenderer()) m_Window = renderer->GetRenderWindow();
}

unsigned CGfxRenderWindow::GetWidth() const { return m_Window ? m_Window->GetWidth() : 0; }
unsigned CGfxRenderWindow::GetHeight() const { return m_Window ? m_Window->GetHeight() : 0; }

bool CGfxRenderWindow::SetTag(uint32_t tag) {
    m_Tag = tag;
    return true;
}

bool CGfxRenderWindow::SetWindowHandle(uintptr_t handle) {
    if (handle == m_Handle) return true;
    m_Handle = handle;
    m_Window.reset();
    IRenderer* renderer = CGfxRenderer::GetLowLevelRenderer();
    if (!renderer) return false;
    if (handle != 0) {
        OsWinData window(reinterpret_cast<void*>(handle));
        m_Window = renderer->CreateRenderWindow(window);
    } else {
        m_Window = renderer->GetRenderWindow();
    }
    return true;
}

bool CGfxRenderWindow::Resize(unsigned width, unsigned height) {
    if (!m_Window) return false;
    return m_Window->Resize(static_cast<int32_t>(width), static_cast<int32_t>(height));
}

void CGfxRenderWindow::Release() { m_Window.reset(); }

void CGfxRenderWindow::Recreate() {
    const uintptr_t handle = m_Handle;
    // A different stored value makes SetWindowHandle make the window again.
    m_Handle = handle == 0 ? 4 : 0;
    SetWindowHandle(handle);
}

// Render texture.

CGfxRenderTexture::CGfxRenderTexture(const std::string& name, unsigned width, unsigned height, bool preserveContents)
    : m_PreserveContents(preserveContents), m_Width(width), m_Height(height), m_Name(name) {}

CGfxRenderTexture::~CGfxRenderTexture() {
    if (m_Loaded)
        if (CGfxRenderer* renderer = CGfxRenderer::GetInstance()) renderer->OnRenderTextureUnloaded(m_Name);
}

bool CGfxRenderTexture::SetViewMatrix(const matrix4& view) {
    m_View = view;
    return true;
}

bool CGfxRenderTexture::LoadResources() {
    if (m_Loaded) return true;
    CGfxRenderer* facade = CGfxRenderer::GetInstance();
    IRenderer* renderer = CGfxRenderer::GetLowLevelRenderer();
    if (!facade || !renderer) return false;
    LogMessage(__FILE__, __LINE__, "zk::CGfxRenderTexture::LoadResources", 0,
               "Creating Render Texture (%dx%d), name: %s", static_cast<int>(m_Width), static_cast<int>(m_Height),
               m_Name.c_str());
    m_Texture = renderer->CreateRenderTexture(static_cast<int32_t>(m_Width), static_cast<int32_t>(m_Height), m_Name);
    if (!m_Texture) {
        LogError(__FILE__, __LINE__, "zk::CGfxRenderTexture::LoadResources", 0, "Failed to create Render Texture!");
        return false;
    }
    m_Texture->EnableBackup(m_PreserveContents);
    m_Loaded = true;
    if (std::shared_ptr<CGfxRenderTarget> self = GetSelf()) facade->OnRenderTextureLoaded(self);
    return true;
}

bool CGfxRenderTexture::UnloadResources() {
    if (CGfxRenderer* facade = CGfxRenderer::GetInstance()) facade->OnRenderTextureUnloaded(m_Name);
    m_Loaded = false;
    m_Texture.reset();
    return true;
}

void CGfxRenderTexture::Release() { m_Texture.reset(); }

}  // namespace zk
