// The hidden-object game as the inventory runs it: starting and stopping an
// instance, a found item and the steps after its effects, the end of the
// game (achievements, publisher reports, triggers and actions in a fixed
// order), the replacement game, cheats and the per-frame update.

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/GameObjects/HO/HOEffects.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/GameObjects/HO/HOItemFindLogic.h"
#include "Core/Source/GameObjects/HO/HOMechanics.h"
#include "Core/Source/GameObjects/HO/HONames.h"
#include "Core/Source/GameObjects/HO/HoMinigameBase.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/Objects/InGameConsole.h"
#include "Core/Source/Services/CheatMode.h"
#include "Core/Source/Services/FeaturePackServices.h"
#include "Core/Source/Services/GameContentReports.h"
#include "Core/Source/Services/ReportForwards.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <vector>

namespace zk {

namespace {

// Engine key codes of the cheats: find all (either key), find one.
constexpr int kHOCheatFindAllKey = 82;
constexpr int kHOCheatFindAllKeyAlt = 18;
constexpr int kHOCheatFindOneKey = 19;

// The content kind under which hidden-object scenes are reported to the
// publisher's event reporting.
constexpr int kHOReportKind = EAchievementCategory::HiddenObject;

bool IsHOConsoleOpen() {
    std::shared_ptr<IInGameConsole> console = GetInGameConsole();
    return console && console->IsActive();
}

}  // namespace

SHOLabelSettings CHOInventory::GetLabelSettings() const {
    SHOLabelSettings settings;
    settings.changeFoundItemLabelColor = m_ChangeFoundItemLabelColor;
    settings.font = m_Font;
    settings.notFoundItemsColor = m_NotFoundItemsColor;
    settings.foundItemsColor = m_FoundItemsColor;
    return settings;
}

void CHOInventory::ActualizeLabels(const std::shared_ptr<CHOItemBase>& found) {
    if (m_Effects) m_Effects->ActualizeInventoryElementsPositions(m_ItemList, found, GetLabelSettings(), std::string());
}

// The old logic's choice becomes the instance's own: a pick counts only for
// the item's owner, a reset reaches the items through "ItemsToCollect", and
// a resumed or reloaded scene lists the same items instead of choosing anew.
// An empty choice is not kept: the next start chooses again, once items
// are there.
void CHOInventory::KeepChosenItems(const std::shared_ptr<CHOInstance>& instance,
                                   const std::vector<std::weak_ptr<CHOItemBase>>& chosen) {
    if (std::none_of(chosen.begin(), chosen.end(), [](const auto& entry) { return !entry.expired(); })) return;
    instance->m_ItemsToCollect.clear();
    for (const std::weak_ptr<CHOItemBase>& entry : chosen) {
        std::shared_ptr<CHOItemBase> item = entry.lock();
        if (!item) continue;
        if (!item->GetInstanceOwner()) item->SetInstanceOwner(instance);
        instance->m_ItemsToCollect.emplace_back(item);
    }
    instance->m_ItemsAssigned = true;
}

void CHOInventory::FillItemList(const std::shared_ptr<CHOInstance>& instance) {
    std::vector<std::weak_ptr<CHOItemBase>> listed;
    if (instance->m_ItemsAssigned) {
        instance->GetItemsToCollect(listed);
    } else {
        std::vector<std::shared_ptr<CHOInstance>> instances;
        CHOInstance::FindHoInstances(instance->GetHierarchyRaw(), instances);
        for (const std::shared_ptr<CHOInstance>& other : instances)
            if (other->IsInCurrentContent()) other->ClaimOwnItems();
        if (m_UseOldLogic) {
            m_ItemFindLogic->AssignInstanceItems(instance, listed);
            KeepChosenItems(instance, listed);
        } else {
            m_ItemFindLogic->AssignItemsToInstances(instance);
            instance->GetItemsToCollect(listed);
        }
        // Prepared: the scene is solved when every listed item is found. A
        // scene that lists nothing keeps its target, so it is not solved by
        // merely starting.
        if (!listed.empty()) instance->m_RealHoItemsToFound = static_cast<int32_t>(listed.size());
    }
    // The items on the list and not found are the instance's items in play.
    instance->m_ItemsInPlay = 0;
    for (const std::weak_ptr<CHOItemBase>& entry : listed)
        if (std::shared_ptr<CHOItemBase> item = entry.lock()) {
            // A pick checks the owner: a listed item whose owner was deleted
            // (a damaged saved game) becomes the instance's, or it could
            // never be picked and the scene never won.
            if (!item->m_InstanceOwner.IsEmpty() && !item->GetInstanceOwner()) item->SetInstanceOwner(instance);
            m_ItemList.push_back(item);
            if (!item->IsItemFound()) ++instance->m_ItemsInPlay;
        }
}

bool CHOInventory::StartHoGame(const std::shared_ptr<CHOInstance>& instance) {
    const char* function = "zk::CHOInventory::StartHoGame";
    if (!instance) return false;
    if (std::shared_ptr<CHOInstance> current = m_CurrentInstance.lock(); current && current != instance) {
        LogError(__FILE__, __LINE__, function, 0, "Starting new instance of HO, but other is alredy active!");
        LogError(__FILE__, __LINE__, function, 0, "Actual instance: %s", current->GetPath().c_str());
        LogError(__FILE__, __LINE__, function, 0, "New instance: %s", instance->GetPath().c_str());
        if (current->IsActive()) current->StopHoGame();
        m_CurrentInstance.reset();
    }
    SetVisible(true);
    if (m_SizeMechanics) m_SizeMechanics->OnGameStarted();
    m_CurrentInstance = instance;
    m_ItemList.clear();
    if (!m_ItemFindLogic)
        m_ItemFindLogic = std::make_shared<CHOItemFindLogic>(rtti_pointer_cast<CHOInventory>(GetSelf()));
    FillItemList(instance);
    NotifyItemsInstanceStarted();
    ActualizeLabels(nullptr);
    FireTrigger(ho_names::kTriggerOnHOGameStart);
    FireActions("OnHoEnter");
    if (std::shared_ptr<CPanel> hint = m_ImageHintPanel.lock()) hint->SetVisible(false);
    EndPunishment();
    instance->StopPlayTimer();
    instance->StartPlayTimer();
    NotifyAchievementEvent(GetSelf(), EAchievementEvent::Enter, EAchievementCategory::HiddenObject, instance, -1.0f);
    NotifyAchievementEvent(GetSelf(), EAchievementEvent::Start, EAchievementCategory::HiddenObject, instance, -1.0f);
    if (instance->m_FirstTimeStarted) ReportGameContentOpened(kHOReportKind, instance->GetName());
    PlayMechanicsSound("HO_Enter");
    return true;
}

void CHOInventory::StopHoGame() {
    std::shared_ptr<CHOInstance> instance = m_CurrentInstance.lock();
    if (instance) instance->StopPlayTimer();
    NotifyAchievementResult(GetSelf(), EAchievementEvent::Finish, EAchievementEventAttribute::Cancel,
                            EAchievementCategory::HiddenObject, instance, -1.0f);
    NotifyAchievementEvent(GetSelf(), EAchievementEvent::Leave, EAchievementCategory::HiddenObject, instance, -1.0f);
    if (instance) ReportGameContentClosed(kHOReportKind, instance->GetName());
    if (m_SizeMechanics) m_SizeMechanics->OnGameStopped();
    if (m_TypeMechanics) m_TypeMechanics->OnGameFinished();
    FireTrigger(ho_names::kTriggerOnHOGamePaused);
    FireActions("OnHoLeave");
    SetVisible(false);
    // The list is gone with the stop, so its unfound items are no longer in
    // play: counted on, they would make the paused instance look solved, and
    // its next start (on entering again) would never come.
    if (instance) instance->m_ItemsInPlay = 0;
    m_CurrentInstance.reset();
}

void CHOInventory::HandleFoundItem(const std::shared_ptr<CHOItemBase>& item) {
    if (!item || IsPunished()) return;
    std::shared_ptr<CHOInstance> instance = m_CurrentInstance.lock();
    if (!instance || !instance->IsActive() || item->GetInstanceOwner() != instance) return;
    EndPunishment();
    if (instance->m_HOFindingSound.empty()) {
        PlayMechanicsSound("HO_Finding");
    } else if (std::shared_ptr<CSoundManager> sounds = CSoundManager::GetInstance()) {
        sounds->PlaySoundByName(instance->m_HOFindingSound, false, true);
    }
    FireActions("OnHoItemFound");
    // The instance counts the find once, when the item has reached the
    // inventory (IncreaseFoundItems): counting here as well would finish a
    // scene with half of its items still hidden.
    if (m_SizeMechanics) m_SizeMechanics->OnItemFound();
    const bool started =
        m_ShowVisualsOnHoItemFound && m_Effects &&
        m_Effects->PlayItemFoundEffects(item, item, "PerformOnFinishedFlightToInventory", m_ParticlesGeneratedOnHitmap);
    if (!started) item->PerformOnFinishedFlightToInventory();
    std::shared_ptr<CBaseMinigame> minigame = instance->GetHoMinigame();
    if (instance->IsHoMinigameShown() || (minigame && minigame->IsVisible())) return;
    NotifyAchievementResult(GetSelf(), EAchievementEvent::Move, EAchievementEventAttribute::Good,
                            EAchievementCategory::Action, instance, -1.0f);
    NotifyItemEvent();
}

bool CHOInventory::IsMinigameKeepingBusy(const std::shared_ptr<CHOInstance>& instance) const {
    if (instance->IsMinigameLoaded() && instance->IsMinigameRunning()) return true;
    std::shared_ptr<CHoMinigameBase> game = instance->GetHoMinigameBase();
    return game && instance->IsHoMinigameActive() && !game->IsMinigamePaused();
}

void CHOInventory::InventoryEffectsOnItemFoundFinished() {
    std::shared_ptr<CHOInstance> instance = m_CurrentInstance.lock();
    if (!instance) return;
    instance->IncreaseFoundItems();
    if (!instance->IsFinished(false) || IsMinigameKeepingBusy(instance)) return;
    // A Super Frog scene ends with its finale, which finishes the game.
    if (instance->m_SuperFrog) {
        PlaySuperFrogFinale();
        return;
    }
    FinishHoGame(false);
}

void CHOInventory::SuperFrogGameFinished() { FinishHoGame(false); }

void CHOInventory::OnItemReachedInventory(const std::shared_ptr<CHOItemBase>& item) {
    if (!IsActive()) return;
    if (m_TypeMechanics) m_TypeMechanics->OnItemReachedInventory(item);
    std::shared_ptr<CHOInstance> instance = m_CurrentInstance.lock();
    if (instance && instance->GetRealItemsToFind() - instance->m_ItemsInPlay == instance->m_FoundItems)
        FireActions("OnLastItemFlightEnd");
}

void CHOInventory::FinishHoGame(bool byReplacementGame) {
    std::shared_ptr<CHOInstance> instance = m_CurrentInstance.lock();
    if (instance) instance->StopPlayTimer();
    const int32_t category = EAchievementCategory::HiddenObject;
    if (byReplacementGame) {
        NotifyAchievementResult(GetSelf(), EAchievementEvent::Finish, EAchievementEventAttribute::Skip, category,
                                instance, -1.0f);
        ReportCustomEvent("ce_hog", "Mahjong");
    } else {
        NotifyAchievementEvent(GetSelf(), EAchievementEvent::Finish, category, instance, -1.0f);
        ReportCustomEvent("ce_hog", "Ispy");
    }
    if (instance) ReportGameContentCompleted(kHOReportKind, instance->GetName());
    NotifyAchievementEvent(GetSelf(), EAchievementEvent::Leave, category, instance, -1.0f);
    if (instance) instance->FinishHoGame();
    FireTrigger(ho_names::kTriggerOnHOGameFinished);
    FireActions("OnHoFinished");
    if (m_TypeMechanics) m_TypeMechanics->OnGameFinished();
    if (m_SizeMechanics) m_SizeMechanics->OnGameFinished();
    m_CurrentInstance.reset();
    PlayMechanicsSound("HO_Finishing");
    if (m_Effects) m_Effects->OnGameFinished(m_ItemList);
}

void CHOInventory::FinishByReplacementGame() { FinishHoGame(true); }

bool CHOInventory::CanPickItem(const std::shared_ptr<CHOItemBase>& item) {
    std::shared_ptr<CHOInstance> instance = m_CurrentInstance.lock();
    return item && instance && instance->IsActive() && item->GetInstanceOwner() == instance && !item->IsItemFound() &&
           item->IsInputEnabled();
}

void CHOInventory::OnItemActivationChanged(const std::shared_ptr<CHOItemBase>& item) {
    if (CanPickItem(item)) ActualizeLabels(nullptr);
}

void CHOInventory::NotifyItemsInstanceStarted() {
    std::shared_ptr<CHOInstance> instance = m_CurrentInstance.lock();
    const bool firstTime = instance && instance->m_FirstTimeStarted;
    for (const std::shared_ptr<CHOItemBase>& item : m_ItemList) item->OnInstanceStarted(firstTime);
}

std::shared_ptr<CHOItemBase> CHOInventory::PickRandomItem() {
    std::shared_ptr<CHOInstance> instance = m_CurrentInstance.lock();
    return instance ? instance->PickRandomItem() : nullptr;
}

void CHOInventory::CheatFinish() {
    if (!AreCheatsEnabled() || !IsActive()) return;
    if (std::shared_ptr<CHOInstance> instance = m_CurrentInstance.lock()) instance->CheatFinish();
}

void CHOInventory::CheatFindItem() {
    if (!AreCheatsEnabled() || !IsActive()) return;
    if (std::shared_ptr<CHOInstance> instance = m_CurrentInstance.lock()) instance->CheatFindItem();
}

void CHOInventory::UpdateCheatKeys() {
    if (!AreCheatsEnabled() || IsHOConsoleOpen()) return;
    std::shared_ptr<IInput> input = GetInput();
    if (!input) return;
    if (input->WasKeyPressed(kHOCheatFindAllKey) || input->WasKeyPressed(kHOCheatFindAllKeyAlt))
        CheatFinish();
    else if (input->WasKeyPressed(kHOCheatFindOneKey))
        CheatFindItem();
}

void CHOInventory::Update(float timeStep) {
    CLogicObject::Update(timeStep);
    UpdateCheatKeys();
    bool miss = JudgePendingClick();
    UpdatePunishment(timeStep, miss);
    ShowPendingTapIndicator(miss);
    UpdateOpenAnimation(timeStep);
    if (m_Effects && m_Effects->m_HighlightTime > 0.0f) {
        m_Effects->m_HighlightTime -= timeStep;
        if (m_Effects->m_HighlightTime <= 0.0f) {
            m_Effects->m_HighlightTime = 0.0f;
            m_Effects->HighlightLabel(nullptr);
        }
    }
    if (m_Effects && m_Effects->m_ImageHintTime > 0.0f) {
        m_Effects->m_ImageHintTime -= timeStep;
        if (m_Effects->m_ImageHintTime <= 0.0f) {
            m_Effects->m_ImageHintTime = 0.0f;
            m_Effects->ShowImageHint(nullptr);
        }
    }
    m_ClickPending = false;
}

// --- Replacement game ---

bool CHOInventory::IsHoReplacementGameAvailable() {
    std::shared_ptr<CHOInstance> instance = m_CurrentInstance.lock();
    if (!instance) {
        LogWarning(__FILE__, __LINE__, "zk::CHOInventory::IsHoReplacementGameAvailable", 0,
                   "Trying to check HO replacement game when no HO scene is active.");
        return false;
    }
    return instance->HasHoMinigame() || instance->IsMinigameLoaded();
}

bool CHOInventory::IsHoReplacementGameActive() {
    std::shared_ptr<CHOInstance> instance = m_CurrentInstance.lock();
    if (!instance) {
        LogWarning(__FILE__, __LINE__, "zk::CHOInventory::IsHoReplacementGameActive", 0,
                   "Trying to check HO replacement game when no HO scene is active.");
        return false;
    }
    if (instance->HasHoMinigame()) return instance->IsHoMinigameShown();
    return instance->IsMinigameLoaded() && instance->IsMinigameRunning();
}

// Without a scene the warning names the request itself: the availability
// check would only log its own, less telling warning.
void CHOInventory::ShowHoReplacementGame() {
    const char* function = "zk::CHOInventory::ShowHoReplacementGame";
    std::shared_ptr<CHOInstance> instance = m_CurrentInstance.lock();
    if (!instance) {
        LogWarning(__FILE__, __LINE__, function, 0, "Trying to show HO replacement game when no HO scene is active.");
        return;
    }
    if (!IsHoReplacementGameAvailable()) return;
    if (IsHoReplacementGameActive()) {
        LogWarning(__FILE__, __LINE__, function, 0, "Replacement Minigame already shown");
        return;
    }
    if (instance->IsFinished(false)) return;
    FireActions("OnReplacementGameShown");
    FireTrigger("OnReplacementGameShown");
    if (instance->HasHoMinigame()) {
        if (instance->IsHoMinigameActive())
            instance->ResumeHoMinigame();
        else
            instance->StartHoMinigame();
    } else if (instance->IsMinigameLoaded()) {
        instance->SetupMinigame(true);
    }
    if (std::shared_ptr<CZoomScene> zooms = CZoomScene::GetVisibleZoomScene()) zooms->CloseOpenedZoom(false);
}

void CHOInventory::HideHoReplacementGame() {
    const char* function = "zk::CHOInventory::HideHoReplacementGame";
    std::shared_ptr<CHOInstance> instance = m_CurrentInstance.lock();
    if (!instance) {
        LogWarning(__FILE__, __LINE__, function, 0, "Trying to hide HO replacement game when no HO scene is active.");
        return;
    }
    if (!IsHoReplacementGameAvailable()) return;
    // Hidden already: the pause and the notifications still run, so that
    // whoever asked sees the game hidden and paused.
    if (!IsHoReplacementGameActive())
        LogWarning(__FILE__, __LINE__, function, 0, "Replacement Minigame already hidden");
    if (instance->HasHoMinigame())
        instance->PauseHoMinigame();
    else
        instance->SetupMinigame(false);
    FireActions("OnReplacementGameHidden");
    FireTrigger("OnReplacementGameHidden");
}

}  // namespace zk
