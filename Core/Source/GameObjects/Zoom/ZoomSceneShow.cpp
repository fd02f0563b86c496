// CZoomScene: showing a content. The content is placed in a frame instance
// (a clone of its template frame, or the template itself) under the display
// node, the open zoom waits in the background node, the show scenario's keys
// are written and the scenario plays; its end (AfterShow) finishes the show.
// The first zoom of a stack may zoom the location's camera toward the
// object it was opened from.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Zoom/ZoomBackground.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomFrame.h"
#include "Core/Source/GameObjects/Zoom/ZoomNames.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/HierarchyClone.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace zk {

void CZoomScene::ShowZoomContent(const std::shared_ptr<CZoomContent>& content, bool addToHud) {
    constexpr const char* kFunction = "zk::CZoomScene::ShowZoomContent";
    if (!AddZoomContentToScene(content, addToHud)) return;
    std::shared_ptr<CZoomFrame> frame = content->GetZoomFrame();
    content->SetVisible(true);
    content->SetEnabled(false);
    if (frame) {
        frame->SetVisible(true);
        frame->SetEnabled(frame->GetForcedDisplayNode() != nullptr);
    }
    if (std::shared_ptr<CHierarchyObject2D> display = m_ContentDisplayNode.lock()) display->SetVisible(true);
    SetVisible(true);
    SetEnabled(true);
    m_WasVisible = true;
    const SZoomShowParams params = content->GetShowParams();
    HideSource(params);
    content->NotifyShown();
    LogWarning(__FILE__, __LINE__, kFunction, 1, "Showing zoom %s", content->GetPath().c_str());
    PrepareScenarioKeysOnShow(params, frame);
    m_Busy = true;
    if (m_FirstZoomShown) {
        FireTrigger(zoom_names::kOnShowNext);
    } else {
        LogWarning(__FILE__, __LINE__, kFunction, 1, "ShowFirstZoom!");
        ShowFirstZoom(params);
        m_FirstZoomShown = true;
    }
    if (frame) {
        frame->FireTrigger("OnShowing");
        if (std::shared_ptr<CScenario> background = frame->GetBackgroundShowScenario()) background->Play();
    }
    content->FireTrigger(zoom_names::kOnShow);
    PushBlurLevel(static_cast<int32_t>(m_ZoomBackgrounds.size()) - 1);
    std::shared_ptr<CScenario> show = frame ? frame->GetShowScenario() : nullptr;
    if (show) {
        show->ConnectUniqueTriggerTo("OnEnd", GetSelf(), "AfterShow");
        show->Play();
        return;
    }
    LogWarning(__FILE__, __LINE__, kFunction, 0,
               "Show scenario was not applied to ZoomTemplate! This is probably an error!");
    AfterShow(SEventCallInfo{content});
}

bool CZoomScene::AddZoomContentToScene(const std::shared_ptr<CZoomContent>& content, bool addToHud) {
    constexpr const char* kFunction = "zk::CZoomScene::AddZoomContentToScene";
    if (!content) {
        LogWarning(__FILE__, __LINE__, kFunction, 0,
                   "ShowZoomContent called without valid ZoomContent object. Skipping");
        return false;
    }
    std::shared_ptr<CZoomFrame> zoomTemplate = content->GetConnectedTemplate();
    if (!zoomTemplate) {
        LogWarning(__FILE__, __LINE__, kFunction, 0,
                   "ShowZoomContent can not find ZoomTemplate for ZoomContent '%s'. Skipping",
                   content->GetName().c_str());
        return false;
    }
    if (addToHud) m_OnHudZoomsVector.emplace_back(content);
    content->AddToZoomScene(rtti_pointer_cast<CZoomScene>(GetSelf()));
    // The open zoom waits below the new one.
    if (std::shared_ptr<CZoomContent> opened = GetOpenedZoomContent())
        if (std::shared_ptr<CZoomFrame> openedFrame = opened->GetZoomFrame())
            if (std::shared_ptr<CHierarchyObject> background = m_ContentBackgroundNode.lock()) {
                openedFrame->MoveTo(background->GetObjectSelf(), false);
                SetFlagProperty(background.get(), zoom_names::kVisible, true);
            }
    std::shared_ptr<CZoomFrame> frame = MakeFrameInstance(zoomTemplate);
    if (!frame) {
        LogError(__FILE__, __LINE__, kFunction, 0,
                 "ZoomTemplate '%s' could not be copied for ZoomContent '%s'. Skipping",
                 zoomTemplate->GetName().c_str(), content->GetName().c_str());
        return false;
    }
    char name[512];
    std::snprintf(name, sizeof(name), "%s_%d", zoomTemplate->GetName().c_str(), m_FrameCounter);
    frame->Rename(name);
    ++m_FrameCounter;
    m_ZoomBackgrounds.push_back(frame->GetZoomBackground());
    std::shared_ptr<CHierarchyObject2D> parent = frame->GetZoomRootNode();
    if (!parent) {
        LogWarning(
            __FILE__, __LINE__, kFunction, 0,
            "ZoomTemplate '%s' doesn't contain ZoomRoot object. ZomContent will be placed as child of ZoomTemplate "
            "object.",
            zoomTemplate->GetName().c_str());
        parent = frame;
    }
    content->SetZoomFrame(frame);
    content->MoveTo(parent->GetObjectSelf(), false);
    parent->SetPivot(content->GetPivot());
    content->SetPosition(vec2{parent->GetWidth() / 2.0f - content->GetWidth() / 2.0f,
                              parent->GetHeight() / 2.0f - content->GetHeight() / 2.0f});
    m_CurrentContent = content;
    return true;
}

std::shared_ptr<CZoomFrame> CZoomScene::MakeFrameInstance(const std::shared_ptr<CZoomFrame>& zoomTemplate) {
    std::shared_ptr<CHierarchyObject> displayParent = zoomTemplate->GetForcedDisplayNode();
    if (!displayParent) displayParent = m_ContentDisplayNode.lock();
    if (zoomTemplate->m_CanBeCloned)
        return displayParent ? CloneObjectThroughStream<CZoomFrame>(zoomTemplate, displayParent) : nullptr;
    // Used directly: moved back under its parent after the close.
    CHierarchyObject* parent = zoomTemplate->GetParentRaw();
    zoomTemplate->SetSavedParent(parent ? rtti_pointer_cast<CHierarchyObject>(parent->GetSelf()) : nullptr);
    if (displayParent) zoomTemplate->MoveTo(displayParent->GetObjectSelf(), false);
    return zoomTemplate;
}

void CZoomScene::HideSource(const SZoomShowParams& params) {
    if (!params.HideSource) return;
    std::shared_ptr<CWidget> source = params.SourceWidget.lock();
    if (!source) return;
    LogWarning(__FILE__, __LINE__, "zk::CZoomScene::HideSource", 4, "Zoom is hiding source.");
    source->Hide();
}

void CZoomScene::ShowFirstZoom(const SZoomShowParams& params) {
    FireTrigger(zoom_names::kOnShowFirst);
    if (!m_LocationZoomingEnabled) return;
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (project && project->IsFastForwarding()) return;
    std::shared_ptr<CWidget> source = params.SourceWidget.lock();
    std::shared_ptr<CBaseScene2D> scene = source ? source->FindParentScene() : nullptr;
    if (!scene || IsDescendantOf(scene->GetObjectSelf())) return;
    m_ZoomedLocationScene = scene;
    const vec2 viewPosition = scene->GetViewOffset();
    const vec2 viewSize = scene->GetViewSize();
    m_SavedCameraRect[0] = viewPosition.x;
    m_SavedCameraRect[1] = viewPosition.y;
    m_SavedCameraRect[2] = viewPosition.x + viewSize.x;
    m_SavedCameraRect[3] = viewPosition.y + viewSize.y;
    // The zoom goes from "Max Zoom Percentage" for a scene that cannot zoom
    // in further to "Min Zoom Percentage" for one already zoomed in fully.
    const float most = std::max(m_MaxZoomPercentage / 100.0f, 1.0f);
    const float least = std::max(m_MinZoomPercentage / 100.0f, 1.0f);
    const float maxFactor = std::max(scene->GetMaxZoomFactor(), 1.0f);
    const float zoomedIn = std::max(scene->GetZoomingRectScale().y, 1.0f);
    const float share = maxFactor > 1.0f ? (zoomedIn - 1.0f) / (maxFactor - 1.0f) : 0.0f;
    const float zoom = most + (least - most) * share;
    const SViewRect sceneRect = scene->GetZoomingRect().GetRect();
    const float viewDiagonal = std::hypot(viewSize.x, viewSize.y);
    const float sceneDiagonal = std::hypot(sceneRect.Width(), sceneRect.Height());
    const float factor = sceneDiagonal / std::max(viewDiagonal / zoom, 1.0f);
    const vec2 point = scene->ScreenToScene(source->GetPositionAbsolute());
    const SViewRect target = scene->GetZoomRectAroundPoint(point, factor, false);
    // The view is held on the rectangle until the last zoom closes.
    scene->SetTemporaryZoomingRect(target, m_AnimationTime, m_AllowDeformation);
}

void CZoomScene::AfterShow(const SEventCallInfo& info) {
    std::shared_ptr<CZoomContent> content;
    std::shared_ptr<CZoomFrame> frame;
    if (!ResolveSender(info, content, frame)) {
        LogError(__FILE__, __LINE__, "zk::CZoomScene::AfterShow", 0,
                 "ZoomScene::AfterShow event called for incorect object.");
        // Not busy any more, so that the zoom can still be closed.
        m_Busy = false;
        return;
    }
    m_Busy = false;
    SetFlagProperty(this, zoom_names::kEnabled, true);
    SetFlagProperty(content.get(), zoom_names::kEnabled, true);
    SetFlagProperty(frame.get(), zoom_names::kEnabled, true);
    SetFlagProperty(m_ContentDisplayNode.lock().get(), zoom_names::kEnabled, true);
    content->FireTrigger("AfterShow");
    frame->FireTrigger("AfterShow");
}

bool CZoomScene::ResolveSender(const SEventCallInfo& info, std::shared_ptr<CZoomContent>& content,
                               std::shared_ptr<CZoomFrame>& frame) {
    if (std::shared_ptr<CZoomContent> sender = rtti_pointer_cast<CZoomContent>(info.sender)) {
        content = sender;
        frame = sender->GetZoomFrame();
    } else if (std::shared_ptr<CScenario> scenario = rtti_pointer_cast<CScenario>(info.sender)) {
        CHierarchyObject* ancestor = CHierarchyObject::From(scenario->FindAncestor(CZoomFrame::GetStaticTypeInfo()));
        frame = ancestor ? rtti_pointer_cast<CZoomFrame>(ancestor->GetSelf()) : nullptr;
        std::shared_ptr<IHierarchyObjectCollection> found =
            frame ? frame->CollectChildren(CZoomContent::GetStaticTypeInfo()) : nullptr;
        CHierarchyObject* first =
            found && found->GetCount() > 0 ? CHierarchyObject::From(found->GetObject(0)) : nullptr;
        content = first ? rtti_pointer_cast<CZoomContent>(first->GetSelf()) : nullptr;
    }
    return content && frame;
}

}  // namespace zk
