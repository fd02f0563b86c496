// Carrying out one map switch: leave the old map, clear its zooms, change
// the game content when the switch leaves or enters one, bind the new map,
// bring the HUD along, enter it and fade in. Main thread only.

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/GameObjects/Map/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Objects/FaderScenario.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "ZarnelKernel/Source/Platform/Host.h"
#include "ZarnelKernel/Source/Platform/SystemInfo.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

namespace {

constexpr const char* kDoSwitchMap = "zk::CProject::DoSwitchMap";

bool InsideDialog(CHierarchyObject& object) {
    for (CHierarchyObject* ancestor = object.GetParentRaw(); ancestor; ancestor = ancestor->GetParentRaw())
        if (ancestor->IsKindOf(CDialog::GetStaticTypeInfo().get())) return true;
    return false;
}

bool HasCustomZoomScene(const std::shared_ptr<CProject_Hierarchy>& node) {
    return node && node->m_CustomZoomScene.lock() != nullptr;
}

void ClearActiveWidgets() {
    std::shared_ptr<IInput> input = GetInput();
    std::shared_ptr<CWidgetsInputManager> widgets = input ? input->GetWidgetsInputManager() : nullptr;
    if (widgets) widgets->GetActiveWidgetsFilter()->ClearAllFilters();
}

// The project reports entering and leaving levels and chapters; no time:
// the achievements stamp the game time.
void NotifySwitchAchievement(CProject& project, int32_t event, int32_t category, CHierarchyObject* node) {
    CHierarchyObject::NotifyAchievementEvent(project.GetObjectSelf(), event, category,
                                             node ? node->GetObjectSelf() : nullptr, -1.0f);
}

}  // namespace

bool CProject::IsSwitchToOtherContent(CProject_Hierarchy* current, CProject_Hierarchy* target) const {
    (void)current;
    if (!target) return false;
    return FindGameContentOfNode(target) != currentGameContent && !target->CanEnterFromGame();
}

void CProject::CloseOpenedZoomFor(const std::shared_ptr<CProject_Hierarchy>& target) {
    if (std::shared_ptr<CZoomScene> zoom = GetZoomScene(currentNode)) zoom->CloseOpenedZoom(HasCustomZoomScene(target));
}

void CProject::NotifyOnFadeOutEnd(const SEventCallInfo& info) {
    NotifyOnFadeOutEnd(info.sender ? rtti_pointer_cast<CFaderScenario>(info.sender) : nullptr);
}

void CProject::DoSwitchMap() {
    std::shared_ptr<CHierarchySwitcher> switcher = m_PendingSwitch.switcher.lock();
    if (switcher && switcher->IsExitGameSwitcher()) {
        m_PendingSwitch.switcher.reset();
        m_PendingSwitch.target.reset();
        isSwitchingMap = false;
        IMorl* root = GetCore();
        QuitApplication(root ? root->GetHost() : GetHost());
        return;
    }
    if (switcher) {
        std::shared_ptr<CHierarchy> own = switcher->GetOwnerHierarchy();
        if (own != std::dynamic_pointer_cast<CHierarchy>(currentHierarchy) && !InsideDialog(*switcher)) {
            std::shared_ptr<CHierarchy> current = std::dynamic_pointer_cast<CHierarchy>(currentHierarchy);
            LogWarning(__FILE__, __LINE__, kDoSwitchMap, 0,
                       "Trying to switch map using switcher from different hierarchy (Switch ignored) . Current "
                       "location: %s",
                       current ? current->GetName().c_str() : "");
            LogWarning(__FILE__, __LINE__, kDoSwitchMap, 0, "Switcher data. Name: %s ; Hierarchy: %s",
                       switcher->GetPath().c_str(), own ? own->GetName().c_str() : "");
            m_PendingSwitch.switcher.reset();
            m_PendingSwitch.target.reset();
            isSwitchingMap = false;
            return;
        }
    }
    LogMessage(__FILE__, __LINE__, kDoSwitchMap, 0, "Starting switch map");
    Profiler::ScopedSample sample("DoSwitchMap");
    if (currentNode && IsGameContentNode(currentNode.get())) CloseOpenedZoomFor(m_PendingSwitch.target);

    std::shared_ptr<CProject_Hierarchy> target = m_PendingSwitch.target;
    m_PendingSwitch.switcher.reset();
    m_PendingSwitch.target.reset();
    inMainMenu = target && target->IsMainMenu();
    if (target && target == mainMenuNode.lock()) mainMenuRequested = false;
    scheduledRequested = false;
    showMenuAfterFadeIn = false;
    const bool forceNewGame = switcher && switcher->IsForceNewGameSwitcher();

    std::shared_ptr<CHierarchy> leaving = std::dynamic_pointer_cast<CHierarchy>(currentHierarchy);
    if (leaving) {
        Profiler::ScopedSample step("Call FastForward");
        leaving->FastForward(2);
    }
    if (currentNode && IsGameContentNode(currentNode.get())) CloseOpenedZoomFor(target);
    if (structureHierarchy) {
        Profiler::ScopedSample step("Call LeaveLocation");
        structureHierarchy->LeaveLocation();
    }
    if (leaving) {
        Profiler::ScopedSample step("Call FastForward");
        leaving->FastForward(4);
    }
    ClearActiveWidgets();
    if (leaving) leaving->UnloadResources();
    if (std::shared_ptr<IGfxRenderer> renderer = GetRenderer()) renderer->FreeUnusedBuffers(false);
    {
        Profiler::ScopedSample step("Remove zooms");
        bool removeAll = true;
        if (currentNode && IsGameContentNode(currentNode.get())) {
            if (!target || !IsGameContentNode(target.get()))
                removeAll = false;
            else if (HasCustomZoomScene(target))
                removeAll = false;
            else if (target->GetClassName() != "CProject_CutScene")
                removeAll = true;
            else
                removeAll = target->CanEnterFromGame();
        }
        DoRemoveZooms(removeAll);
    }
    ReleaseCursorObject(currentHierarchy);
    for (const std::weak_ptr<CProject_TypedHUD>& weak : typedHUDs)
        if (std::shared_ptr<CProject_TypedHUD> hud = weak.lock()) hud->DetachForNode(target, currentNode);

    if (currentNode && IsGameContentNode(currentNode.get()))
        NotifySwitchAchievement(*this, EAchievementEvent::Leave, EAchievementCategory::Level, currentNode.get());
    std::shared_ptr<CProject_Chapter> chapter;
    if (target && IsGameContentNode(target.get()))
        chapter = rtti_pointer_cast<CProject_Chapter>(
            std::static_pointer_cast<CRttiClass>(target->FindAncestor(CProject_Chapter::GetStaticTypeInfo())));
    if (currentChapter && currentChapter != chapter) {
        NotifySwitchAchievement(*this, EAchievementEvent::Leave, EAchievementCategory::Chapter, currentChapter.get());
        currentChapter.reset();
    }

    SwitchPerContentState(currentNode, target, switcher, forceNewGame);

    SetCurrentHierarchy(nullptr);
    switchers.clear();
    currentNode = target;
    RecreateMarkedHierarchy(target);
    SetCurrentHierarchy(GetHierarchyForNode(target.get()));
    if (!currentHierarchy)
        LogError(__FILE__, __LINE__, kDoSwitchMap, 0, "Next map not found");
    else
        EnterSwitchTarget(target, switcher, chapter);
    renderToBitmapCountdown = 2.0f;
    hardwareKeysReady = true;
    LogMessage(__FILE__, __LINE__, kDoSwitchMap, 0, "Switch done!");
    isSwitchingMap = false;
}

void CProject::SwitchPerContentState(const std::shared_ptr<CProject_Hierarchy>& previous,
                                     std::shared_ptr<CProject_Hierarchy>& target,
                                     const std::shared_ptr<CHierarchySwitcher>& switcher, bool forceNewGame) {
    const bool otherContent = IsSwitchToOtherContent(previous.get(), target.get());
    const bool targetInContent = target && IsGameContentNode(target.get());
    if (otherContent && targetInContent) {
        backHierarchy.reset();
        std::shared_ptr<CProject_GameContent> old = currentGameContent;
        currentGameContent = FindGameContentOfNode(target.get());
        OnGameContentChanging(old, currentGameContent);
        if (forceNewGame || savesDisabled || m_PendingSwitch.newGameRequested) {
            currentGameContent->LoadGame(false);
        } else {
            LogMessage(__FILE__, __LINE__, kDoSwitchMap, 0, "Load saves");
            // The game lands where the saved game stood.
            if (std::shared_ptr<CProject_Hierarchy> saved = currentGameContent->LoadGame(true)) target = saved;
        }
        gameLoaded = true;
        return;
    }
    if (otherContent) {
        if (!rtti_pointer_cast<CProject_CutSceneWorkingThread>(target ? target->GetSelf() : nullptr) || savesDisabled) {
            LogMessage(__FILE__, __LINE__, kDoSwitchMap, 0, "Save saves");
            if (!savesDisabled) {
                FastForwardBeforeSaveGame(0);
                SaveCurrentGame(false);
            }
            UnloadCurrentGame();
        } else {
            // The working thread saves; the content stays loaded for it.
            FastForwardBeforeSaveGame(0);
            SaveCurrentGame(true);
        }
        backHierarchy.reset();
        return;
    }
    if (!target) return;
    const bool previousInContent = previous && IsGameContentNode(previous.get());
    if (!targetInContent && !target->CanEnterFromGame()) {
        backHierarchy.reset();
        return;
    }
    if (previous && !previous->m_ForceNoBack && previousInContent) backHierarchy = previous;
    const bool previousFromGame = previous && previous->CanEnterFromGame();
    if (target->CanEnterFromGame() || previousFromGame) extrasReturnNode = previous;
    if (target->CanEnterFromGame() && !previousFromGame) {
        SMapSwitchRequest local;
        if (GetActiveSwitcher(local, true, false)) {
            extrasReturnNode = local.target;
            extrasSwitchTarget = local.target;
        } else {
            extrasSwitchTarget.reset();
        }
        extrasLeftNode = previous;
    }
    if (previousInContent && target->CanEnterFromGame() && switcher)
        openedFromGameMenu = switcher->ShowsInGameMenuOnBack();
    if (targetInContent && previousFromGame && previous->GetClassName() != "CProject_StrategyGuide") {
        showMenuAfterFadeIn = openedFromGameMenu;
        // The extras' sounds stop and are kept aside while the game comes back.
        if (std::shared_ptr<CSoundManager> sounds = CSoundManager::GetInstance()) sounds->StopAllSounds();
    }
}

void CProject::EnterSwitchTarget(const std::shared_ptr<CProject_Hierarchy>& target,
                                 const std::shared_ptr<CHierarchySwitcher>& switcher,
                                 const std::shared_ptr<CProject_Chapter>& chapter) {
    const bool inContent = IsGameContentNode(target.get());
    const std::string& className = target->GetClassName();
    if (inContent && className != "CProject_Hierarchy" && className != "CProject_CutScene") {
        Profiler::ScopedSample step("Move HUD and InGameMenu");
        MoveHUDAndInGameMenu(true, true);
    }
    for (const std::weak_ptr<CProject_TypedHUD>& weak : typedHUDs)
        if (std::shared_ptr<CProject_TypedHUD> hud = weak.lock()) hud->AttachToNode(target);
    CreateCursorObject(currentHierarchy);
    std::shared_ptr<CHierarchy> entered = std::dynamic_pointer_cast<CHierarchy>(currentHierarchy);
    if (!fastForwardRunning || fastForwardWithResources) {
        Profiler::ScopedSample step("Call LoadRes");
        if (entered) entered->LoadResources();
    }
    {
        Profiler::ScopedSample step("FindSwitchers");
        FindSwitchers();
        UpdateBackSwitchers();
    }
    if (switcher && switcher->GetOwnerHierarchy()) switcher->FireTrigger("AfterEnterTarget");
    const bool cutScene = target->IsKindOf(CProject_CutScene::GetStaticTypeInfo().get());
    if (!savesDisabled && autoSaveRequested && !fastForwardRunning && inContent && !target->CanEnterFromGame() &&
        !cutScene) {
        LogMessage(__FILE__, __LINE__, kDoSwitchMap, 0, "Auto save");
        SaveCurrentGame(false);
        autoSaveRequested = false;
    }
    if (chapter && chapter != currentChapter) {
        NotifySwitchAchievement(*this, EAchievementEvent::Enter, EAchievementCategory::Chapter, chapter.get());
        currentChapter = chapter;
    }
    if (inContent) NotifySwitchAchievement(*this, EAchievementEvent::Enter, EAchievementCategory::Level, target.get());
    target->OnEnter(currentGameContent);
    MarkHierarchyForReload(target);
    if (structureHierarchy) {
        Profiler::ScopedSample step("Call EnterLocation");
        structureHierarchy->EnterLocation();
    }
    RequestInputReset();
    if (!fadersDisabled && (!switcher || !switcher->IsNoFade())) PlayFader(CFaderScenario::kFadeIn, target);
}

void CProject::UnloadCurrentGame() {
    if (!gameLoaded) return;
    if (currentGameContent) currentGameContent->UnloadGame();
    ClearActiveWidgets();
    currentGameContent.reset();
    gameLoaded = false;
}

void CProject::RequestAutoSave() {
    if (fastForwardRunning) return;
    if (currentGameContent && currentGameContent->IsExtrasContent()) return;
    autoSaveRequested = true;
}

}  // namespace zk
