// cRendererCommon: construction, the process-wide current renderer, the
// resource registry, the texture name map and the common teardown.

#include "NewRenderer/Source/LowLevel/RendererCommon.h"

#include <algorithm>
#include <cstdio>

namespace zk {

namespace {
cRendererCommon* g_currentRenderer = nullptr;
}  // namespace

cRendererCommon::cRendererCommon() { m_stages[0].enabled = 1; }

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
    m_registry.push_back(resource);
    Unlock();
}

void cRendererCommon::RegisterTextureName(const std::shared_ptr<ITexture>& texture) {
    if (!texture) return;
    Lock();
    m_textureNames[texture->GetName()] = texture;
    Unlock();
}

std::shared_ptr<ITexture> cRendererCommon::FindTexture(const std::string& name) {
    Lock();
    std::shared_ptr<ITexture> texture;
    const auto found = m_textureNames.find(name);
    if (found != m_textureNames.end()) texture = found->second.lock();
    Unlock();
    return texture;
}

void cRendererCommon::CollectGarbage() {
    Lock();
    m_registry.erase(std::remove_if(m_registry.begin(), m_registry.end(),
                                    [](const std::weak_ptr<IRendererRes>& entry) { return entry.expired(); }),
                     m_registry.end());
    std::erase_if(m_textureNames, [](const auto& entry) { return entry.second.expired(); });
    Unlock();
}

std::string cRendererCommon::NextDynamicTextureName() {
    char number[16];
    std::snprintf(number, sizeof number, "%04d", m_caps.generatedNameCounter);
    ++m_caps.generatedNameCounter;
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
    for (std::shared_ptr<IRenderTarget>* target : {&m_defaultTarget, &m_currentTarget})
        if (*target) (*target)->ReleaseDeviceData();
    m_defaultTarget.reset();
    m_currentTarget.reset();
    // Releasing one resource may drop others and collect garbage, so the
    // front entry is taken out before it is released.
    while (!m_registry.empty()) {
        std::weak_ptr<IRendererRes> entry = m_registry.front();
        m_registry.erase(m_registry.begin());
        if (std::shared_ptr<IRendererRes> resource = entry.lock()) resource->ReleaseDeviceData();
    }
    for (STextureStageState& stage : m_stages) stage.texture.reset();
    m_vertexDefs.clear();
    m_textureNames.clear();
    m_callback.reset();
    if (g_currentRenderer == this) g_currentRenderer = nullptr;
    Unlock();
    return true;
}

}  // namespace zk
