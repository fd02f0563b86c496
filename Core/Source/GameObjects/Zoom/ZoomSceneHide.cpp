// CZoomScene: hiding a content. The hide scenario's keys are written and
// the scenario plays; its end (AfterHide) puts the content back into the
// cache node, drops or returns the frame instance and brings a zoom waiting
// in the background node back on top. The last zoom of a stack gives the
// location's camera its view back.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomFrame.h"
#include "Core/Source/GameObjects/Zoom/ZoomNames.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <string>

namespace zk {

void CZoomScene::HideZoomContent(const std::shared_ptr<CZoomContent>& content) {
    constexpr const char* kFunction = "zk::CZoomScene::HideZoomContent";
    if (!content) {
        LogError(__FILE__, __LINE__, kFunction, 0, "HideZoomContent called without valid content.");
        return;
    }
    if (m_Busy) {
        LogWarning(__FILE__, __LINE__, kFunction, 1, "Try to close zoom during closing zoom");
        return;
    }
    std::shared_ptr<CZoomFrame> frame = content->GetZoomFrame();
    if (!frame)
        LogWarning(__FILE__, __LINE__, kFunction, 0, "Zoom frame not available for zoomContent %s.",
                   content->GetName().c_str());
    // The zoom that comes on top again gets its blurred picture back.
    if (m_BlurLevels.size() > 1) CreateBlurRenderSequence(m_BlurLevels[m_BlurLevels.size() - 2], false, false, false);
    m_Busy = true;
    content->NotifyHiding();
    SetFlagProperty(content.get(), zoom_names::kEnabled, false);
    std::shared_ptr<CHierarchyObject> background = m_ContentBackgroundNode.lock();
    const bool zoomWaits = background && background->GetChildCount() > 0;
    const char* hiding = content->IsExpired() ? zoom_names::kOnHidingExpired : zoom_names::kOnHiding;
    content->FireTrigger(hiding);
    content->FireActions(hiding);
    if (frame) frame->FireTrigger(zoom_names::kOnHiding);
    content->PlayCloseSound();
    LogWarning(__FILE__, __LINE__, kFunction, 2, "ZoomSceneHide");
    const SZoomShowParams params = content->GetShowParams();
    PrepareScenarioKeysOnHide(params, frame);
    FireTrigger(zoom_names::kOnHide);
    if (!zoomWaits) {
        HideLastZoom();
        m_FirstZoomShown = false;
    }
    StopHintEffects();
    if (m_FrameCounter > 0) --m_FrameCounter;
    std::shared_ptr<CScenario> hide = frame ? frame->GetHideScenario() : nullptr;
    if (hide) {
        hide->ConnectUniqueTriggerTo("OnEnd", GetSelf(), "AfterHide");
        hide->Play();
    } else {
        LogWarning(__FILE__, __LINE__, kFunction, 0,
                   "Hide scenario was not applied to ZoomTemplate! This is probably an error!");
        AfterHide(SEventCallInfo{content});
    }
    // A frame the hide already dropped has no background scenario left.
    if (std::shared_ptr<CScenario> backgroundHide = frame ? frame->GetBackgroundHideScenario() : nullptr)
        if (backgroundHide->GetHierarchyRaw()) backgroundHide->Play();
}

void CZoomScene::FinishTransition() {
    if (!m_Busy) return;
    std::shared_ptr<CZoomContent> content = m_CurrentContent;
    std::shared_ptr<CZoomFrame> frame = content ? content->GetZoomFrame() : nullptr;
    if (!frame) return;
    for (const std::shared_ptr<CScenario>& scenario : {frame->GetShowScenario(), frame->GetHideScenario()})
        if (scenario && scenario->IsPlaying()) scenario->FastForward();
}

void CZoomScene::StopHintEffects() {
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (!project) return;
    CProjectParticipants::ForEach([&](CProjectParticipant& participant) { participant.StopHintEffects(*project); });
}

void CZoomScene::HideLastZoom() {
    FireTrigger(zoom_names::kOnHideLast);
    std::shared_ptr<CBaseScene2D> scene = m_ZoomedLocationScene.lock();
    if (!scene) return;
    scene->ClearTemporaryZoomingRect(0.0f, false);
    const SViewRect saved = SViewRect::FromArray(m_SavedCameraRect);
    if (saved.Width() != 0.0f && saved.Height() != 0.0f)
        scene->ZoomToRect(saved, saved.Size(), m_AnimationTime, kCameraMoveCurve);
    else
        scene->Unzoom(m_AnimationTime);
    m_ZoomedLocationScene.reset();
}

void CZoomScene::AfterHide(const SEventCallInfo& info) {
    constexpr const char* kFunction = "zk::CZoomScene::AfterHide";
    std::shared_ptr<CZoomContent> content;
    std::shared_ptr<CZoomFrame> frame;
    if (!ResolveSender(info, content, frame)) {
        LogError(__FILE__, __LINE__, kFunction, 0, "ZoomScene::AfterHide event called for incorect object.");
        // Not busy any more, so that the zoom can still be closed.
        m_Busy = false;
        return;
    }
    m_TopZoomClosed = content == GetOpenedZoomContent();
    if (m_TopZoomClosed) m_CurrentContent.reset();
    if (std::shared_ptr<CScenario> hide = frame->GetHideScenario())
        hide->DisconnectTrigger("OnEnd", GetSelf(), "AfterHide");
    LogWarning(__FILE__, __LINE__, kFunction, 1, "AfterHide");
    SetFlagProperty(content.get(), zoom_names::kVisible, false);
    content->NotifyHidden();
    const SZoomShowParams& params = content->GetShowParams();
    if (params.ShowSourceAfterHiding)
        if (std::shared_ptr<CWidget> source = params.SourceWidget.lock()) source->Show();
    if (std::shared_ptr<CHierarchyObject> cache = GetZoomsCacheNode()) content->MoveTo(cache->GetObjectSelf(), false);
    content->SetZoomFrame(nullptr);
    const bool expired = content->IsExpired();
    if (expired) {
        content->FireTrigger(zoom_names::kOnHideExpired);
        content->FireActions(zoom_names::kOnHideExpired);
        RemoveFromHudZooms(content);
        content->ReturnToContentNode();
    }
    content->FireTrigger(zoom_names::kOnHide);
    content->FireActions(zoom_names::kOnHide);
    m_Busy = false;
    ReleaseFrameInstance(frame);
    PopBlurLevel();
    if (m_TopZoomClosed) BringWaitingZoomBack();
    if (expired) {
        content->Hide();
        content->FireTrigger(zoom_names::kOnHiding);
    }
}

void CZoomScene::ReleaseFrameInstance(const std::shared_ptr<CZoomFrame>& frame) {
    if (frame->m_CanBeCloned) {
        if (std::shared_ptr<CHierarchy> hierarchy = frame->GetOwnerHierarchy())
            hierarchy->DestroyObject(frame->GetObjectSelf());
        return;
    }
    if (std::shared_ptr<CHierarchyObject> parent = frame->GetSavedParent())
        frame->MoveTo(parent->GetObjectSelf(), false);
    // The template takes back its own name: the next show appends its
    // counter to that, not to this show's name.
    const std::string& name = frame->GetName();
    const size_t cut = name.find_last_of('_');
    if (cut != std::string::npos && cut + 1 < name.size() &&
        name.find_first_not_of("0123456789", cut + 1) == std::string::npos)
        frame->Rename(name.substr(0, cut));
}

void CZoomScene::BringWaitingZoomBack() {
    constexpr const char* kFunction = "zk::CZoomScene::AfterHide";
    if (!m_ZoomBackgrounds.empty()) m_ZoomBackgrounds.pop_back();
    std::shared_ptr<CHierarchyObject> background = m_ContentBackgroundNode.lock();
    const uint32_t waiting = background ? background->GetChildCount() : 0;
    if (waiting == 0) {
        // The last zoom closed.
        m_WasVisible = false;
        SetFlagProperty(this, zoom_names::kVisible, false);
        SetFlagProperty(this, zoom_names::kEnabled, false);
        if (std::shared_ptr<CProject> project = FindOwningProject(*this)) project->SetHardwareKeysReady();
        return;
    }
    CHierarchyObject* last = CHierarchyObject::From(background->GetChild(waiting - 1));
    std::shared_ptr<CZoomFrame> frame = last ? rtti_pointer_cast<CZoomFrame>(last->GetSelf()) : nullptr;
    if (!frame) {
        LogWarning(__FILE__, __LINE__, kFunction, 0,
                   "Inactive zooms container has children but they are not CZoomFrames.");
        return;
    }
    LogWarning(__FILE__, __LINE__, kFunction, 0, "Moving zoom from background to top.. %s", frame->GetName().c_str());
    std::shared_ptr<CHierarchyObject> display = frame->GetForcedDisplayNode();
    if (!display) display = m_ContentDisplayNode.lock();
    if (display) frame->MoveTo(display->GetObjectSelf(), false);
    SetFlagProperty(frame.get(), zoom_names::kEnabled, true);
    std::shared_ptr<IHierarchyObjectCollection> found = frame->CollectChildren(CZoomContent::GetStaticTypeInfo());
    CHierarchyObject* first = found && found->GetCount() > 0 ? CHierarchyObject::From(found->GetObject(0)) : nullptr;
    m_CurrentContent = first ? rtti_pointer_cast<CZoomContent>(first->GetSelf()) : nullptr;
}

}  // namespace zk
