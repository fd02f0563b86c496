// CHighLight: invoking, the second start stage, stretching over the screen
// (and the stay under the HUD), closing and hiding.

#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Highlight/HighLight.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Widgets/Label.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

namespace {

// Closing outside the current map is finished within the call, in at most
// this many fade steps.
constexpr int kMaxImmediateFadeSteps = 100;
constexpr float kImmediateFadeStep = 1000.0f;

}  // namespace

void CHighLight::Invoke() {
    if (m_FadingIn) return;
    LogMessage(__FILE__, __LINE__, "zk::CHighLight::Invoke", 1, "%s: Invoke HL", GetPath().c_str());
    ShowHighlight();
    if (std::shared_ptr<CLabel> label = m_Label.lock()) label->Hide();
    m_DelayPending = true;
    m_HLActive = true;
    m_FadingIn = false;
    m_Closing = false;
    m_DelayLeft = m_DelayTime;
    m_InReach = false;
    if (m_FollowTheCursor) {
        SetNoInput(true);
        RegisterFlashlightInput();
        PlaceFlashlightAtPointer();
    } else {
        SetNoInput(!m_CatchInput);
        LockInventoryBar(true);
    }
    if (m_DelayTime == 0.0f) DelayedInvoke();
}

void CHighLight::DelayedInvoke() {
    m_DelayPending = false;
    LogMessage(__FILE__, __LINE__, "zk::CHighLight::DelayedInvoke", 1, "%s: HL Call On Show actions",
               GetPath().c_str());
    FireActions("OnShow");
    if (m_FollowTheCursor) PlaceFlashlightAtPointer();
    m_FadingIn = true;
    m_Closing = false;
    if (std::shared_ptr<CLabel> label = m_Label.lock()) {
        label->SetNoInput(true);
        m_TypingTime = 0.0f;
        m_TextDelayLeft = m_TextEnterDelay;
        m_FullText = label->GetCaption();
        if (m_ShowSpeed != 0.0f)
            label->SetCaption(std::string());
        else
            label->SetCaption(m_FullText);
        label->Show();
    }
    if (m_FadeTime == 0.0f) FadeInStep(0.0f);
    if (CSoundManager::GetInstance() && !m_FullText.empty()) PlayCommentVoice(m_FullText, true);
}

void CHighLight::CoverScreen(const std::shared_ptr<CBaseScene2D>& scene) {
    const float* native = GetProjectNativeResolution();
    const vec2 size = scene ? scene->GetDesignResolution() : vec2{native[0], native[1]};
    SetPivot(vec2{0.0f, 0.0f});
    SetPositionAbsolute(scene ? scene->SceneToScreen(vec2{0.0f, 0.0f}) : vec2{0.0f, 0.0f});
    SetWidth(size.x);
    SetHeight(size.y);
}

void CHighLight::ShowHighlight() {
    std::shared_ptr<CBaseScene2D> scene = FindParentScene();
    std::shared_ptr<CLabel> label = m_Label.lock();
    const vec2 labelPosition = label ? label->GetPositionAbsolute() : vec2{};
    const vec2 oldPosition = GetPosition();
    const float oldHeight = GetHeight();
    const float oldWidth = GetWidth();
    const vec2 pivotGlobal = LocalToGlobal(GetPivot(), true);

    std::shared_ptr<CHUD> hud = GetActiveHUD();
    if (m_MoveHLToHUD && hud && hud->IsActive() && GetHierarchyRaw()) {
        if (CHierarchyObject* parent = CHierarchyObject::From(GetParent())) m_ParentObject = parent->GetSelf();
        HierarchyObjectPtr target = CHUD::GetHighlightParent();
        if (!target || !GetHierarchyRaw()->MoveObject(GetObjectSelf(), target, false))
            LogError(__FILE__, __LINE__, "zk::CHighLight::ShowHighlight", 1, "Couldn't move Highlight to hud!");
    }

    CoverScreen(scene);
    const vec2 newPosition = GetPosition();
    if (oldWidth > 0.0f && oldHeight > 0.0f) {
        // The background texture keeps the place and size it had on the
        // unstretched highlight.
        const float u0 = (newPosition.x - oldPosition.x) / oldWidth;
        const float v0 = (newPosition.y - oldPosition.y) / oldHeight;
        m_UVRect[0] = u0;
        m_UVRect[1] = v0;
        m_UVRect[2] = u0 + GetWidth() / oldWidth;
        m_UVRect[3] = v0 + GetHeight() / oldHeight;
    } else {
        m_UVRect[0] = m_UVRect[1] = 0.0f;
        m_UVRect[2] = m_UVRect[3] = 1.0f;
    }
    SetPivot(GlobalToLocal(pivotGlobal, true));
    if (label) label->SetPositionAbsolute(labelPosition);
    if (std::shared_ptr<CHierarchyObject2D> spot = m_FlashlightSpot.lock()) spot->Show();
    Show();
}

void CHighLight::StartClosing() {
    if (!m_HLActive || m_Closing) return;
    m_FadingIn = false;
    m_Closing = true;
    if (IsInCurrentMap()) return;
    for (int step = 0; step < kMaxImmediateFadeSteps && IsActive(); ++step) FadeOut(kImmediateFadeStep);
}

bool CHighLight::IsInCurrentMap() const {
    std::shared_ptr<CProject> project = GetCurrentProject();
    if (!project || !GetHierarchyRaw()) return false;
    std::shared_ptr<IHierarchy> current = project->GetCurrentHierarchy();
    return current && std::dynamic_pointer_cast<CHierarchy>(current).get() == GetHierarchyRaw();
}

void CHighLight::DoHideHighlight(bool fireFinished) {
    m_Alpha = 0.0f;
    m_DelayPending = m_FadingIn = m_Closing = m_HLActive = false;
    std::shared_ptr<CHierarchyObject> parent = m_ParentObject.lock();
    if (parent && GetHierarchyRaw() && parent.get() != CHierarchyObject::From(GetParent()))
        GetHierarchyRaw()->MoveObject(GetObjectSelf(), parent->GetObjectSelf(), false);
    CoverScreen(FindParentScene());
    m_UVRect[0] = m_UVRect[1] = 0.0f;
    m_UVRect[2] = m_UVRect[3] = 1.0f;
    if (std::shared_ptr<CHierarchyObject2D> spot = m_FlashlightSpot.lock()) spot->Hide();
    Hide();
    if (std::shared_ptr<CLabel> label = m_Label.lock()) label->Hide();
    if (!m_FollowTheCursor) LockInventoryBar(false);
    if (fireFinished) {
        LogMessage(__FILE__, __LINE__, "zk::CHighLight::DoHideHighlight", 1, "%s: HL Call On Finished actions",
                   GetPath().c_str());
        FireActions("OnHLFinished");
    }
    if (m_FollowTheCursor) UnregisterFlashlightInput();
}

void CHighLight::LockInventoryBar(bool lock) {
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    if (!inventory) return;
    if (lock)
        inventory->LockInventory(GetSelf());
    else
        inventory->UnlockInventory(GetSelf());
}

}  // namespace zk
