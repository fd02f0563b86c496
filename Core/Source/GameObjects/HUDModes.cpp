// CHUD: its modes and the minigame controls. The mode change hands over
// from the current mode's manager to the new one; the minigame mode is
// entered when a minigame shows its view and left when it lets the view go.
// While a minigame runs, the HUD offers its skip button (blocked until the
// skip progress animation ends), the guidelines and switcher buttons and the
// help label, and calls the minigame back through IHUDMinigame.

#include "Core/Source/GameObjects/HUD.h"

#include "Core/Source/GameObjects/Dialogs/MGHelpDialog.h"
#include "Core/Source/GameObjects/Dialogs/QuestionSkipMinigameDialog.h"
#include "Core/Source/GameObjects/HUDMinigame.h"
#include "Core/Source/GameObjects/HudModeManager.h"
#include "Core/Source/GameObjects/Switchers/PopupSwitcher.h"
#include "Core/Source/GameObjects/Visual/AnimationObject.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"
#include "Core/Source/ProjectObjects/ProjectSettings.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Label.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <memory>
#include <string>
#include <utility>

namespace zk {

namespace {

const char* const kMinigameShowTrigger = "OnMinigameShow";
const char* const kMinigameHideTrigger = "OnMinigameHide";
const char* const kHideHelpMethod = "HideHelpInMinigame";
const char* const kSkipDialogClass = "CQuestionSkipMinigameDialog";
// The minigame buttons fade in and out over this time, and the hint
// system's own button the other way.
constexpr float kButtonFadeTime = 0.5f;
// The skip question opens over this time.
constexpr float kSkipDialogFadeTime = 0.125f;

}  // namespace

// --- Modes ---

cHudModeManager* CHUD::GetModeManager(int mode) {
    for (const std::shared_ptr<cHudModeManager>& manager : m_ModeManagers)
        if (manager && manager->GetMode() == mode) return manager.get();
    // A feature whose manager registered after the HUD was made still
    // serves its mode.
    std::unique_ptr<cHudModeManager> made = cHudModeManager::Create(mode);
    if (!made) return nullptr;
    m_ModeManagers.push_back(std::move(made));
    return m_ModeManagers.back().get();
}

bool CHUD::SetHUDMode(int type, bool immediately) {
    if (type == m_HUDMode) return true;
    cHudModeManager* picked = type >= kInventoryMode && type <= kIHOSMode ? GetModeManager(type) : nullptr;
    if (!picked) {
        ZK_LOG_ERROR(0, "Can't select HUD mode manager for %d HUD type", type);
        return false;
    }
    const int value = immediately ? 1 : 0;
    if (cHudModeManager* current = GetModeManager(m_HUDMode)) current->Deactivate(*this, value);
    m_HUDMode = type;
    picked->Activate(*this, value);
    return true;
}

void CHUD::SetInventoryEnabled(bool enabled) {
    if (m_HUDMode != kInventoryMode || enabled == m_InventoryEnabled) {
        m_InventoryEnabled = enabled;
        return;
    }
    // The inventory manager acts only while the flag is set: the bar opens
    // after the flag is stored and closes before it is cleared.
    cHudModeManager* inventory = GetModeManager(kInventoryMode);
    if (enabled) {
        m_InventoryEnabled = true;
        if (inventory) inventory->Activate(*this, 0);
        return;
    }
    if (inventory) inventory->Deactivate(*this, 0);
    m_InventoryEnabled = false;
}

// --- The minigame and its skip progress ---

void CHUD::SetActiveMinigame(float skipTime, const std::shared_ptr<IHUDMinigame>& minigame, float savedProgress) {
    if (minigame != m_ActiveMinigame.lock()) FireTrigger(kMinigameShowTrigger);
    m_ActiveMinigame = minigame;
    m_SkipTime = skipTime;
    m_SavedSkipProgress = savedProgress;
    SetHUDMode(kMinigameMode, false);
}

void CHUD::LeaveMinigameMode(bool immediately) {
    FireTrigger(kMinigameHideTrigger);
    SetHUDMode(kInventoryMode, immediately);
}

std::shared_ptr<CBaseMinigame> CHUD::GetActiveMinigame() {
    std::shared_ptr<IHUDMinigame> minigame = m_ActiveMinigame.lock();
    return minigame ? minigame->GetHUDMinigame() : nullptr;
}

float CHUD::GetSkipProgressTime() {
    std::shared_ptr<CAnimationObject> progress = GetSkipProgressAnimation();
    return progress ? progress->GetCurrentTime() : 0.0f;
}

void CHUD::CompleteSkipProgress() {
    if (std::shared_ptr<CAnimationObject> progress = GetSkipProgressAnimation()) progress->SetCurrentTime(m_SkipTime);
}

void CHUD::BlockSkipButton() {
    if (std::shared_ptr<CWidget> skip = GetSkipButton()) skip->SetNoInput(true);
}

void CHUD::EnableSkipMinigameButton() {
    if (std::shared_ptr<CWidget> skip = GetSkipButton()) skip->SetNoInput(false);
}

// --- The help label ---

void CHUD::ShowMinigameHelp(const std::string& text) {
    if (m_ShowHelpTime > 0.0f) SetTimer(kHideHelpTimer, kHideHelpMethod, m_ShowHelpTime, false, false, false);
    SetMinigameHelpVisible(true, text);
}

bool CHUD::SetMinigameHelpVisible(bool show, const std::string& textKey) {
    std::shared_ptr<CScenario> scenario = m_ShowHelpScenario.lock();
    if (!scenario) return false;
    scenario->Stop();
    const float time = scenario->GetCurrentTime();
    // Already shown, or already hidden.
    if ((show && time >= 1.0f) || (!show && time <= 0.0f)) return false;
    scenario->SetDirection(show);
    scenario->Play();
    if (!show) return true;
    std::shared_ptr<CLabel> label = m_HelpLabel.lock();
    if (!label) return false;
    RefreshResizing();
    label->SetCaption(textKey);
    return true;
}

void CHUD::HideHelpInMinigame() {
    if (m_ShowHelpTime > 0.0f) KillTimer(kHideHelpTimer);
    std::shared_ptr<CScenario> scenario = m_ShowHelpScenario.lock();
    if (!scenario) return;
    scenario->Stop();
    if (scenario->GetCurrentTime() > 0.0f) {
        scenario->SetDirection(false);
        scenario->Play();
    }
}

// --- The minigame buttons ---

void CHUD::RefreshSkipAvailability() {
    std::shared_ptr<IProfile> profile = FindActiveProfile();
    if (!profile) return;
    m_HintAndSkipEnabled = profile->GetDifficultyParameters().HintAndSkipEnabled;
}

void CHUD::ShowMinigameButtons(bool show) {
    if (std::shared_ptr<CHierarchyObject2D> parent = GetSkipParent()) parent->SetVisible(show);
    if (std::shared_ptr<CWidget> skip = GetSkipButton()) {
        RefreshSkipAvailability();
        skip->SetVisible(show && m_HintAndSkipEnabled);
        if (std::shared_ptr<CWidget> disabled = GetDisabledSkipButton())
            disabled->SetVisible(show && !m_HintAndSkipEnabled);
    }
    std::shared_ptr<CWidget> guidelines = m_MGGuidelinesButton.lock();
    if (!guidelines) return;
    if (show)
        guidelines->FadeIn(kButtonFadeTime);
    else
        guidelines->FadeOut(kButtonFadeTime);
    // The hint button lives in the hints feature: it fades back in when the
    // minigame buttons go, and out while they show.
    if (std::shared_ptr<CProject> project = FindOwningProject(*this))
        CProjectParticipants::ForEach(
            [&](CProjectParticipant& participant) { participant.FadeHintButton(*project, !show); });
}

void CHUD::OnDifficultySettingsUpdate() {
    RefreshSkipAvailability();
    if (!GetActiveHUDMinigame()) return;
    std::shared_ptr<CWidget> skip = GetSkipButton();
    if (!skip) return;
    skip->SetVisible(m_HintAndSkipEnabled);
    if (std::shared_ptr<CWidget> disabled = GetDisabledSkipButton()) disabled->SetVisible(!m_HintAndSkipEnabled);
}

void CHUD::PlayerPushedSkipButton() {
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    std::shared_ptr<IHUDMinigame> minigame = GetActiveHUDMinigame();
    if (!project || !minigame) return;
    CHierarchyObject* found = CHierarchyObject::From(project->FindContentObjectOfClass(kSkipDialogClass));
    std::shared_ptr<CQuestionSkipMinigameDialog> question =
        found ? rtti_pointer_cast<CQuestionSkipMinigameDialog>(found->GetSelf()) : nullptr;
    if (!question) {
        minigame->TrySkip();
        return;
    }
    question->SetMinigameToSkip(minigame);
    question->ShowDialog(std::dynamic_pointer_cast<CHierarchy>(project->GetCurrentHierarchy()), kSkipDialogFadeTime);
}

void CHUD::PlayerPushedMgGuidelines() {
    if (std::shared_ptr<IHUDMinigame> minigame = GetActiveHUDMinigame())
        minigame->ToggleGuidelines(m_MGGuidelinesPopupSwitcher.lock());
}

void CHUD::PlayerPushedSwitcherButton() {
    if (std::shared_ptr<IHUDMinigame> minigame = GetActiveHUDMinigame()) minigame->UseLocationSwitcher();
}

// --- Fonts of the help texts ---

bool CHUD::GetMinigameHelpFontName(std::string& fontName) {
    std::shared_ptr<CLabel> label = m_HelpLabel.lock();
    if (!label) return false;
    fontName = label->GetFont();
    return true;
}

bool CHUD::GetMinigameHelpDialogFontName(std::string& fontName) {
    std::shared_ptr<CMGHelpDialog> dialog = m_MGHelpDialog.lock();
    return dialog && dialog->GetLabelFontName(fontName);
}

}  // namespace zk
