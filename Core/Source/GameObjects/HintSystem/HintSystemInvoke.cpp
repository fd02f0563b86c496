// CHintSystem: the hint request (cooldown, search, charge, effects,
// reports, compass), the searches other features run, and the recharge.

#include "Core/Source/GameObjects/HintSystem/HintSystem.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/EventReporter/IEventReporter.h"
#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOMechanics.h"
#include "Core/Source/GameObjects/HintSystem/HintCompass.h"
#include "Core/Source/GameObjects/HintSystem/HintNames.h"
#include "Core/Source/GameObjects/HintSystem/HintStorage.h"
#include "Core/Source/GameObjects/HintSystem/PAHintLogic.h"
#include "Core/Source/GameObjects/Switchers/ZoomSwitcher.h"
#include "Core/Source/GameObjects/Tutorials/TutorialObject.h"
#include "Core/Source/GameObjects/Visual/AnimationObject.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Services/CheatMode.h"
#include "Core/Source/Services/FeaturePackServices.h"
#include "Core/Source/Services/GameContentReports.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <string>

namespace zk {

namespace {

constexpr const char* kHintInvokingSound = "Hint_Invoking";

// The project's game time in seconds; 0 without a project.
float HintGameTimeNow(const CHintSystem& hints) {
    std::shared_ptr<CProject> project = hints.GetHintProject();
    return project ? static_cast<float>(project->GetGameTime()) * 0.001f : 0.0f;
}

// The object answers that a hint on it counts as used up.
bool IsHintRelevantOn(const std::shared_ptr<CHierarchyObject>& object) {
    std::shared_ptr<CGameObject> game = rtti_pointer_cast<CGameObject>(object);
    return game && game->IsHintRelevant();
}

// The player pays for the hint unless a tutorial runs, the hint only leads
// elsewhere (a switcher, the zoom's close) or its object says the hint does
// not count.
bool IsHintUsedUp(const SHintData& hint) {
    if (CTutorialObject::IsAnyTutorialActive()) return false;
    switch (hint.kind) {
        case SHintData::HierarchySwitcher:
        case SHintData::CloseZoom:
            return false;
        case SHintData::Minigame:
            return IsHintRelevantOn(hint.minigame);
        case SHintData::UseObject:
            return IsHintRelevantOn(hint.object);
        default:
            return true;
    }
}

std::string UseHintPathOf(const std::shared_ptr<CHierarchyObject>& object) {
    return object ? object->GetPath() : std::string();
}

// The path the "usehint" report names for the hint's kind.
std::string UseHintPath(const SHintData& hint) {
    switch (hint.kind) {
        case SHintData::CollectObject:
            return UseHintPathOf(hint.pickObject);
        case SHintData::UseObject:
        case SHintData::UseItemOnObject:
            return UseHintPathOf(hint.object);
        case SHintData::Minigame:
            return UseHintPathOf(hint.minigame);
        case SHintData::HierarchySwitcher:
        case SHintData::ZoomSwitcher:
        case SHintData::MinigameSwitcher:
            if (hint.hierarchySwitcher) return UseHintPathOf(hint.hierarchySwitcher);
            return UseHintPathOf(hint.zoomSwitcher);
        case SHintData::CloseZoom:
            return UseHintPathOf(CZoomScene::GetOpenedZoomContent());
        case SHintData::GameMap:
            return UseHintPathOf(hint.gameMap);
        default:
            return std::string();
    }
}

}  // namespace

// --- The hint request ---

bool CHintSystem::InvokeHint(bool* shown) {
    if (shown) *shown = false;
    // Inside the cooldown the request counts as answered; nothing is shown.
    if (m_MinHintCooldown > HintGameTimeNow(*this) - m_LastNotUsedUpHintTime) return true;
    m_FoundHints.clear();
    if (!m_SearchLogic || !m_SearchLogic->SearchHint(GetSearchRoot(), true, m_FoundHints, true, false, nullptr) ||
        m_FoundHints.empty() || !m_FoundHints.back()) {
        LogError(__FILE__, __LINE__, "zk::CHintSystem::InvokeHint", 1, "Didn't find any hint!");
        return false;
    }
    const std::shared_ptr<SHintData> hint = m_FoundHints.back();
    const bool usedUp = IsHintUsedUp(*hint);
    if (usedUp) {
        if (m_HintLimit) {
            std::shared_ptr<CHintStorage> storage = GetHintStorage();
            if (!storage->HasHints()) return false;
            storage->UseHint();
        }
        if (GetHintRechargeTime() >= kMinRechargeTime) {
            StartRechargeAnimation(true);
            SetHintButtonInput(false);
        }
    } else {
        FireActions(hint_names::kHintNotUsedUp);
    }
    m_HintEffects.ShowFoundHint(m_FoundHints, m_HintStartMarker.lock());
    if (std::shared_ptr<IFeaturePackEventReporter> pack = GetFeaturePackEventReporter()) pack->ReportHintShown();
    // A used-up hint leaves the cooldown alone: its recharge guards the
    // button.
    if (!usedUp) m_LastNotUsedUpHintTime = HintGameTimeNow(*this);
    if (hint->kind != SHintData::HoInstance) ReportUseHint(*hint, usedUp);
    if (std::shared_ptr<CHintCompass> compass = m_HintCompass.lock()) compass->PointAtHint(*hint);
    if (shown) *shown = true;
    return true;
}

void CHintSystem::ReportUseHint(const SHintData& hint, bool usedUp) {
    if (std::shared_ptr<IEventReporter> reporter = GetEventReporter())
        reporter->ReportUseHint(UseHintPath(hint), usedUp);
}

bool CHintSystem::ShowHint() {
    if (!m_HintSystemEnabled) return false;
    // The button is recharging.
    if (std::shared_ptr<CAnimationObject> animation = GetCurrentRechargeAnimation();
        animation && animation->IsPlaying())
        return false;
    ForceShowHint();
    return true;
}

void CHintSystem::ForceShowHint() {
    bool shown = false;
    if (!InvokeHint(&shown) || !shown) return;
    NotifyAchievementValue(GetObjectSelf(), EAchievementEvent::Use, EAchievementCategory::Hint, -1.0f);
    std::shared_ptr<CProject> project = GetHintProject();
    if (!project || !project->IsFastForwarding()) PlayMechanicsSound(kHintInvokingSound);
    FireTrigger(hint_names::kHintInvoked);
    FireActions(hint_names::kHintInvoked);
}

void CHintSystem::Enable() { m_HintSystemEnabled = true; }
void CHintSystem::Disable() { m_HintSystemEnabled = false; }

// --- Searches other features run ---

bool CHintSystem::RunTestSearch(const std::shared_ptr<CHierarchyObject>& scene, bool skipMapStep) {
    if (!scene || !m_SearchLogic) return false;
    m_SearchLogic->SetCloseZoomStepOff(true);
    m_SearchLogic->SetLogFoundHints(false);
    std::vector<std::shared_ptr<SHintData>> found;
    const bool answer = m_SearchLogic->SearchHint(scene, false, found, false, skipMapStep, nullptr);
    m_SearchLogic->SetCloseZoomStepOff(false);
    m_SearchLogic->SetLogFoundHints(true);
    return answer;
}

bool CHintSystem::HasHintIn(const std::shared_ptr<CHierarchyObject>& object) {
    return object && RunTestSearch(HierarchyObjectAs<CHierarchyObject>(object->GetExistingRoot()), false);
}

bool CHintSystem::HasHintFor(const std::shared_ptr<CHierarchyObject>& object, bool variant) {
    return object && RunTestSearch(object, variant);
}

bool CHintSystem::HasItemUseHint(const std::shared_ptr<CHierarchyObject>& scene, const std::shared_ptr<CItem>& item) {
    return scene && item && m_SearchLogic && m_SearchLogic->SearchItemUseHint(scene, item);
}

bool CHintSystem::HasHintInScene(const std::shared_ptr<CHierarchyObject>& scene) {
    return scene && m_SearchLogic && m_SearchLogic->HasHintInScene(scene);
}

bool CHintSystem::SearchHintForFastForward(std::vector<std::shared_ptr<SHintData>>& hints) {
    hints.clear();
    return m_SearchLogic && m_SearchLogic->SearchHint(GetSearchRoot(), true, hints, false, false, nullptr);
}

std::shared_ptr<CHierarchyObject> CHintSystem::GetSearchRoot() {
    if (std::shared_ptr<CZoomContent> zoom = CZoomScene::GetOpenedZoomContent()) return zoom;
    std::shared_ptr<CProject> project = GetHintProject();
    std::shared_ptr<CHierarchy> current =
        project ? std::dynamic_pointer_cast<CHierarchy>(project->GetCurrentHierarchy()) : nullptr;
    if (std::shared_ptr<CHierarchyObject> root =
            current ? HierarchyObjectAs<CHierarchyObject>(current->GetExistingRoot()) : nullptr)
        return root;
    return HierarchyObjectAs<CHierarchyObject>(GetExistingRoot());
}

// --- The recharge ---

std::shared_ptr<CAnimationObject> CHintSystem::GetCurrentRechargeAnimation() {
    if (m_RechargeHintAnimations.empty()) return m_RechargeHintAnimation.lock();
    const int32_t index = m_CurrentHintAnimation;
    if (index >= 0 && static_cast<size_t>(index) < m_RechargeHintAnimations.size()) {
        m_ReportedHintAnimation = kNoReportedHintAnimation;
        return m_RechargeHintAnimations[static_cast<size_t>(index)].lock();
    }
    // An index outside the list plays no animation; it is named once, not
    // at every question.
    if (m_ReportedHintAnimation != index) {
        LogWarning(__FILE__, __LINE__, "zk::CHintSystem::GetCurrentRechargeAnimation", 1,
                   "CurrentHintAnimation %d is outside Recharge hint animations (%d entries)", index,
                   static_cast<int>(m_RechargeHintAnimations.size()));
        m_ReportedHintAnimation = index;
    }
    return nullptr;
}

float CHintSystem::GetHintRechargeTime() {
    float time = kCheatRechargeTime;
    if (!AreCheatsEnabled()) {
        time = m_HintRechargeTime;
        // Inside a hidden-object scene in play the HO recharge applies.
        std::shared_ptr<CHOInventory> inventory = CHOInventory::GetActiveInventory();
        const std::shared_ptr<CHOSizeMechanics> mechanics = inventory ? inventory->GetSizeMechanics() : nullptr;
        if (mechanics && mechanics->IsHoActive()) time = m_HORechargeTime;
    }
    if (m_HintLimit || !(time > 0.0f)) time = kNoRechargeTime;
    return time;
}

void CHintSystem::StartRechargeAnimation(bool fire) {
    std::shared_ptr<CAnimationObject> animation = GetCurrentRechargeAnimation();
    if (!animation) return;
    animation->SetDuration(GetHintRechargeTime());
    animation->Play();
    if (fire) FireActions(hint_names::kHintUsedUp);
}

std::shared_ptr<CProject> CHintSystem::GetHintProject() const {
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    return project ? project : GetCurrentProject();
}

}  // namespace zk
