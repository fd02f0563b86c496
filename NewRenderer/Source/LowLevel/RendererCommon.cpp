// cRendererCommon: construction, the process-wide current renderer, the
// resource registry, the texture name map and the common teardown.

#include "NewRenderer/Source/LowLevel/RendererCommon.h"

#include <algorithm>
#include <cstdio>

namespace zk {

namespace {
cRendererCommon* g_currentRenderer = nullptr;
}  // namespace

cRendererCommon::cRendererCommon() { m_Stages[0].enabled = 1; }

cRendererCommon::~cRendererCommon() {
    // Stacked textures belong to nobody else.
    ClearTextureStack();
    if (g_currentRenderer == this) g_currentRenderer = nullptr;
}

cRendererCommon* cRendererCommon::GetCurrent() { return g_currentRenderer; }

void cRendererCommon::BecomeCurrent() { g_currentRenderer = this; }

void cRendererCommon::RegisterResource(const std::shared_ptr<IRendererRes>& resource) {
    if (!resource) return;
    Lock();
    m_Registry.push_back(resource);
    Unlock();
}

void cRendererCommon::RegisterTextureName(const std::shared_ptr<ITexture>& texture) {
    if (!texture) return;
    Lock();
    m_TextureNames[texture->GetName()] = texture;
    Unlock();
}

std::shared_ptr<ITexture> cRendererCommon::FindTexture(const std::string& name) {
    Lock();
    std::shared_ptr<ITexture> texture;
    const auto found = m_TextureNames.find(name);
    if (found != m_TextureNames.end()) texture = found->second.lock();
    Unlock();
    return texture;
}

void cRendererCommon::CollectGarbage() {
    Lock();
    m_Registry.erase(std::remove_if(m_Registry.begin(), m_Registry.end(),
                                    [](const std::weak_ptr<IRendererRes>& entry) { return entry.expired(); }),
                     m_Registry.end());
    std::erase_if(m_TextureNames, [](const auto& entry) { return entry.second.expired(); });
    Unlock();
}

std::string cRendererCommon::NextDynamicTextureName() {
    char number[16];
    std::snprintf(number, sizeof number, "%04d", m_Caps.generatedNameCounter);
    ++m_Caps.generatedNameCounter;
    return std::string("##DYN##RES##") + number;
}

void cRendererCommon::SetDefaultView() {
    matrix4 view;
    MakeLookAt(view, vec3{0, 0, 4}, vec3{0, 0, 0}, vec3{0, 1, 0});
    SetViewTransform(view);
}

void cRendererCommon::ReleaseTexture(ITexture* texture) {
    cRendererCommon* renderer = GetCurrent();
    if (renderer) renderer->CollectGarbage();
    auto* common = dynamic_cast<cTexture*>(texture);
    if (renderer && common && common->IsReusable()) {
        renderer->PushToTextureStack(common);
        return;
    }
    delete texture;
}

void cRendererCommon::ReleaseResource(IRendererRes* resource) {
    delete resource;
    if (cRendererCommon* renderer = GetCurrent()) renderer->CollectGarbage();
}

std::shared_ptr<ITexture> cRendererCommon::OwnTexture(cTexture* texture) {
    return std::shared_ptr<ITexture>(texture, [](ITexture* object) { ReleaseTexture(object); });
}

bool cRendererCommon::Finalize() {
    ClearTextureStack();
    Lock();
    for (std::shared_ptr<IRenderTarget>* target : {&m_DefaultTarget, &m_CurrentTarget})
        if (*target) (*target)->ReleaseDeviceData();
    m_DefaultTarget.reset();
    m_CurrentTarget.reset();
    // Releasing one resource may drop others and collect garbage, so the
    // front entry is taken out before it is released.
    while (!m_Registry.empty()) {
        std::weak_ptr<IRendererRes> entry = m_Registry.front();
        m_Registry.erase(m_Registry.begin());
        if (std::shared_ptr<IRendererRes> resource = entry.lock()) resource->ReleaseDeviceData();
    }
    for (STextureStageState& stage : m_Stages) stage.texture.reset();
    m_VertexDefs.clear();
    m_TextureNames.clear();
    m_Callback.reset();
    if (g_currentRenderer == this) g_currentRenderer = nullptr;
    Unlock();
    return true;
}

}  // namespace zk
