// CZoomScene: its fields, the list of loaded zoom scenes and its queries,
// loading and leaving, entering the location, and closing from outside.

#include "Core/Source/GameObjects/Zoom/ZoomScene.h"

#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomContentNode.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CZoomScene, CPanel, 0)

bool CZoomScene::DeclareFields(const ClassTypeInfoPtr&) { return true; }

namespace {

// Every loaded zoom scene, in load order. Held weakly: a scene destroyed
// without leaving for good drops out instead of dangling. Main thread only.
std::vector<std::weak_ptr<CZoomScene>>& ZoomScenes() {
    static std::vector<std::weak_ptr<CZoomScene>> scenes;
    return scenes;
}

void DropGoneScenes() {
    std::erase_if(ZoomScenes(), [](const std::weak_ptr<CZoomScene>& scene) { return scene.expired(); });
}

// The current content of the scene when it is active.
std::shared_ptr<CZoomContent> ActiveContentOf(const std::shared_ptr<CZoomScene>& scene) {
    std::shared_ptr<CZoomContent> content = scene ? scene->GetCurrentContent() : nullptr;
    return content && content->IsActive() ? content : nullptr;
}

}  // namespace

std::vector<std::shared_ptr<CZoomScene>> CZoomScene::GetZoomScenes() {
    std::vector<std::shared_ptr<CZoomScene>> live;
    live.reserve(ZoomScenes().size());
    for (const std::weak_ptr<CZoomScene>& weak : ZoomScenes())
        if (std::shared_ptr<CZoomScene> scene = weak.lock()) live.push_back(std::move(scene));
    return live;
}

std::shared_ptr<CZoomScene> CZoomScene::GetVisibleZoomScene() {
    for (const std::weak_ptr<CZoomScene>& weak : ZoomScenes())
        if (std::shared_ptr<CZoomScene> scene = weak.lock(); scene && scene->IsVisible()) return scene;
    return nullptr;
}

bool CZoomScene::IsAnyZoomSceneVisible() { return GetOpenedZoomContent() != nullptr; }

std::shared_ptr<CZoomContent> CZoomScene::GetOpenedZoomContent() { return ActiveContentOf(GetVisibleZoomScene()); }

std::shared_ptr<CZoomScene> CZoomScene::FindZoomScene(const std::shared_ptr<CHierarchy>& hierarchy, bool visibleOnly) {
    if (!hierarchy) return nullptr;
    for (const std::weak_ptr<CZoomScene>& weak : ZoomScenes()) {
        std::shared_ptr<CZoomScene> scene = weak.lock();
        if (scene && scene->GetHierarchyRaw() == hierarchy.get() && (!visibleOnly || scene->IsVisible())) return scene;
    }
    return nullptr;
}

std::shared_ptr<CZoomContent> CZoomScene::GetOpenedZoomContentOf(const std::shared_ptr<CHierarchy>& hierarchy) {
    return ActiveContentOf(FindZoomScene(hierarchy, true));
}

void CZoomScene::OnLoad() {
    CPanel::OnLoad();
    // Listed once: a second load of the same scene does not list it twice.
    DropGoneScenes();
    std::shared_ptr<CZoomScene> self = rtti_pointer_cast<CZoomScene>(GetSelf());
    auto& scenes = ZoomScenes();
    if (self && std::none_of(scenes.begin(), scenes.end(),
                             [&](const std::weak_ptr<CZoomScene>& scene) { return scene.lock() == self; }))
        scenes.push_back(self);
    BuildZoomTemplates();
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (hierarchy && hierarchy->IsToolHierarchy()) return;
    std::vector<std::shared_ptr<CZoomContentNode>> nodes;
    CollectDescendants(nodes);
    if (!nodes.empty()) m_ZoomSceneMigratedFlag = true;
    if (m_ZoomSceneMigratedFlag) return;
    MigrateToNewZoomScene();
    m_ZoomSceneMigratedFlag = true;
}

void CZoomScene::Uninitialize() {
    const CZoomScene* self = this;
    std::erase_if(ZoomScenes(), [self](const std::weak_ptr<CZoomScene>& scene) {
        std::shared_ptr<CZoomScene> live = scene.lock();
        return !live || live.get() == self;
    });
    m_CurrentContent.reset();
    CPanel::Uninitialize();
}

std::shared_ptr<CClassField> CZoomScene::GetZoomTemplatesField() { return nullptr; }
void CZoomScene::ShowZoomContent(const std::shared_ptr<CZoomContent>& /*content*/, bool /*addToHud*/) {  }
void CZoomScene::HideZoomContent(const std::shared_ptr<CZoomContent>& /*content*/) {  }
void CZoomScene::AfterShow(const SEventCallInfo& /*info*/) {  }
void CZoomScene::AfterHide(const SEventCallInfo& /*info*/) {  }
void CZoomScene::RemoveZoomContents() {  }
std::shared_ptr<CHierarchyObject> CZoomScene::GetZoomsCacheNode() { return nullptr; }
bool CZoomScene::CloseOpenedZoom(bool /*keep*/) { return false; }
void CZoomScene::OnWindowChanged(const vec2i& /*size*/) {  }
void CZoomScene::BuildZoomTemplates() {  }
void CZoomScene::MigrateToNewZoomScene() {  }
void CZoomScene::CollectTriggerTargets(std::vector<std::shared_ptr<CHierarchyObject>>& /*out*/, const std::string& /*trigger*/, const CTypeInfo* /*type*/) {  }
void CZoomScene::PrepareMigratedNode(const std::shared_ptr<CWidget>& /*widget*/) {  }
void CZoomScene::PrepareScenarioKeysOnShow(const SZoomShowParams& /*params*/, const std::shared_ptr<CZoomFrame>& /*frame*/) {  }
void CZoomScene::PrepareScenarioKeysOnHide(const SZoomShowParams& /*params*/, const std::shared_ptr<CZoomFrame>& /*frame*/) {  }
vec2 CZoomScene::ComputeSourceScale(const std::shared_ptr<CZoomContent>& /*content*/, const SZoomShowParams& /*params*/) { return vec2{}; }
bool CZoomScene::MustCloseZoom() { return false; }
bool CZoomScene::IsBusy(float& /*remainingTime*/) { return false; }
void CZoomScene::FastForward() {  }
void CZoomScene::EnterLocation() {  }
void CZoomScene::Hide() {  }
void CZoomScene::MouseClick(int32_t /*kind*/, const vec2& /*position*/) {  }
bool CZoomScene::AddZoomContentToScene(const std::shared_ptr<CZoomContent>& /*content*/, bool /*addToHud*/) { return false; }
void CZoomScene::ShowFirstZoom(const SZoomShowParams& /*params*/) {  }
void CZoomScene::HideSource(const SZoomShowParams& /*params*/) {  }
void CZoomScene::HideLastZoom() {  }
bool CZoomScene::ResolveSender(const SEventCallInfo& /*info*/, std::shared_ptr<CZoomContent>& /*content*/, std::shared_ptr<CZoomFrame>& /*frame*/) { return false; }
void CZoomScene::RemoveFromHudZooms(const std::shared_ptr<CZoomContent>& /*content*/) {  }
bool CZoomScene::IsHudZoom(const std::shared_ptr<CZoomContent>& /*content*/) const { return false; }

}  // namespace zk

namespace zk {
CZoomScene::CZoomScene() noexcept = default;
CZoomScene::~CZoomScene() = default;
}  // namespace zk
