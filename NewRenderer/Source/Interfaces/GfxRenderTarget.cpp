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
    m_flag = flag;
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
    if (IRenderer* renderer = CGfxRenderer::GetLowLevelRenderer()) m_window = renderer->GetRenderWindow();
}

unsigned CGfxRenderWindow::GetWidth() const { return m_window ? m_window->GetWidth() : 0; }
unsigned CGfxRenderWindow::GetHeight() const { return m_window ? m_window->GetHeight() : 0; }

bool CGfxRenderWindow::SetTag(uint32_t tag) {
    m_tag = tag;
    return true;
}

bool CGfxRenderWindow::SetWindowHandle(uintptr_t handle) {
    if (handle == m_handle) return true;
    m_handle = handle;
    m_window.reset();
    IRenderer* renderer = CGfxRenderer::GetLowLevelRenderer();
    if (!renderer) return false;
    if (handle != 0) {
        OsWinData window(reinterpret_cast<void*>(handle));
        m_window = renderer->CreateRenderWindow(window);
    } else {
        m_window = renderer->GetRenderWindow();
    }
    return true;
}

bool CGfxRenderWindow::Resize(unsigned width, unsigned height) {
    if (!m_window) return false;
    return m_window->Resize(static_cast<int32_t>(width), static_cast<int32_t>(height));
}

void CGfxRenderWindow::Release() { m_window.reset(); }

void CGfxRenderWindow::Recreate() {
    const uintptr_t handle = m_handle;
    // A different stored value makes SetWindowHandle make the window again.
    m_handle = handle == 0 ? 4 : 0;
    SetWindowHandle(handle);
}

// Render texture.

CGfxRenderTexture::CGfxRenderTexture(const std::string& name, unsigned width, unsigned height, bool preserveContents)
    : m_preserveContents(preserveContents), m_width(width), m_height(height), m_name(name) {}

CGfxRenderTexture::~CGfxRenderTexture() {
    if (m_loaded)
        if (CGfxRenderer* renderer = CGfxRenderer::GetInstance()) renderer->OnRenderTextureUnloaded(m_name);
}

bool CGfxRenderTexture::SetViewMatrix(const matrix4& view) {
    m_view = view;
    return true;
}

bool CGfxRenderTexture::LoadResources() {
    if (m_loaded) return true;
    CGfxRenderer* facade = CGfxRenderer::GetInstance();
    IRenderer* renderer = CGfxRenderer::GetLowLevelRenderer();
    if (!facade || !renderer) return false;
    LogMessage(__FILE__, __LINE__, "zk::CGfxRenderTexture::LoadResources", 0,
               "Creating Render Texture (%dx%d), name: %s", static_cast<int>(m_width), static_cast<int>(m_height),
               m_name.c_str());
    m_texture = renderer->CreateRenderTexture(static_cast<int32_t>(m_width), static_cast<int32_t>(m_height), m_name);
    if (!m_texture) {
        LogError(__FILE__, __LINE__, "zk::CGfxRenderTexture::LoadResources", 0, "Failed to create Render Texture!");
        return false;
    }
    m_texture->EnableBackup(m_preserveContents);
    m_loaded = true;
    if (std::shared_ptr<CGfxRenderTarget> self = GetSelf()) facade->OnRenderTextureLoaded(self);
    return true;
}

bool CGfxRenderTexture::UnloadResources() {
    if (CGfxRenderer* facade = CGfxRenderer::GetInstance()) facade->OnRenderTextureUnloaded(m_name);
    m_loaded = false;
    m_texture.reset();
    return true;
}

void CGfxRenderTexture::Release() { m_texture.reset(); }

}  // namespace zk
