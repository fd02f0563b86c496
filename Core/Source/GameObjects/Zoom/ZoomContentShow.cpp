// CZoomContent: showing and hiding, the zoom scene and template it uses, the
// conversion of the old "Content frame type", and the moves between its
// authored place and the zoom scene's cache node.

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomFrame.h"
#include "Core/Source/GameObjects/Zoom/ZoomNames.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/GameObjects/Zoom/ZoomTemplateDescriptor.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"
#include "Core/Source/Widgets/Widget.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/ValueFormat.h"

#include <string>
#include <vector>

namespace zk {

namespace {

// The first zoom scene of the hierarchy, visible or not.
std::shared_ptr<CZoomScene> FirstZoomSceneOf(const std::shared_ptr<IHierarchy>& hierarchy) {
    std::shared_ptr<CHierarchy> held = std::dynamic_pointer_cast<CHierarchy>(hierarchy);
    std::shared_ptr<IHierarchyObjectCollection> scenes =
        held ? held->GetObjectsOfClass(CZoomScene::GetStaticTypeInfo()) : nullptr;
    for (int i = 0; scenes && i < scenes->GetCount(); ++i) {
        CHierarchyObject* scene = CHierarchyObject::From(scenes->GetObject(i));
        if (std::shared_ptr<CZoomScene> zoomScene = scene ? rtti_pointer_cast<CZoomScene>(scene->GetSelf()) : nullptr)
            return zoomScene;
    }
    return nullptr;
}

// The object and everything below it enter their location, depth first.
void EnterTree(CHierarchyObject& top) {
    std::vector<std::shared_ptr<CHierarchyObject>> objects;
    top.CollectDescendants(objects);
    for (const std::shared_ptr<CHierarchyObject>& object : objects) object->EnterLocation();
}

// The old frame types' template names and whether the result line follows
// the look-up.
struct SFrameTypeConversion {
    const char* templateName;
    bool logAfterLookup;
};

SFrameTypeConversion ConversionOf(int32_t frameType) {
    switch (static_cast<EZoomContentFrameType>(frameType)) {
        case EZoomContentFrameType::ZoomFrame:
            return {"Zoom", true};
        case EZoomContentFrameType::MiniZoomFrame:
            return {"Mini Zoom", false};
        case EZoomContentFrameType::MiniHO:
            return {"Mini HO", false};
        case EZoomContentFrameType::None:
            return {"Popup", false};
        default:
            return {nullptr, false};
    }
}

}  // namespace

// --- Showing ---

void CZoomContent::Show() { Show(nullptr); }

void CZoomContent::Show(const std::shared_ptr<CHierarchyObject>& sourceObject) {
    constexpr const char* kFunction = "zk::CZoomContent::Show";
    const std::string path = GetPath();
    if (IsExpired()) {
        LogWarning(__FILE__, __LINE__, kFunction, 0, "Trying to show expired zoom: '%s'. Operation skipped.",
                   path.c_str());
        return;
    }
    std::shared_ptr<CWidget> source = CWidget::Cast(sourceObject ? sourceObject->GetObjectSelf() : nullptr);
    std::shared_ptr<CZoomScene> scene = FindShowScene(source);
    if (scene && scene->IsVisible() && !scene->IsEnabled()) {
        LogWarning(__FILE__, __LINE__, kFunction, 0, "Zoom scene is not active. Zoom '%s' will not be shown. ",
                   path.c_str());
        return;
    }
    if (IsVisible()) {
        LogWarning(__FILE__, __LINE__, kFunction, 0, "Trying to show already visible zoom: '%s'. Operation skipped.",
                   path.c_str());
        return;
    }
    LogWarning(__FILE__, __LINE__, kFunction, 0, "Proba pokazania zooma %s", path.c_str());
    std::shared_ptr<CZoomFrame> frame = GetConnectedTemplate();
    if (!frame) {
        LogError(__FILE__, __LINE__, kFunction, 0, "Zoom template not found. Zoom can not be shown");
        return;
    }
    m_ShowParams = SZoomShowParams{};
    frame->FillShowParameters(m_ShowParams, source, m_PositionOffset, scene);
    // The content's own hook first, then the one of the widget that opened it
    // (a pop-up switcher puts its targets, size and rotation there).
    OnPopupAnchorMoved(m_ShowParams);
    if (source) source->OnPopupAnchorMoved(m_ShowParams);
    LogShowPositions();
    if (!scene) {
        LogError(__FILE__, __LINE__, kFunction, 0, "Failed to find CZoomScene for object: %s", path.c_str());
        return;
    }
    ConvertShowPositions(*scene);
    m_ShowParams.ContainsHOInstance = ContainsHOInstance();
    std::shared_ptr<CHUD> hud = source ? GetActiveHUD() : nullptr;
    const bool onHud = hud && source->IsDescendantOf(hud->GetObjectSelf());
    scene->ShowZoomContent(rtti_pointer_cast<CZoomContent>(GetSelf()), onHud);
    if (std::shared_ptr<CProject> project = FindOwningProject(*this))
        CProjectParticipants::ForEach([&](CProjectParticipant& participant) { participant.StopHintEffects(*project); });
    FireActions(zoom_names::kOnShow);
    if (!IsShown()) {
        m_BoolFields |= kShownBit;
        FireActions(zoom_names::kOnFirstShow);
    }
    PlayMechanicsSound(m_OpenSound);
}

std::shared_ptr<CZoomScene> CZoomContent::FindShowScene(const std::shared_ptr<CWidget>& source) {
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    // The zoom scene of the map that holds the opening widget, when visible.
    std::shared_ptr<CZoomScene> scene;
    std::shared_ptr<CProject_GameContent> content = project ? project->GetGameContent() : nullptr;
    if (source && content) scene = content->GetZoomSceneForHierarchy(source->GetHierarchy());
    if (scene && scene->IsVisible()) return scene;
    // Else the first zoom scene of the current map, visible or not.
    if (project)
        if (std::shared_ptr<CZoomScene> current = FirstZoomSceneOf(project->GetCurrentHierarchy())) return current;
    return scene;
}

void CZoomContent::LogShowPositions() {
    constexpr const char* kFunction = "zk::CZoomContent::Show";
    CHierarchyObject* parent = GetParentRaw();
    LogWarning(__FILE__, __LINE__, kFunction, 0, "Parent: %s", parent ? parent->GetName().c_str() : "");
    if (CWidget* widget = parent ? CWidget::From(parent) : nullptr)
        LogWarning(__FILE__, __LINE__, kFunction, 0, "Parent AbsolutePosition: %s",
                   Vec2ToString(widget->GetPositionAbsolute()).c_str());
    LogWarning(__FILE__, __LINE__, kFunction, 0, "Show Position %s", Vec2ToString(m_ShowParams.ShowPosition).c_str());
    LogWarning(__FILE__, __LINE__, kFunction, 0, "AbsolutePosition %s", Vec2ToString(GetPositionAbsolute()).c_str());
    LogWarning(__FILE__, __LINE__, kFunction, 0, "Position %s", Vec2ToString(GetPosition()).c_str());
}

void CZoomContent::ConvertShowPositions(CZoomScene& scene) {
    // Into the zoom scene's frame, measured from its pivot, whatever the
    // has-flags say.
    m_ShowParams.StartPosition = scene.GlobalToLocal(m_ShowParams.StartPosition, false);
    m_ShowParams.ShowPosition = scene.GlobalToLocal(m_ShowParams.ShowPosition, false);
    m_ShowParams.HidePosition = scene.GlobalToLocal(m_ShowParams.HidePosition, false);
    LogWarning(__FILE__, __LINE__, "zk::CZoomContent::Show", 0, "ZoomScenePosAbs %s",
               Vec2ToString(scene.GetPositionAbsolute()).c_str());
}

// --- Hiding ---

void CZoomContent::Hide() {
    std::shared_ptr<CZoomScene> scene = GetZoomScene();
    if (!scene) scene = CZoomScene::GetVisibleZoomScene();
    if (!scene) {
        LogError(__FILE__, __LINE__, "zk::CZoomContent::Hide", 0, "Failed to find CZoomScene for object: %s",
                 GetPath().c_str());
        return;
    }
    if (scene->GetCurrentContent().get() != this) return;
    LogWarning(__FILE__, __LINE__, "zk::CZoomContent::Hide", 0, "Exe HideZoomScene!");
    scene->HideZoomContent(rtti_pointer_cast<CZoomContent>(GetSelf()));
}

// --- The zoom scene and the template ---

std::shared_ptr<CZoomScene> CZoomContent::GetZoomScene() {
    // Only the class itself: a class made from the zoom scene is another
    // kind of scene.
    for (CHierarchyObject* above = GetParentRaw(); above; above = above->GetParentRaw())
        if (above->GetClassName() == "CZoomScene") return rtti_pointer_cast<CZoomScene>(above->GetSelf());
    return nullptr;
}

std::shared_ptr<CZoomFrame> CZoomContent::GetConnectedTemplate() {
    if (m_ContentTemplate.IsEmpty()) ConvertFrameType();
    std::shared_ptr<CZoomTemplateDescriptor> descriptor = m_ContentTemplate.lock();
    return descriptor ? descriptor->GetTarget() : nullptr;
}

void CZoomContent::ConvertFrameType() {
    constexpr const char* kFunction = "zk::CZoomContent::ConvertFrameType";
    LogWarning(__FILE__, __LINE__, kFunction, 0, "Zoom Conversion: Converting '%s'", GetPath().c_str());
    SFrameTypeConversion conversion = ConversionOf(m_ContentFrameType);
    if (!conversion.templateName) {
        LogWarning(__FILE__, __LINE__, kFunction, 0,
                   "Zoom Conversion: Can not automatically convert custom setting. Converting to Popup.");
        conversion.templateName = "Popup";
    } else if (!conversion.logAfterLookup) {
        LogWarning(__FILE__, __LINE__, kFunction, 0, "Zoom Conversion: Conversion result '%s'",
                   conversion.templateName);
    }
    m_ContentTemplate = CZoomTemplateDescriptor::FindByName(conversion.templateName);
    if (conversion.logAfterLookup)
        LogWarning(__FILE__, __LINE__, kFunction, 0, "Zoom Conversion: Conversion result '%s'",
                   conversion.templateName);
}

// --- The zoom scene's cache node ---

void CZoomContent::AddToZoomScene(const std::shared_ptr<CZoomScene>& scene) {
    if (!scene || scene->GetHierarchyRaw() == GetHierarchyRaw()) return;
    CHierarchyObject* parent = GetParentRaw();
    if (!m_ContentNode.lock() && parent) m_ContentNode = parent->GetSelf();
    // Cached contents are hidden; no one needs to hear it.
    m_BoolFields &= ~CVisibleObject::kVisibleBit;
    std::shared_ptr<CHierarchyObject> cache = scene->GetZoomsCacheNode();
    if (!cache) {
        LogError(__FILE__, __LINE__, "zk::CZoomContent::AddToZoomScene", 0, "Failed to get ContentNode for class: %s",
                 GetClassName().c_str());
        return;
    }
    // A content at the top of its own scene enters with that scene.
    std::shared_ptr<CBaseScene2D> ownScene = FindParentScene();
    if (ownScene && parent && static_cast<CHierarchyObject*>(ownScene.get()) == parent) EnterTree(*ownScene);
    MoveTo(cache->GetObjectSelf(), false);
}

void CZoomContent::ReturnToContentNode() {
    if (std::shared_ptr<CHierarchyObject> node = m_ContentNode.lock()) MoveTo(node->GetObjectSelf(), false);
    m_ContentNode.reset();
}

}  // namespace zk
