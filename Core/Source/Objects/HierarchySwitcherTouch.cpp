// The hierarchy switcher on touch screens: the two-tap touch hint (a looping
// copy of the HUD's switcher scenario over the switcher, with the context
// text on its labels) and the hard press that plays the project's pressure
// scenario and invokes the switcher once per press.

#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/InventoryItemUse.h"
#include "Core/Source/HierarchyAndObjects/HierarchyClone.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/HierarchyAndObjects/InstanceRegistry.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectTapSettings.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"

namespace zk {

namespace {

// The input kind of touch in the engine input's device numbering.
constexpr int kTouchInputKind = 8;
// Gap between a flipped label and its anchor.
constexpr float kLabelFlipGap = 10.0f;

bool IsTouchInputMode() {
    std::shared_ptr<IInput> input = GetInput();
    return input && input->IsTouchAvailable() && input->GetPrimaryInputDevice() == kTouchInputKind;
}

std::shared_ptr<CProject_TapSettings> TapSettingsOf(CHierarchySwitcher& switcher) {
    std::shared_ptr<CProject> project = HierarchyObjectAs<CProject>(switcher.GetProject());
    return project ? project->GetTapSettings() : nullptr;
}

bool HoldsNoItem(const CHierarchySwitcher& switcher) {
    std::shared_ptr<CInstanceRegistry> registry = GetProjectRegistryOf(switcher.GetHierarchyRaw());
    if (!registry) registry = GetCurrentProjectRegistry();
    std::shared_ptr<IInventoryItemUse> inventory = registry ? registry->Find<IInventoryItemUse>() : nullptr;
    return !inventory || !inventory->HasItemInHand();
}

bool IsLeftHandedProfile() {
    std::shared_ptr<IProfile> profile = FindActiveProfile();
    return profile && profile->IsLeftHandedMode();
}

// The first track's target of a scenario, when it is a panel.
std::shared_ptr<CPanel> HintPanelOf(const std::shared_ptr<CScenario>& scenario) {
    std::shared_ptr<CTrack> track = scenario && scenario->GetTrackCount() > 0 ? scenario->GetTrack(0) : nullptr;
    return track ? HierarchyObjectAs<CPanel>(track->GetObject()) : nullptr;
}

void DestroyFromItsHierarchy(const std::shared_ptr<CHierarchyObject>& object) {
    std::shared_ptr<CHierarchy> hierarchy = object ? object->GetOwnerHierarchy() : nullptr;
    if (hierarchy) hierarchy->DestroyObject(object->GetObjectSelf());
}

// The label's place beside the anchor: on the right-hand side of it for
// left-handed players, on the left otherwise, flipped over when it would
// leave the screen.
vec2 PlaceLabelBeside(CHierarchyObject2D& anchor, CHierarchyObject2D& label) {
    const vec2 pivot = anchor.LocalToGlobal(vec2{0.0f, 0.0f}, false);
    const vec2 anchorSize = anchor.LocalToGlobalVector(vec2{anchor.GetWidth(), anchor.GetHeight()});
    const vec2 labelSize = label.LocalToGlobalVector(vec2{label.GetWidth(), label.GetHeight()});
    const std::pair<int, int> screen = GetProjectScreenSize();
    const float width = static_cast<float>(screen.first);
    const float height = static_cast<float>(screen.second);
    float y = pivot.y + anchorSize.y * 0.5f - labelSize.y;
    float x = IsLeftHandedProfile() ? pivot.x + anchorSize.x * 0.5f : pivot.x - (anchorSize.x * 0.5f + labelSize.x);
    if (x + labelSize.x > width)
        x = x - kLabelFlipGap - (labelSize.x + anchorSize.x);
    else if (x < 0.0f)
        x = x + kLabelFlipGap + (labelSize.x + anchorSize.x);
    const float labelPivotY = label.GetPivot().y;
    if (y + labelSize.y - labelPivotY > height) y = height - labelSize.y + labelPivotY;
    return vec2{x, y};
}

}  // namespace

// --- Touch hint ---

bool CHierarchySwitcher::WantsTouchHint() {
    std::shared_ptr<CProject_TapSettings> settings = TapSettingsOf(*this);
    const bool effects = !settings || settings->m_EnableTouchEffectsOnSwitchers;
    return effects && IsTouchInputMode() && m_TwoTapOnTouch != 0 && !IsOneTapSwitch();
}

void CHierarchySwitcher::OnTouchHintRequested() {
    if (!CanBeUsed()) return;
    CComment::HideAll();
    HideTouchHint();
    ToggleTouchHint();
}

bool CHierarchySwitcher::ToggleTouchHint() {
    if (!IsTouchInputMode()) return false;
    if (m_HintShown) {
        HideTouchHint();
        return false;
    }
    if (!ShowTouchHint()) return false;
    m_HintShown = true;
    return true;
}

bool CHierarchySwitcher::ShowTouchHint() {
    std::shared_ptr<CHUD> hud = GetActiveHUD();
    std::shared_ptr<CScenario> source = hud ? hud->GetTouchSwitcherScenario() : nullptr;
    if (!source || source->GetTrackCount() == 0 || !source->GetTrack(0)) return false;
    std::shared_ptr<CScenario> hint = CloneObject<CScenario>(source, hud);
    if (!hint) return false;
    if (hint->GetTrackCount() == 0 || !hint->GetTrack(0)) {
        DestroyFromItsHierarchy(hint);
        return false;
    }
    hint->SetAutoDelete(false);
    hint->SetLooped(true);
    std::shared_ptr<CPanel> panel = HintPanelOf(hint);
    if (panel) {
        panel->SetPositionAbsolute(GetPositionAbsolute());
        const std::string image = GetHintImage();
        if (!image.empty()) panel->SetTextureName(image);
    }
    if (ShowsCursorContextText() && !m_CursorContextText.empty() && HoldsNoItem(*this)) {
        m_ContextTextShown = true;
        PlaceCursorContextLabels(hint, panel);
    }
    hint->Play();
    m_HintScenario = hint;
    return true;
}

void CHierarchySwitcher::HideTouchHint() {
    if (!m_HintShown) return;
    if (std::shared_ptr<CScenario> hint = m_HintScenario.lock()) {
        hint->Stop();
        DestroyFromItsHierarchy(hint);
    }
    m_HintScenario.reset();
    m_HintShown = false;
    m_ContextTextShown = false;
}

void CHierarchySwitcher::PlaceCursorContextLabels(const std::shared_ptr<CHierarchyObject>& hint,
                                                  const std::shared_ptr<CHierarchyObject2D>& anchor) {
    std::shared_ptr<IHierarchyObjectCollection> labels =
        hint ? hint->CollectChildren(CLabel::GetStaticTypeInfo()) : nullptr;
    for (int i = 0; labels && i < labels->GetCount(); ++i) {
        std::shared_ptr<CLabel> label = HierarchyObjectAs<CLabel>(labels->GetObject(i));
        if (!label) continue;
        CHierarchyObject* parent = label->GetParentRaw();
        std::shared_ptr<CHierarchyObject2D> parent2D =
            parent ? HierarchyObjectAs<CHierarchyObject2D>(parent->GetObjectSelf()) : nullptr;
        if (parent2D && anchor) parent2D->SetPositionAbsolute(anchor->GetPositionAbsolute());
        label->SetCaption(m_CursorContextText);
        label->AdjustWidthToText();
        label->SetVisible(true);
        label->SetNoInput(true);
        CHierarchyObject2D* placedBy = parent2D ? parent2D.get() : anchor.get();
        if (placedBy) label->SetPositionAbsolute(PlaceLabelBeside(*placedBy, *label));
    }
}

void CHierarchySwitcher::Update(float timeStep) {
    CGameObject::Update(timeStep);
    if (m_HintShown) FollowWithHint();
}

void CHierarchySwitcher::FollowWithHint() {
    std::shared_ptr<CScenario> hint = m_HintScenario.lock();
    std::shared_ptr<CPanel> panel = HintPanelOf(hint);
    if (!panel) return;
    panel->SetPositionAbsolute(GetPositionAbsolute());
    if (m_ContextTextShown) PlaceCursorContextLabels(hint, panel);
}

// --- Hard press ---

bool CHierarchySwitcher::IsForceTouchGesture(const SGestureEventInfo* info) {
    return info && info->GestureType == EGestureType::SimpleTouch && info->InputDevice == kTouchInputDevice;
}

void CHierarchySwitcher::GetExpectedGestures(std::set<int>& kinds) {
    CGameObject::GetExpectedGestures(kinds);
    kinds.insert(EGestureType::Tap);
    kinds.insert(EGestureType::FirstTouch);
    kinds.insert(EGestureType::SimpleTouch);
}

void CHierarchySwitcher::RemoveForceTouchObject() {
    std::shared_ptr<CHierarchyObject> clone = std::move(m_ForceTouchObject);
    m_ForceTouchObject.reset();
    m_ForceTouchScenario.reset();
    DestroyFromItsHierarchy(clone);
}

void CHierarchySwitcher::GestureStart(SGestureEventInfo* info) {
    CGameObject::GestureStart(info);
    if (!IsForceTouchGesture(info)) return;
    // A clone left from an earlier press goes first; the new press may
    // invoke the switcher again.
    RemoveForceTouchObject();
    m_ForceTouchInvoked = false;
    std::shared_ptr<CProject_TapSettings> settings = TapSettingsOf(*this);
    std::shared_ptr<CWidget> source = settings ? settings->Get3DTouchScenario() : nullptr;
    if (!source) return;
    m_ForceTouchObject = CloneObject<CHierarchyObject>(source, GetSelf());
    if (!m_ForceTouchObject) return;
    std::shared_ptr<IHierarchyObjectCollection> scenarios =
        m_ForceTouchObject->CollectChildren(CScenario::GetStaticTypeInfo());
    m_ForceTouchScenario =
        scenarios && scenarios->GetCount() > 0 ? HierarchyObjectAs<CScenario>(scenarios->GetObject(0)) : nullptr;
    if (m_ForceTouchScenario) {
        m_ForceTouchScenario->ComputeDuration();
        m_ForceTouchScenario->SetTimeIndicator(0.0f);
        m_ForceTouchScenario->ApplyTimeToTracks(0.0f);
    }
    if (std::shared_ptr<CHierarchyObject2D> moved =
            HierarchyObjectAs<CHierarchyObject2D>(m_ForceTouchObject->GetObjectSelf()))
        moved->SetPositionAbsolute(info->Position);
    m_ForceTouchStarted = false;
}

void CHierarchySwitcher::GestureUpdate(SGestureEventInfo* info) {
    CGameObject::GestureUpdate(info);
    if (!IsForceTouchGesture(info) || m_ForceTouchInvoked || !CanBeUsed()) return;
    std::shared_ptr<CProject_TapSettings> settings = TapSettingsOf(*this);
    const float force = info->Pressure;
    const bool invoke = settings && settings->m_PressureInvokeForce <= force;
    if (m_ForceTouchScenario && ((settings && settings->m_PressureStartForce <= force) || m_ForceTouchStarted)) {
        m_ForceTouchStarted = true;
        const float time = m_ForceTouchScenario->GetDuration() * force;
        m_ForceTouchScenario->SetTimeIndicator(time);
        m_ForceTouchScenario->ApplyTimeToTracks(time);
        if (std::shared_ptr<CHierarchyObject2D> moved =
                HierarchyObjectAs<CHierarchyObject2D>(m_ForceTouchObject->GetObjectSelf()))
            moved->SetPositionAbsolute(info->Position);
    }
    if (!invoke) return;
    m_ForceTouchInvoked = true;
    RemoveForceTouchObject();
    SwitchToTarget();
}

void CHierarchySwitcher::GestureEnd(SGestureEventInfo* info) {
    CGameObject::GestureEnd(info);
    if (IsForceTouchGesture(info)) RemoveForceTouchObject();
}

void CHierarchySwitcher::GestureCancel(SGestureEventInfo* info) {
    CGameObject::GestureCancel(info);
    if (IsForceTouchGesture(info)) RemoveForceTouchObject();
}

}  // namespace zk
