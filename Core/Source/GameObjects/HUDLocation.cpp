// CHUD in the running location: its frame update, location entry (with the
// back switcher found again) and leave, the gamepad inputs and actions it
// answers, activation, the fast-forward of its transitions and the help
// label laid out between its snap objects.
#include "Core/Source/GameObjects/HUD.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"
#include "Core/Source/Widgets/Label.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cmath>

namespace zk {
namespace {

// Gamepad input kinds the HUD drives: the location inputs and the minigame
// input.
constexpr int32_t kHudLocationInputs[] = {11, 12, 14, 15};
constexpr int32_t kHudMinigameInput = 17;
constexpr int32_t kActivateOn = 0;
constexpr int32_t kDeactivateOn = 1;

// Gamepad actions the HUD performs.
constexpr int32_t kShowMinigameHelpAction = 33;
constexpr int32_t kHideMinigameHelpAction = 34;
constexpr int32_t kSwitchBackAction = CHierarchySwitcher::kGamepadSwitchBack;

constexpr const char* kBackCursorName = "Nav Back";

bool LeadsBack(CHierarchySwitcher& switcher) {
    return switcher.IsBackSwitcher() || switcher.HasBackCursor() || switcher.GetCursorName() == kBackCursorName;
}

}  // namespace

void CHUD::Update(float timeStep) {
    CPanel::Update(timeStep);
    if (IsEditorMode()) return;
    UpdateCursorContextPosition();
    // The hidden-object scenes' and games' per-frame passes run through
    // their participants' frame, while a HUD is active.
}

// --- Location ---

void CHUD::EnterLocation() {
    CPanel::EnterLocation();
    RefreshSkipAvailability();
    if (m_HideBlackbarsOnEnterLocation) {
        HideBlackbars();
        m_HideBlackbarsOnEnterLocation = false;
    }
    FindBackSwitcher();
    FireTrigger("OnEnterLocation");
}

void CHUD::LeaveLocation() { FireTrigger("OnLeaveLocation"); }

void CHUD::FindBackSwitcher() {
    m_BackSwitcher.reset();
    std::vector<std::shared_ptr<CHierarchySwitcher>> switchers;
    CollectInHierarchy(switchers);
    for (const std::shared_ptr<CHierarchySwitcher>& switcher : switchers) {
        if (!switcher->IsVisible() || switcher->IsNoInput() || !LeadsBack(*switcher)) continue;
        m_BackSwitcher = switcher;
        return;
    }
    ZK_LOG_MESSAGE(0, "Can't find backswitcher on current location.");
}

// --- Gamepad ---

int32_t CHUD::GetGamepadInputTriggers(std::vector<std::pair<int32_t, std::string>>& triggers, int32_t type) {
    for (int32_t location : kHudLocationInputs) {
        if (type != location) continue;
        triggers.emplace_back(kActivateOn, "OnEnterLocation");
        triggers.emplace_back(kDeactivateOn, "OnLeaveLocation");
        return type;
    }
    if (type == kHudMinigameInput) {
        triggers.emplace_back(kActivateOn, "OnMinigameShow");
        triggers.emplace_back(kDeactivateOn, "OnMinigameHide");
    }
    return type;
}

void CHUD::GetSupportedGamepadActions(std::vector<int32_t>& actions) {
    actions.push_back(kShowMinigameHelpAction);
    actions.push_back(kHideMinigameHelpAction);
    if (GetBackSwitcher()) actions.push_back(kSwitchBackAction);
}

bool CHUD::OnGamepadAction(int32_t action) {
    if (action == kSwitchBackAction) {
        if (std::shared_ptr<CHierarchySwitcher> back = GetBackSwitcher()) back->SwitchToTarget();
        return true;
    }
    if (action != kShowMinigameHelpAction && action != kHideMinigameHelpAction) return false;
    if (m_ShowHelpTime > 0.0f) KillTimer(kHideHelpTimer);
    std::shared_ptr<CScenario> scenario = m_ShowHelpScenario.lock();
    if (!scenario) return false;
    const bool show = action == kShowMinigameHelpAction;
    if (show) {
        // Standing at its end: the help is shown already. The duration is
        // taken from the tracks, since a scenario that never played has
        // none yet.
        if (!scenario->IsPlaying() && scenario->GetCurrentTime() >= scenario->ComputeDuration()) return true;
    } else if (scenario->GetCurrentTime() < 0.0f) {
        return true;
    }
    scenario->SetDirection(show);
    if (!scenario->IsPlaying()) scenario->Play();
    FireActions(show ? "OnGamepadMinigameHelpShow" : "OnGamepadMinigameHelpHide");
    return true;
}

// --- Activation ---

void CHUD::Activate() {
    ZK_LOG_MESSAGE(0, "Hud is active.");
    SwitchWidgets(true);
}

void CHUD::Deactivate() {
    ZK_LOG_MESSAGE(0, "Hud is NOT active.");
    SwitchWidgets(false);
}

void CHUD::SwitchWidgets(bool on) {
    std::vector<std::shared_ptr<CWidget>> widgets;
    LockReferences(m_AdditionalWidgetsToBlock, widgets);
    SetNoInput(!on);
    SetEnabled(on);
    for (const std::shared_ptr<CWidget>& widget : widgets) {
        widget->SetNoInput(!on);
        widget->SetEnabled(on);
    }
}

bool CHUD::IsActive() { return IsInputEnabled() && IsEnabled(); }

void CHUD::SetActive(bool active) {
    if (active)
        Activate();
    else
        Deactivate();
}

void CHUD::FastForwardTransitions() {
    // The inventory bar lives in its own feature, which ends its effect.
    if (std::shared_ptr<CProject> project = FindOwningProject(*this))
        CProjectParticipants::ForEach(
            [&project](CProjectParticipant& participant) { participant.FastForwardHudTransitions(*project); });
    std::shared_ptr<CScenario> skip = m_ShowSkipScenario.lock();
    if (skip && skip->IsPlaying()) skip->FastForward();
}

// --- Help label layout ---

void CHUD::RefreshResizing() {
    // A one-shot of the project's next window change.
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (project) project->DisconnectTrigger("OnWindowChanged", GetSelf(), "RefreshResizing");
    std::shared_ptr<CLabel> label = m_HelpLabel.lock();
    std::shared_ptr<CHierarchyObject2D> left = m_HelpSnapLeft.lock();
    std::shared_ptr<CHierarchyObject2D> right = m_HelpSnapRight.lock();
    if (!label || !left || !right) return;
    const vec2 leftInParent = label->GlobalToParent(left->GetPositionAbsolute(), false);
    const vec2 rightInParent = label->GlobalToParent(right->GetPositionAbsolute(), false);
    const float width = std::trunc(std::fabs(rightInParent.x - leftInParent.x));
    if (width == label->GetWidth()) return;
    label->SetWidth(width);
    label->SetPosition({leftInParent.x + label->GetPivot().x, label->GetPosition().y});
}

void CHUD::OnWindowChanged(const vec2i&) {
    if (std::shared_ptr<CProject> project = FindOwningProject(*this))
        project->TryConnectUniqueTriggerTo("OnWindowChanged", GetSelf(), "RefreshResizing");
}

}  // namespace zk
