// The use of a hierarchy switcher: the switch itself (scenario with the
// input held on the map-switch layer, the zoom towards the switcher,
// "OnMove", the sound, "Active"), and the pointer and gamepad input that
// leads to it.

#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/InventoryItemUse.h"
#include "Core/Source/HierarchyAndObjects/InstanceRegistry.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectTapSettings.h"
#include "Core/Source/Services/Services.h"

#include <cmath>

namespace zk {

namespace {

constexpr int32_t kSwitcherLeftClick = 0;
constexpr int32_t kSwitcherTouchClick = 3;
// The fader the zoom lasts as long as: the fade-out of ordinary maps.
constexpr int kZoomFaderSet = 1;
constexpr int kZoomFaderIndex = 0;

std::shared_ptr<CProject> ProjectOf(CHierarchySwitcher& switcher) {
    CHierarchyObject* held = CHierarchyObject::From(switcher.GetProject());
    return held ? rtti_pointer_cast<CProject>(held->GetSelf()) : nullptr;
}

float Length(const vec2& value) { return std::sqrt(value.x * value.x + value.y * value.y); }

bool NoItemInHand(const CHierarchySwitcher& switcher) {
    std::shared_ptr<CInstanceRegistry> registry = GetProjectRegistryOf(switcher.GetHierarchyRaw());
    if (!registry) registry = GetCurrentProjectRegistry();
    std::shared_ptr<IInventoryItemUse> inventory = registry ? registry->Find<IInventoryItemUse>() : nullptr;
    return !inventory || !inventory->HasItemInHand();
}

}  // namespace

// --- The switch ---

void CHierarchySwitcher::SwitchToTarget() {
    // The actions below may destroy the switcher; it lives until the use ends.
    const std::shared_ptr<CRttiClass> keepAlive = GetSelf();
    MarkAsUsed();
    std::shared_ptr<CHierarchy> target = GetTargetHierarchy();
    if (target && target == GetOwnerHierarchy()) return;
    if (!AreConditionsMet()) return;
    if (std::shared_ptr<CScenario> scenario = GetSwitchScenario()) {
        scenario->Play();
        scenario->TryConnectUniqueTriggerTo("OnEnd", keepAlive, "DoSwitchTarget");
        if (IActiveWidgetsFilter* filter = GetInputWidgetsFilter()) {
            filter->ClearFilter(kSwitchInputFilterLayer);
            filter->AddBlockedClass("CWidget", kSwitchInputFilterLayer);
        }
    } else {
        DoSwitchTarget();
    }
    ZoomTowardsSwitcher();
    FireActions("OnMove");
    FireTrigger("OnMove");
    if (!m_SwitchSound.empty())
        if (std::shared_ptr<CSoundManager> sounds = CSoundManager::GetInstance()) sounds->Play(m_SwitchSound, false);
}

void CHierarchySwitcher::DoSwitchTarget() {
    if (std::shared_ptr<CScenario> scenario = GetSwitchScenario()) {
        scenario->DisconnectTrigger("OnEnd", GetSelf(), "DoSwitchTarget");
        if (IActiveWidgetsFilter* filter = GetInputWidgetsFilter()) filter->ClearFilter(kSwitchInputFilterLayer);
    }
    SetActiveFlag(true);
}

void CHierarchySwitcher::ZoomTowardsSwitcher() {
    if (!m_ZoomEnable) return;
    std::shared_ptr<CBaseScene2D> scene = FindScene();
    if (!scene) return;
    const float scale = m_TargetScale / 100.0f;
    const float a = scale > 1.0f ? scale : 1.0f;
    const float* rect = scene->GetDefaultZoomingRect().Rect;
    const float diagonal = Length(vec2{rect[2] - rect[0], rect[3] - rect[1]});
    const float t = Length(scene->GetViewSize()) / a;
    const float b = t > 1.0f ? t : 1.0f;
    const float zoom = diagonal / b;
    // A zooming rectangle without area gives no zoom to aim at.
    if (!(zoom > 0.0f) || !std::isfinite(zoom)) return;
    std::shared_ptr<CProject> project = ProjectOf(*this);
    const float duration = project ? project->GetFaderDuration(kZoomFaderSet, kZoomFaderIndex) : kDefaultZoomDuration;
    const vec2 focus = LocalToGlobal(m_CustomOffsetEnable ? m_CustomOffset : vec2{0.0f, 0.0f}, false);
    // Fitted: the view stays inside the zooming rectangle and the device's limits.
    scene->ZoomAroundPoint(scene->ScreenToScene(focus), duration, zoom, true);
}

// --- Pointer ---

void CHierarchySwitcher::MouseClick(int32_t kind, const vec2& position) {
    CGameObject::MouseClick(kind, position);
    if (kind == kSwitcherLeftClick) {
        if (!CanBeUsed()) return;
        CComment::HideAll();
        HideTouchHint();
        SwitchToTarget();
    } else if (kind == kSwitcherTouchClick) {
        OnTouchTap();
    }
}

void CHierarchySwitcher::OnTouchTap() {
    if (!CanBeUsed()) return;
    std::shared_ptr<CProject> project = ProjectOf(*this);
    std::shared_ptr<CProject_TapSettings> settings = project ? project->GetTapSettings() : nullptr;
    const bool effects = !settings || settings->m_EnableTouchEffectsOnSwitchers;
    CComment::HideAll();
    // Evaluated in this order: the hint toggles only for two-tap switchers.
    if (!effects || m_TwoTapOnTouch == 0 || IsOneTapSwitch() || !ToggleTouchHint()) SwitchToTarget();
}

void CHierarchySwitcher::MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) {
    CGameObject::MouseEnter(previous, position);
    if (AreConditionsMet())
        if (std::shared_ptr<ICursor> cursor = GetCursor())
            cursor->SetCursor(kCursorLayer, m_CustomCursor.empty() ? m_Cursor : m_CustomCursor);
    if (ShowsCursorContextText() && NoItemInHand(*this))
        if (std::shared_ptr<CHUD> hud = GetActiveHUD())
            hud->ShowCursorContextTextPlain(m_CursorContextText, color{1.0f, 1.0f, 1.0f, 1.0f}, std::string());
    std::shared_ptr<CScenario> highlight = m_HighlightScenario.lock();
    if (!highlight) return;
    if (!highlight->IsPlaying())
        highlight->PlayForward();
    else if (!highlight->IsForward())
        highlight->ChangeDirection();
}

void CHierarchySwitcher::MouseLeave(const HierarchyObjectPtr& next, const vec2& position) {
    CGameObject::MouseLeave(next, position);
    if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->SetCursor(kCursorLayer, std::string());
    if (ShowsCursorContextText())
        if (std::shared_ptr<CHUD> hud = GetActiveHUD()) hud->HideCursorContextTextPlain();
    std::shared_ptr<CScenario> highlight = m_HighlightScenario.lock();
    if (!highlight) return;
    if (!highlight->IsPlaying())
        highlight->PlayBackward();
    else if (highlight->IsForward())
        highlight->ChangeDirection();
}

void CHierarchySwitcher::OnPointerClick(const std::shared_ptr<CWidget>& clicked, const vec2&, int32_t, int32_t) {
    if (m_HintShown && clicked.get() != this) HideTouchHint();
}

void CHierarchySwitcher::OnTap(const std::shared_ptr<CWidget>& tapped, const vec2&) {
    if (m_HintShown && tapped.get() != this) HideTouchHint();
}

// --- Gamepad ---

void CHierarchySwitcher::GetSupportedGamepadActions(std::vector<int32_t>& actions) {
    if (!IsActive() || !AreConditionsMet()) return;
    if (IsBackSwitcher() || HasBackCursor()) {
        actions.push_back(kGamepadSwitchBack);
        return;
    }
    std::shared_ptr<CProject> project = ProjectOf(*this);
    if (project && project->IsSwitchingMap()) return;
    actions.push_back(IsCloseUpSwitcher() ? kGamepadSwitchCloseUp : kGamepadSwitch);
}

void CHierarchySwitcher::GetGamepadActionTexts(int32_t action, SGamepadActionTexts& texts) {
    if (action != kGamepadSwitch && action != kGamepadSwitchCloseUp && action != kGamepadSwitchBack) return;
    if (ShowsCursorContextText() && !m_CursorContextText.empty()) texts.text = m_CursorContextText;
    texts.icon = GetHintImage();
}

bool CHierarchySwitcher::OnGamepadAction(int32_t action) {
    if (action != kGamepadSwitch && action != kGamepadSwitchCloseUp && action != kGamepadSwitchBack)
        return CGameObject::OnGamepadAction(action);
    if (!IsActive()) return false;
    SwitchToTarget();
    return true;
}

}  // namespace zk
