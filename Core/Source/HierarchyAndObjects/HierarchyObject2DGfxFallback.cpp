// Drawable-free forms of the operations that concern drawables, the
// renderer-side scene link and the render attributes. They are weak: the
// full definitions (in the HierarchyObject2DDrawables*/Render* files) take
// their place at link time, and this file can go once those are linked
// everywhere. Until then a 2D object behaves as one without drawables.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#define ZK_GFX_FALLBACK __attribute__((weak))

namespace zk {

ZK_GFX_FALLBACK void CHierarchyObject2D::SetRenderOrder(int32_t order) { m_RenderOrder = order; }
ZK_GFX_FALLBACK void CHierarchyObject2D::RefreshGfx(bool) {}
ZK_GFX_FALLBACK void CHierarchyObject2D::UpdateGfxGeometry() {}
ZK_GFX_FALLBACK void CHierarchyObject2D::UpdateGfxColor() {}
ZK_GFX_FALLBACK void CHierarchyObject2D::SetRenderLayer(uint8_t layer) { m_RenderLayer = layer; }
ZK_GFX_FALLBACK void CHierarchyObject2D::SetTreeRenderLayer(uint8_t layer) { m_RenderLayer = layer; }
ZK_GFX_FALLBACK void CHierarchyObject2D::SetRenderChannels(uint16_t mask) { m_RenderChannels = mask; }
ZK_GFX_FALLBACK void CHierarchyObject2D::EnableRenderChannels(uint16_t mask) { m_RenderChannels |= mask; }
ZK_GFX_FALLBACK void CHierarchyObject2D::DisableRenderChannels(uint16_t mask) {
    m_RenderChannels = static_cast<uint16_t>(m_RenderChannels & ~mask);
}
ZK_GFX_FALLBACK void CHierarchyObject2D::SetTreeRenderChannels(uint16_t mask) { SetRenderChannels(mask); }
ZK_GFX_FALLBACK void CHierarchyObject2D::EnableTreeRenderChannels(uint16_t mask) { EnableRenderChannels(mask); }
ZK_GFX_FALLBACK void CHierarchyObject2D::DisableTreeRenderChannels(uint16_t mask) { DisableRenderChannels(mask); }

ZK_GFX_FALLBACK std::shared_ptr<IGfxObject2D> CHierarchyObject2D::AddGfx(uint32_t, uint32_t) {
    LogWarning(__FILE__, __LINE__, "zk::CHierarchyObject2D::AddGfx", 0, "Can't add gfx to this class (%s)",
               GetClassName().c_str());
    return std::shared_ptr<IGfxObject2D>();
}
ZK_GFX_FALLBACK void CHierarchyObject2D::RemoveGfx(const std::shared_ptr<IGfxObject2D>&) {}
ZK_GFX_FALLBACK void CHierarchyObject2D::RemoveAllGfx() {}
ZK_GFX_FALLBACK void CHierarchyObject2D::RemoveImage2D(const std::shared_ptr<IGfxObject2D>&) {}
ZK_GFX_FALLBACK void CHierarchyObject2D::SetGfxScene(const std::shared_ptr<IGfxScene2D>& scene, bool) {
    m_GfxScene = scene;
}
ZK_GFX_FALLBACK std::shared_ptr<IGfxText2D> CHierarchyObject2D::CreateText2D() { return nullptr; }
ZK_GFX_FALLBACK std::shared_ptr<IGfxImage2D> CHierarchyObject2D::AddImage2D() { return nullptr; }
ZK_GFX_FALLBACK std::shared_ptr<IGfxWideImage2D> CHierarchyObject2D::CreateWideImage2D() { return nullptr; }
ZK_GFX_FALLBACK std::shared_ptr<IGfxCustom2D> CHierarchyObject2D::CreateCustom2D() { return nullptr; }
ZK_GFX_FALLBACK std::shared_ptr<IGfxAnimatedCustom2D> CHierarchyObject2D::CreateAnimatedCustom2D() { return nullptr; }
ZK_GFX_FALLBACK std::shared_ptr<IGfxParticleEmitter2D> CHierarchyObject2D::CreateParticleEmitter2D() {
    return nullptr;
}
ZK_GFX_FALLBACK void CHierarchyObject2D::EnableGfxClipping(const vec2*, uint32_t) {}
ZK_GFX_FALLBACK void CHierarchyObject2D::DisableGfxClipping() {}

ZK_GFX_FALLBACK void CHierarchyObject2D::LoadResources() {}
ZK_GFX_FALLBACK void CHierarchyObject2D::UnloadResources() {}
ZK_GFX_FALLBACK void CHierarchyObject2D::OnVisibilityChange() {}
ZK_GFX_FALLBACK void CHierarchyObject2D::log(const std::string& prefix) { CVisibleObject::log(prefix); }
ZK_GFX_FALLBACK void CHierarchyObject2D::Initialize(CHierarchy* hierarchy) { CVisibleObject::Initialize(hierarchy); }
ZK_GFX_FALLBACK void CHierarchyObject2D::Uninitialize() {
    m_Gfx.clear();
    CVisibleObject::Uninitialize();
}

ZK_GFX_FALLBACK void CHierarchyObject2D::SetParent(const HierarchyObjectPtr& parent) {
    CVisibleObject::SetParent(parent);
    UpdateFromScene();
}

ZK_GFX_FALLBACK void CHierarchyObject2D::PreRender() {
    RefreshDirtyCaches();
    CHierarchyObject::PreRender();
}

}  // namespace zk
