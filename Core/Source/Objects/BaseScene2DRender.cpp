// CBaseScene2D: the renderer side. The scene owns a renderer-side 2D scene
// that the 2D objects below list their drawables in; a nested scene's one is
// a sub-scene of its parent's. Every frame an outermost scene (and a scene
// asked to draw into its render texture) queues render passes. The pooled
// render targets of GetCachedRenderTarget live here too.

#include "Core/Source/Objects/BaseScene2D.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <deque>

namespace zk {

namespace {

struct SRenderTargetPool {
    std::deque<std::shared_ptr<IGfxRenderTexture>> targets;
    size_t capacity = 0;
};

// Main thread only, like every scene operation.
SRenderTargetPool& RenderTargetPool(int32_t kind) {
    static SRenderTargetPool pools[2] = {{{}, 2}, {{}, 1}};
    return pools[kind];
}

// Passes the renderer-side scene on to the topmost 2D objects below; a
// nested scene keeps its own subtree.
void HandDownSceneLink(CHierarchyObject& object, const std::shared_ptr<IGfxScene2D>& scene) {
    for (CHierarchyObject* child : object.GetChildren()) {
        if (CHierarchyObject2D* child2D = child->GetObject2DLink())
            child2D->SetGfxScene(scene, true);
        else if (!child->IsKindOf(CBaseScene2D::s_classTypeInfoRaw))
            HandDownSceneLink(*child, scene);
    }
}

// The nearest scenes below the object link their renderer scenes to their
// parent's again (the parent may have made its own only now).
void AttachNestedScenes(CHierarchyObject& object) {
    for (CHierarchyObject* child : object.GetChildren()) {
        if (child->IsKindOf(CBaseScene2D::s_classTypeInfoRaw))
            static_cast<CBaseScene2D*>(child)->AttachToParentScene();
        else
            AttachNestedScenes(*child);
    }
}

// The nested scenes below the object, depth first, parents before their
// children.
void CollectNestedScenes(CHierarchyObject& object, std::vector<CBaseScene2D*>& scenes) {
    for (CHierarchyObject* child : object.GetChildren()) {
        if (child->IsKindOf(CBaseScene2D::s_classTypeInfoRaw)) scenes.push_back(static_cast<CBaseScene2D*>(child));
        CollectNestedScenes(*child, scenes);
    }
}

bool IsEditorHierarchy(const CHierarchy* hierarchy) { return hierarchy && hierarchy->IsEditorMode(); }

}  // namespace

std::shared_ptr<IGfxRenderTexture> GetCachedRenderTarget(const std::string& name, int32_t width, int32_t height,
                                                         int32_t kind, uint32_t flags) {
    if (kind != 0 && kind != 1) return std::shared_ptr<IGfxRenderTexture>();
    SRenderTargetPool& pool = RenderTargetPool(kind);
    for (const std::shared_ptr<IGfxRenderTexture>& target : pool.targets) {
        const std::string* targetName = target ? target->GetName() : nullptr;
        if (targetName && *targetName == name && target->GetWidth() == static_cast<unsigned>(width) &&
            target->GetHeight() == static_cast<unsigned>(height))
            return target;
    }
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    if (!renderer || width <= 0 || height <= 0) return std::shared_ptr<IGfxRenderTexture>();
    if (pool.targets.size() >= pool.capacity) pool.targets.pop_front();
    std::shared_ptr<IGfxRenderTexture> made = renderer->CreateRenderTexture(name, width, height, (flags & 1) != 0);
    // A new target holds no device texture until it is activated for a frame.
    if (made) pool.targets.push_back(made);
    return made;
}

void ClearCachedRenderTargets() {
    RenderTargetPool(0).targets.clear();
    RenderTargetPool(1).targets.clear();
}

void CBaseScene2D::SetGfxScene(const std::shared_ptr<IGfxScene2D>& scene) {
    if (scene == m_GfxScene) return;
    m_GfxScene = scene;
    m_OwnsGfxScene = false;
    HandDownGfxScene();
    AttachToParentScene();
    AttachNestedScenes(*this);
}

void CBaseScene2D::HandDownGfxScene() {
    HandDownSceneLink(*this, m_GfxScene);
    // The renderer front end draws every scene with its default shader; the
    // modifier is kept with the scene for the renderers that apply one.
}

void CBaseScene2D::SetShaderMod(EGfxShaderMod::Type mod) { m_ShaderMod = mod; }

void CBaseScene2D::Initialize(CHierarchy* hierarchy) {
    CHierarchyObject::Initialize(hierarchy);
    IMorl* root = GetCore();
    if (m_GfxScene || !root) return;
    std::shared_ptr<IGfxRenderer> renderer = root->GetRenderer();
    if (!renderer) return;
    SetGfxScene(renderer->CreateScene2D());
    m_OwnsGfxScene = m_GfxScene != nullptr;
}

void CBaseScene2D::Uninitialize() {
    UnregisterGestures();
    CHierarchy* hierarchy = GetHierarchyRaw();
    // A renderer scene handed in by its owner is the owner's to empty.
    if (hierarchy && hierarchy->IsFinalizing() && m_GfxScene && m_OwnsGfxScene) {
        m_GfxScene->RemoveAllObjects();
        m_GfxScene->RemoveAllScenes();
    }
    CHierarchyObject::Uninitialize();
}

void CBaseScene2D::AttachToParentScene() {
    std::shared_ptr<CBaseScene2D> parent = FindEnclosingScene();
    std::shared_ptr<CBaseScene2D> previous = m_ParentScene.lock();
    // Removing first keeps the link single when the parent stays the same.
    if (previous && previous->m_GfxScene && m_GfxScene) previous->m_GfxScene->RemoveScene(m_GfxScene);
    if (parent && parent->m_GfxScene && m_GfxScene) parent->m_GfxScene->AddScene(m_GfxScene);
    m_ParentScene = parent;
}

void CBaseScene2D::SetParent(const HierarchyObjectPtr& parent) {
    CHierarchyObject::SetParent(parent);
    AttachToParentScene();
    if (m_GfxScene) HandDownGfxScene();
}

void CBaseScene2D::OnParentMoved(const HierarchyObjectPtr& movedObject, int32_t depth) {
    CHierarchyObject::OnParentMoved(movedObject, depth);
    AttachToParentScene();
}

void CBaseScene2D::PreparePreRenderTarget() {
    if (!m_RenderTextureRequested || m_RenderTextureName.empty() || IsEditorHierarchy(GetHierarchyRaw())) return;
    if (!m_RenderTarget.expired()) return;
    const vec2 screen = GetScreenSize();
    const float downscale = static_cast<float>(m_RenderTextureDownscale < 1 ? 1 : m_RenderTextureDownscale);
    std::shared_ptr<IGfxRenderTexture> target =
        GetCachedRenderTarget(m_RenderTextureName, static_cast<int32_t>(screen.x / downscale),
                              static_cast<int32_t>(screen.y / downscale), 0, 1);
    if (!target) return;  // the request stays set: the next frame tries again
    matrix4 scale;
    scale.m[0] = 1.0f / downscale;
    scale.m[5] = 1.0f / downscale;
    target->SetViewMatrix(scale);
    m_RenderTarget = target;
}

void CBaseScene2D::QueueRenderTasks() {
    // Kept per thread with the pass below, so a warm frame allocates nothing.
    thread_local std::vector<std::shared_ptr<IGfxRenderTarget>> outputs;
    outputs.clear();
    if (std::shared_ptr<IGfxRenderTexture> target = m_RenderTarget.lock(); target && m_RenderTextureRequested) {
        target->LoadResources();
        target->Register();
        outputs.push_back(target);
        m_RenderTextureRequested = 0;
    }
    // The outermost scene draws to the screen (an empty target).
    if (!FindEnclosingScene()) outputs.push_back(std::shared_ptr<IGfxRenderTarget>());
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    if (outputs.empty() || !m_GfxScene || !renderer) {
        outputs.clear();
        return;
    }
    // One pass kept per thread: its scene list is reused from frame to frame.
    // The list is this scene's renderer scene and its sub-scenes, parents
    // first: the nested scenes below, which are exactly what the sub-scene
    // links mirror.
    thread_local SRenderPass pass;
    pass.scenes.push_back(m_GfxScene);
    if (const uint64_t revision = GetTreeRevision(); revision != m_NestedScenesRevision) {
        m_NestedScenes.clear();
        CollectNestedScenes(*this, m_NestedScenes);
        m_NestedScenesRevision = revision;
    }
    for (CBaseScene2D* nested : m_NestedScenes)
        if (nested->m_GfxScene) pass.scenes.push_back(nested->m_GfxScene);
    for (const std::shared_ptr<IGfxRenderTarget>& output : outputs) {
        pass.target = output;
        renderer->AddRenderPass(pass);
    }
    pass.target.reset();
    pass.scenes.clear();
    outputs.clear();
}

void CBaseScene2D::PreRender() {
    if (!(GetScreenSize() == m_TransformationScreen)) MarkTransformationDirty();
    if (m_TransformationDirty) RebuildTransformation();
    CHierarchyObject::PreRender();
    PreparePreRenderTarget();
    QueueRenderTasks();
}

}  // namespace zk
