#include "Core/Source/GameObjects/Map/ZoomScene.h"

#include "Core/Source/GameObjects/Map/ZoomContent.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/VisibleObject.h"
#include "Include/RTTI/ClassRegistration.h"

#include <mutex>

namespace zk {

ZK_RTTI_IMPLEMENT(CZoomScene, CBaseScene2D, 0)

bool CZoomScene::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CZoomScene> fields(type);
    fields.Field("Visible", &CZoomScene::m_Visible);
    return true;
}

namespace {

std::mutex& RegistryLock() {
    static std::mutex lock;
    return lock;
}

std::vector<std::weak_ptr<CZoomScene>>& Registry() {
    static std::vector<std::weak_ptr<CZoomScene>> scenes;
    return scenes;
}

void SetShown(const HierarchyObjectPtr& object, bool shown) {
    CHierarchyObject* held = CHierarchyObject::From(object);
    if (held && held->GetVisibleObjectLink()) held->GetVisibleObjectLink()->SetVisible(shown);
}

std::shared_ptr<CZoomContent> AsZoomContent(const HierarchyObjectPtr& object) {
    CHierarchyObject* held = CHierarchyObject::From(object);
    return held ? rtti_pointer_cast<CZoomContent>(held->GetSelf()) : nullptr;
}

}  // namespace

void CZoomScene::OnLoad() {
    CBaseScene2D::OnLoad();
    std::lock_guard<std::mutex> lock(RegistryLock());
    auto& scenes = Registry();
    std::erase_if(scenes, [](const std::weak_ptr<CZoomScene>& scene) { return scene.expired(); });
    scenes.push_back(rtti_pointer_cast<CZoomScene>(GetSelf()));
}

std::vector<std::shared_ptr<CZoomScene>> CZoomScene::GetRegisteredZoomScenes() {
    std::lock_guard<std::mutex> lock(RegistryLock());
    std::vector<std::shared_ptr<CZoomScene>> live;
    for (const std::weak_ptr<CZoomScene>& weak : Registry())
        if (std::shared_ptr<CZoomScene> scene = weak.lock()) live.push_back(scene);
    return live;
}

std::shared_ptr<CZoomScene> CZoomScene::GetVisibleZoomScene() {
    for (const std::shared_ptr<CZoomScene>& scene : GetRegisteredZoomScenes())
        if (scene->IsVisible()) return scene;
    return nullptr;
}

std::shared_ptr<CZoomContent> CZoomScene::GetOpenedZoomContent() {
    std::shared_ptr<CZoomScene> scene = GetVisibleZoomScene();
    CHierarchyObject* current = scene ? CHierarchyObject::From(scene->GetCurrentContent()) : nullptr;
    std::shared_ptr<CZoomContent> content = current ? rtti_pointer_cast<CZoomContent>(current->GetSelf()) : nullptr;
    return content && content->IsActive() ? content : nullptr;
}

void CZoomScene::OpenZoom(const HierarchyObjectPtr& content) {
    if (HierarchyObjectPtr previous = m_Opened.lock(); previous && previous != content) SetShown(previous, false);
    m_Opened = content;
    SetShown(content, true);
    if (std::shared_ptr<CZoomContent> opened = AsZoomContent(content)) opened->NotifyShown();
}

void CZoomScene::CloseOpenedZoom(bool keep) {
    m_LastCloseKept = keep;
    HierarchyObjectPtr opened = m_Opened.lock();
    if (!opened) return;
    SetShown(opened, false);
    m_Opened.reset();
    if (std::shared_ptr<CZoomContent> closed = AsZoomContent(opened)) closed->NotifyHidden();
}

void CZoomScene::RemoveZooms() {
    m_Opened.reset();
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    if (!hierarchy) return;
    std::vector<HierarchyObjectPtr> contents;
    for (uint32_t i = 0; i < GetChildCount(); ++i) contents.push_back(GetChild(i));
    for (const HierarchyObjectPtr& content : contents)
        if (content) hierarchy->DestroyObject(content);
}

}  // namespace zk
