// Drawables of a 2D object: made by the renderer facade, owned by the object
// (in the order they were added), registered in the renderer-side scene of
// the enclosing 2D scene, loaded with the hierarchy's resources, and kept in
// step with the object's visibility, colour, geometry and clipping.
//
// The core calls the renderer through its interfaces only; without an engine
// root or a renderer no drawable is made.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/HierarchyAndObjects/Object2DGfxUpdate.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {
namespace {

bool IsFinalizing(const CHierarchy* hierarchy) { return hierarchy && hierarchy->IsFinalizing(); }
bool ResourcesLoaded(const CHierarchy* hierarchy) { return hierarchy && hierarchy->AreResourcesLoaded(); }

// Empties an object's drawable list; drawables whose owner is updating them
// stay alive until that update ends.
void ClearGfxKeepingUpdated(const void* owner, CObject2DGfxList& list) {
    for (const std::shared_ptr<IGfxObject2D>& gfx : list) CGfxUpdateScope::KeepRemoved(owner, gfx);
    list.clear();
}

// The renderer of the object's engine root, when that runs with one.
std::shared_ptr<IGfxRenderer> ActiveRenderer(const CHierarchyObject& object) {
    IMorl* root = object.GetCore();
    return root ? root->GetRenderer() : std::shared_ptr<IGfxRenderer>();
}

// Passes a scene link on through children that are not 2D objects to the
// 2D objects below them.
void HandDownGfxScene(CHierarchyObject& object, const std::shared_ptr<IGfxScene2D>& scene) {
    for (CHierarchyObject* child : object.GetChildren()) {
        if (CHierarchyObject2D* child2D = child->GetObject2DLink())
            child2D->SetGfxScene(scene, true);
        else
            HandDownGfxScene(*child, scene);
    }
}

// A drawable of the factory's kind, when the engine runs with a renderer.
template <class T>
std::shared_ptr<T> MakeGfx(const CHierarchyObject& object, std::shared_ptr<T> (IGfxRenderer::*factory)()) {
    std::shared_ptr<IGfxRenderer> renderer = ActiveRenderer(object);
    return renderer ? ((*renderer).*factory)() : std::shared_ptr<T>();
}

// What every creator does once the drawable has its owner: render
// attributes, the list, the renderer-side scene and the resources.
void AttachNewGfx(const std::shared_ptr<IGfxObject2D>& gfx, CObject2DGfxList& list,
                  uint8_t layer, uint16_t channels, const std::shared_ptr<CBaseScene2D>& scene, bool load) {
    gfx->SetRenderGroup(layer);
    gfx->SetRenderChannels(channels);
    list.push_back(gfx);
    if (scene)
        if (std::shared_ptr<IGfxScene2D> gfxScene = scene->GetGfxScene()) gfxScene->AddObject(gfx);
    if (load) gfx->LoadResources();
}

}  // namespace

std::shared_ptr<IGfxText2D> CHierarchyObject2D::CreateText2D() {
    std::shared_ptr<IGfxText2D> gfx = MakeGfx(*this, &IGfxRenderer::CreateText2D);
    if (!gfx) return gfx;
    gfx->SetOwner(GetObjectSelf());
    AttachNewGfx(gfx, m_Gfx, m_RenderLayer, m_RenderChannels, FindParentScene(), ResourcesLoaded(m_Hierarchy));
    return gfx;
}

std::shared_ptr<IGfxImage2D> CHierarchyObject2D::AddImage2D() {
    std::shared_ptr<IGfxImage2D> gfx = MakeGfx(*this, &IGfxRenderer::CreateImage2D);
    if (!gfx) return gfx;
    const HierarchyObjectPtr self = GetObjectSelf();
    gfx->SetOwner(self);
    if (gfx->GetOwner() != self)
        LogWarning(__FILE__, __LINE__, "zk::CHierarchyObject2D::AddImage2D", 0, "Failed to set parent!!! %s",
                   GetClassName().c_str());
    AttachNewGfx(gfx, m_Gfx, m_RenderLayer, m_RenderChannels, FindParentScene(), ResourcesLoaded(m_Hierarchy));
    return gfx;
}

std::shared_ptr<IGfxWideImage2D> CHierarchyObject2D::CreateWideImage2D() {
    std::shared_ptr<IGfxWideImage2D> gfx = MakeGfx(*this, &IGfxRenderer::CreateWideImage2D);
    if (!gfx) return gfx;
    gfx->SetOwner(GetObjectSelf());
    AttachNewGfx(gfx, m_Gfx, m_RenderLayer, m_RenderChannels, FindParentScene(), ResourcesLoaded(m_Hierarchy));
    return gfx;
}

std::shared_ptr<IGfxCustom2D> CHierarchyObject2D::CreateCustom2D() {
    std::shared_ptr<IGfxCustom2D> gfx = MakeGfx(*this, &IGfxRenderer::CreateCustom2D);
    if (!gfx) return gfx;
    gfx->SetOwner(GetObjectSelf());
    AttachNewGfx(gfx, m_Gfx, m_RenderLayer, m_RenderChannels, FindParentScene(), ResourcesLoaded(m_Hierarchy));
    return gfx;
}

std::shared_ptr<IGfxAnimatedCustom2D> CHierarchyObject2D::CreateAnimatedCustom2D() {
    std::shared_ptr<IGfxAnimatedCustom2D> gfx = MakeGfx(*this, &IGfxRenderer::CreateAnimatedCustom2D);
    if (!gfx) return gfx;
    gfx->SetOwner(GetObjectSelf());
    AttachNewGfx(gfx, m_Gfx, m_RenderLayer, m_RenderChannels, FindParentScene(), ResourcesLoaded(m_Hierarchy));
    return gfx;
}

std::shared_ptr<IGfxParticleEmitter2D> CHierarchyObject2D::CreateParticleEmitter2D() {
    std::shared_ptr<IGfxParticleEmitter2D> gfx = MakeGfx(*this, &IGfxRenderer::CreateParticleEmitter2D);
    if (!gfx) return gfx;
    gfx->SetOwner(GetObjectSelf());
    AttachNewGfx(gfx, m_Gfx, m_RenderLayer, m_RenderChannels, FindParentScene(), ResourcesLoaded(m_Hierarchy));
    return gfx;
}

std::shared_ptr<IGfxObject2D> CHierarchyObject2D::AddGfx(uint32_t type, uint32_t) {
    switch (type) {
        case kGfxImage:
            return AddImage2D();
        case kGfxText:
            return CreateText2D();
        case kGfxCustom:
            return CreateCustom2D();
        case kGfxParticleEmitter:
            return CreateParticleEmitter2D();
        default:
            return CHierarchyObject::AddGfx(type, 0);
    }
}

void CHierarchyObject2D::RemoveGfx(const std::shared_ptr<IGfxObject2D>& gfx) { RemoveImage2D(gfx); }

void CHierarchyObject2D::RemoveImage2D(const std::shared_ptr<IGfxObject2D>& gfx) {
    if (IsFinalizing(m_Hierarchy)) return;
    auto it = std::find(m_Gfx.begin(), m_Gfx.end(), gfx);
    if (it == m_Gfx.end()) return;
    CGfxUpdateScope::KeepRemoved(this, *it);
    m_Gfx.erase(it);
}

void CHierarchyObject2D::RemoveAllGfx() {
    if (!IsFinalizing(m_Hierarchy) && FindParentScene()) SetGfxScene(std::shared_ptr<IGfxScene2D>(), false);
    ClearGfxKeepingUpdated(this, m_Gfx);
}

void CHierarchyObject2D::SetGfxScene(const std::shared_ptr<IGfxScene2D>& scene, bool recursive) {
    const std::shared_ptr<IGfxScene2D> current = m_GfxScene.lock();
    if (scene == current) return;
    for (const std::shared_ptr<IGfxObject2D>& gfx : m_Gfx) {
        if (!gfx) continue;
        if (current) current->RemoveObject(gfx);
        if (scene) scene->AddObject(gfx);
    }
    m_GfxScene = scene;
    if (recursive) HandDownGfxScene(*this, scene);
}

void CHierarchyObject2D::LoadResources() {
    Profiler::ScopedSample sample("HierarchyObject2D::LoadResources");
    for (const std::shared_ptr<IGfxObject2D>& gfx : m_Gfx)
        if (gfx) gfx->LoadResources();
}

void CHierarchyObject2D::UnloadResources() {
    for (const std::shared_ptr<IGfxObject2D>& gfx : m_Gfx)
        if (gfx) gfx->UnloadResources();
}

void CHierarchyObject2D::OnVisibilityChange() {
    const bool visible = IsVisible();
    for (const std::shared_ptr<IGfxObject2D>& gfx : m_Gfx)
        if (gfx) gfx->SetVisible(visible);
}

void CHierarchyObject2D::UpdateGfxGeometry() {
    for (const std::shared_ptr<IGfxObject2D>& gfx : m_Gfx)
        if (gfx) gfx->RefreshClip();
}

void CHierarchyObject2D::UpdateGfxColor() {
    const color& tint = GetColorAbsolute();
    for (const std::shared_ptr<IGfxObject2D>& gfx : m_Gfx)
        if (gfx) gfx->SetColor(tint);
}

void CHierarchyObject2D::EnableGfxClipping(const vec2 corners[4], uint32_t lineCount) {
    for (const std::shared_ptr<IGfxObject2D>& gfx : m_Gfx) {
        if (!gfx) continue;
        gfx->SetClipped(true);
        gfx->SetClipQuad(corners, static_cast<int>(lineCount));
    }
}

void CHierarchyObject2D::DisableGfxClipping() {
    for (const std::shared_ptr<IGfxObject2D>& gfx : m_Gfx)
        if (gfx) gfx->SetClipped(false);
}

void CHierarchyObject2D::Initialize(CHierarchy* hierarchy) {
    CVisibleObject::Initialize(hierarchy);
    const HierarchyObjectPtr self = GetObjectSelf();
    for (const std::shared_ptr<IGfxObject2D>& gfx : m_Gfx)
        if (gfx) gfx->SetOwner(self);
}

void CHierarchyObject2D::Uninitialize() {
    // While the hierarchy is finalised the renderer-side scenes go with it;
    // only the list is dropped.
    if (!IsFinalizing(m_Hierarchy) && !m_GfxScene.expired()) SetGfxScene(std::shared_ptr<IGfxScene2D>(), false);
    ClearGfxKeepingUpdated(this, m_Gfx);
    CVisibleObject::Uninitialize();
    // The parent link went with the hierarchy; a holder that keeps the
    // object past its destruction must not reach the parent through it.
    m_Parent2D = nullptr;
}

void CHierarchyObject2D::SetParent(const HierarchyObjectPtr& parent) {
    CVisibleObject::SetParent(parent);
    if (std::shared_ptr<CBaseScene2D> scene = FindParentScene()) SetGfxScene(scene->GetGfxScene(), true);
    UpdateFromScene();
}

}  // namespace zk
