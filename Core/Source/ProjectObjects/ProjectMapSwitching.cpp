// Carrying out one map switch: leave the old map, clear its zooms, change
// the game content when the switch leaves or enters one, bind the new map,
// bring the HUD along, enter it and fade in. Main thread only.

#include "Core/Source/ProjectObjects/ProjectMapSwitching.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/Cursor/CursorObject.h"
#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/FaderScenario.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/InGameConsole.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectFaders.h"
#include "Core/Source/ProjectObjects/ProjectFrameTiming.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/ProjectObjects/ProjectSwitchRequests.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "ZarnelKernel/Source/Platform/Host.h"
#include "ZarnelKernel/Source/Platform/SystemInfo.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {

namespace {

constexpr const char* kDoSwitchMap = "zk::CProject::DoSwitchMap";
constexpr const char* kCursorObjectName = "CCursorObject";

bool InsideDialog(CHierarchyObject& object) {
    for (CHierarchyObject* ancestor = object.GetParentRaw(); ancestor; ancestor = ancestor->GetParentRaw())
        if (ancestor->IsKindOf(CDialog::GetStaticTypeInfo().get())) return true;
    return false;
}

bool HasCustomZoomScene(const std::shared_ptr<CProject_Hierarchy>& node) {
    return node && node->m_CustomZoomScene.lock() != nullptr;
}

bool InContent(const std::shared_ptr<CProject_Hierarchy>& node) {
    return node && CProject::IsGameContentNode(node.get());
}

void ClearActiveWidgets() {
    if (IActiveWidgetsFilter* filter = GetInputWidgetsFilter()) filter->ClearAllFilters();
}

std::shared_ptr<CHierarchy> AsMap(const std::shared_ptr<IHierarchy>& hierarchy) {
    return std::dynamic_pointer_cast<CHierarchy>(hierarchy);
}

// The project reports entering and leaving levels and chapters; no time:
// the achievements stamp the game time.
void NotifySwitchAchievement(CProject& project, int32_t event, int32_t category, CHierarchyObject* node) {
    CHierarchyObject::NotifyAchievementEvent(project.GetObjectSelf(), event, category,
                                             node ? node->GetObjectSelf() : nullptr, -1.0f);
}

}  // namespace

CProjectMapSwitching::CProjectMapSwitching(CProject& project, CProjectSwitchRequests& requests, CProjectFaders& faders,
                                           CProjectFrameTiming& frameTiming)
    : m_Project(project), m_Requests(requests), m_Faders(faders), m_FrameTiming(frameTiming) {}

bool CProjectMapSwitching::RefusesSwitch(const std::shared_ptr<CHierarchySwitcher>& switcher) {
    if (!switcher) return false;
    if (switcher->IsExitGame()) {
        m_Requests.DropPending();
        IMorl* root = m_Project.GetCore();
        QuitApplication(root ? root->GetHost() : GetHost());
        return true;
    }
    std::shared_ptr<CHierarchy> own = switcher->GetOwnerHierarchy();
    std::shared_ptr<CHierarchy> current = AsMap(m_Project.GetCurrentHierarchy());
    if (own == current || InsideDialog(*switcher)) return false;
    LogWarning(__FILE__, __LINE__, kDoSwitchMap, 0,
               "Trying to switch map using switcher from different hierarchy (Switch ignored) . Current "
               "location: %s",
               current ? current->GetName().c_str() : "");
    LogWarning(__FILE__, __LINE__, kDoSwitchMap, 0, "Switcher data. Name: %s ; Hierarchy: %s",
               switcher->GetPath().c_str(), own ? own->GetName().c_str() : "");
    m_Requests.DropPending();
    return true;
}

void CProjectMapSwitching::DoSwitch() {
    std::shared_ptr<CHierarchySwitcher> switcher = m_Requests.GetPending().switcher.lock();
    if (RefusesSwitch(switcher)) return;
    LogMessage(__FILE__, __LINE__, kDoSwitchMap, 0, "Starting switch map");
    Profiler::ScopedSample sample("DoSwitchMap");
    if (InContent(m_CurrentNode)) m_Requests.CloseOpenedZoomFor(m_Requests.GetPending().target);

    std::shared_ptr<CProject_Hierarchy> target = m_Requests.TakePending(m_Project.GetMainMenuNode()).target;
    m_InMainMenu = target && target->IsMainMenu();
    m_Faders.SetShowMenuAfterFadeIn(false);
    const bool forceNewGame = switcher && switcher->IsForceNewGame();

    LeaveCurrentMap(target);
    std::shared_ptr<CProject_Chapter> chapter = LeaveLevelAndChapter(target);
    SwitchPerContentState(m_CurrentNode, target, switcher, forceNewGame);
    BindTarget(target);
    if (!m_Project.GetCurrentHierarchy())
        LogError(__FILE__, __LINE__, kDoSwitchMap, 0, "Next map not found");
    else
        EnterSwitchTarget(target, switcher, chapter);
    m_FrameTiming.RestartSnapshotCountdown();
    m_HardwareKeysReady = true;
    LogMessage(__FILE__, __LINE__, kDoSwitchMap, 0, "Switch done!");
    m_Requests.EndSwitch();
}

void CProjectMapSwitching::LeaveCurrentMap(const std::shared_ptr<CProject_Hierarchy>& target) {
    std::shared_ptr<CHierarchy> leaving = AsMap(m_Project.GetCurrentHierarchy());
    std::shared_ptr<CHierarchy> structure = m_Project.GetStructureHierarchy();
    if (leaving) {
        Profiler::ScopedSample step("Call FastForward");
        leaving->FastForward(2);
    }
    if (InContent(m_CurrentNode)) m_Requests.CloseOpenedZoomFor(target);
    if (structure) {
        Profiler::ScopedSample step("Call LeaveLocation");
        structure->LeaveLocation();
    }
    if (leaving) {
        Profiler::ScopedSample step("Call FastForward");
        leaving->FastForward(4);
    }
    ClearActiveWidgets();
    if (leaving) leaving->UnloadResources();
    if (std::shared_ptr<IGfxRenderer> renderer = GetRenderer()) renderer->FreeUnusedBuffers(false);
    RemoveZoomsFor(target);
    ReleaseCursorObject(m_Project.GetCurrentHierarchy());
    for (const std::weak_ptr<CProject_TypedHUD>& weak : m_TypedHUDs)
        if (std::shared_ptr<CProject_TypedHUD> hud = weak.lock()) hud->DetachForNode(target, m_CurrentNode);
}

void CProjectMapSwitching::RemoveZoomsFor(const std::shared_ptr<CProject_Hierarchy>& target) {
    Profiler::ScopedSample step("Remove zooms");
    bool removeAll = true;
    if (InContent(m_CurrentNode)) {
        if (!InContent(target))
            removeAll = false;
        else if (HasCustomZoomScene(target))
            removeAll = false;
        else if (target->GetClassName() != "CProject_CutScene")
            removeAll = true;
        else
            removeAll = target->CanEnterFromGame();
    }
    m_Project.DoRemoveZooms(removeAll);
}

std::shared_ptr<CProject_Chapter> CProjectMapSwitching::LeaveLevelAndChapter(
    const std::shared_ptr<CProject_Hierarchy>& target) {
    if (InContent(m_CurrentNode))
        NotifySwitchAchievement(m_Project, EAchievementEvent::Leave, EAchievementCategory::Level, m_CurrentNode.get());
    std::shared_ptr<CProject_Chapter> chapter;
    if (InContent(target))
        chapter = rtti_pointer_cast<CProject_Chapter>(
            std::static_pointer_cast<CRttiClass>(target->FindAncestor(CProject_Chapter::GetStaticTypeInfo())));
    if (m_CurrentChapter && m_CurrentChapter != chapter) {
        NotifySwitchAchievement(m_Project, EAchievementEvent::Leave, EAchievementCategory::Chapter,
                                m_CurrentChapter.get());
        m_CurrentChapter.reset();
    }
    return chapter;
}

void CProjectMapSwitching::SwitchPerContentState(const std::shared_ptr<CProject_Hierarchy>& previous,
                                                 std::shared_ptr<CProject_Hierarchy>& target,
                                                 const std::shared_ptr<CHierarchySwitcher>& switcher,
                                                 bool forceNewGame) {
    const bool otherContent = m_Project.IsSwitchToOtherContent(previous.get(), target.get());
    if (otherContent && InContent(target)) {
        EnterOtherContent(target, forceNewGame);
        return;
    }
    if (otherContent) {
        LeaveContent(target);
        return;
    }
    if (!target) return;
    if (!InContent(target) && !target->CanEnterFromGame()) {
        m_Requests.SetBackHierarchy(nullptr);
        return;
    }
    if (previous && !previous->m_ForceNoBack && InContent(previous)) m_Requests.SetBackHierarchy(previous);
    NoteExtrasWay(previous, target, switcher);
}

void CProjectMapSwitching::EnterOtherContent(std::shared_ptr<CProject_Hierarchy>& target, bool forceNewGame) {
    m_Requests.SetBackHierarchy(nullptr);
    std::shared_ptr<CProject_GameContent> old = m_Project.GetGameContent();
    m_Project.SetGameContent(CProject::FindGameContentOfNode(target.get()));
    m_Project.OnGameContentChanging(old, m_Project.GetGameContent());
    std::shared_ptr<CProject_GameContent> next = m_Project.GetGameContent();
    if (forceNewGame || m_Project.AreSavesDisabled() || m_Requests.GetPending().newGameRequested) {
        next->LoadGame(false);
    } else {
        LogMessage(__FILE__, __LINE__, kDoSwitchMap, 0, "Load saves");
        // The game lands where the saved game stood.
        if (std::shared_ptr<CProject_Hierarchy> saved = next->LoadGame(true)) target = saved;
    }
    m_GameLoaded = true;
}

void CProjectMapSwitching::LeaveContent(const std::shared_ptr<CProject_Hierarchy>& target) {
    const bool savesDisabled = m_Project.AreSavesDisabled();
    if (!rtti_pointer_cast<CProject_CutSceneWorkingThread>(target ? target->GetSelf() : nullptr) || savesDisabled) {
        LogMessage(__FILE__, __LINE__, kDoSwitchMap, 0, "Save saves");
        if (!savesDisabled) {
            m_Project.FastForwardBeforeSaveGame(0);
            m_Project.SaveCurrentGame(false);
        }
        UnloadCurrentGame();
    } else {
        // The working thread saves; the content stays loaded for it.
        m_Project.FastForwardBeforeSaveGame(0);
        m_Project.SaveCurrentGame(true);
    }
    m_Requests.SetBackHierarchy(nullptr);
}

void CProjectMapSwitching::NoteExtrasWay(const std::shared_ptr<CProject_Hierarchy>& previous,
                                         const std::shared_ptr<CProject_Hierarchy>& target,
                                         const std::shared_ptr<CHierarchySwitcher>& switcher) {
    const bool previousFromGame = previous && previous->CanEnterFromGame();
    if (target->CanEnterFromGame() || previousFromGame) m_ExtrasReturnNode = previous;
    if (target->CanEnterFromGame() && !previousFromGame) {
        SMapSwitchRequest local;
        if (m_Requests.GetActiveSwitcher(local, true, false)) {
            m_ExtrasReturnNode = local.target;
            m_ExtrasSwitchTarget = local.target;
        } else {
            m_ExtrasSwitchTarget.reset();
        }
        m_ExtrasLeftNode = previous;
    }
    if (InContent(previous) && target->CanEnterFromGame() && switcher)
        m_OpenedFromGameMenu = switcher->GetShowInGameMenuOnBack();
    if (InContent(target) && previousFromGame && previous->GetClassName() != "CProject_StrategyGuide") {
        m_Faders.SetShowMenuAfterFadeIn(m_OpenedFromGameMenu);
        // The extras' sounds stop and are kept aside while the game comes back.
        if (std::shared_ptr<CSoundManager> sounds = CSoundManager::GetInstance()) sounds->StopAllSounds();
    }
}

void CProjectMapSwitching::BindTarget(const std::shared_ptr<CProject_Hierarchy>& target) {
    m_Project.SetCurrentHierarchy(nullptr);
    m_Requests.ClearSwitchers();
    m_CurrentNode = target;
    m_Project.RecreateMarkedHierarchy(target);
    m_Project.SetCurrentHierarchy(m_Project.GetHierarchyForNode(target.get()));
}

void CProjectMapSwitching::EnterSwitchTarget(const std::shared_ptr<CProject_Hierarchy>& target,
                                             const std::shared_ptr<CHierarchySwitcher>& switcher,
                                             const std::shared_ptr<CProject_Chapter>& chapter) {
    const bool inContent = InContent(target);
    const std::string& className = target->GetClassName();
    if (inContent && className != "CProject_Hierarchy" && className != "CProject_CutScene") {
        Profiler::ScopedSample step("Move HUD and InGameMenu");
        m_Project.MoveHUDAndInGameMenu(true, true);
    }
    for (const std::weak_ptr<CProject_TypedHUD>& weak : m_TypedHUDs)
        if (std::shared_ptr<CProject_TypedHUD> hud = weak.lock()) hud->AttachToNode(target);
    CreateCursorObject(m_Project.GetCurrentHierarchy());
    if (!m_Project.IsFastForwarding() || m_Project.IsFastForwardWithResources()) {
        Profiler::ScopedSample step("Call LoadRes");
        if (std::shared_ptr<CHierarchy> entered = AsMap(m_Project.GetCurrentHierarchy())) entered->LoadResources();
    }
    {
        Profiler::ScopedSample step("FindSwitchers");
        m_Requests.FindSwitchers();
        m_Project.UpdateBackSwitchers();
    }
    if (switcher && switcher->GetOwnerHierarchy()) switcher->FireTrigger("AfterEnterTarget");
    AutoSaveOnEntering(target, inContent);
    if (chapter && chapter != m_CurrentChapter) {
        NotifySwitchAchievement(m_Project, EAchievementEvent::Enter, EAchievementCategory::Chapter, chapter.get());
        m_CurrentChapter = chapter;
    }
    if (inContent)
        NotifySwitchAchievement(m_Project, EAchievementEvent::Enter, EAchievementCategory::Level, target.get());
    target->OnEnter(m_Project.GetGameContent());
    m_Project.MarkHierarchyForReload(target);
    if (std::shared_ptr<CHierarchy> structure = m_Project.GetStructureHierarchy()) {
        Profiler::ScopedSample step("Call EnterLocation");
        structure->EnterLocation();
    }
    CProject::RequestInputReset();
    if (!m_Faders.AreDisabled() && (!switcher || !switcher->IsNoFade())) m_Faders.Play(CFaderScenario::kFadeIn, target);
    if (std::shared_ptr<IInGameConsole> console = GetInGameConsole())
        console->SetHierarchy(m_Project.GetCurrentHierarchy());
}

void CProjectMapSwitching::AutoSaveOnEntering(const std::shared_ptr<CProject_Hierarchy>& target, bool inContent) {
    const bool cutScene = target->IsKindOf(CProject_CutScene::GetStaticTypeInfo().get());
    if (!m_Project.AreSavesDisabled() && m_AutoSaveRequested && !m_Project.IsFastForwarding() && inContent &&
        !target->CanEnterFromGame() && !cutScene) {
        LogMessage(__FILE__, __LINE__, kDoSwitchMap, 0, "Auto save");
        m_Project.SaveCurrentGame(false);
        m_AutoSaveRequested = false;
    }
}

void CProjectMapSwitching::UnloadCurrentGame() {
    if (!m_GameLoaded) return;
    if (std::shared_ptr<CProject_GameContent> content = m_Project.GetGameContent()) content->UnloadGame();
    ClearActiveWidgets();
    m_Project.SetGameContent(nullptr);
    m_GameLoaded = false;
}

void CProjectMapSwitching::RequestAutoSave() {
    if (m_Project.IsFastForwarding()) return;
    std::shared_ptr<CProject_GameContent> content = m_Project.GetGameContent();
    if (content && content->IsExtrasContent()) return;
    m_AutoSaveRequested = true;
}

void CProjectMapSwitching::CreateCursorObject(const std::shared_ptr<IHierarchy>& hierarchy) {
    m_CursorObject.reset();
    std::shared_ptr<CHierarchy> map = AsMap(hierarchy);
    if (!map || !map->HasRoot()) return;
    CHierarchyObject* root = CHierarchyObject::From(map->GetRoot());
    CHierarchyObject* scene = nullptr;
    // The top scene: the last child of the root that is a 2D scene.
    if (root)
        for (auto it = root->GetChildren().rbegin(); it != root->GetChildren().rend() && !scene; ++it)
            if (*it && (*it)->IsKindOf(CBaseScene2D::GetStaticTypeInfo().get())) scene = *it;
    if (!scene) return;
    // A map entered again keeps the cursor object it was given.
    CHierarchyObject* cursor = CHierarchyObject::From(scene->FindChild(kCursorObjectName));
    if (!cursor || cursor->GetClassName() != kCursorObjectName)
        cursor =
            CHierarchyObject::From(map->CreateObject(kCursorObjectName, kCursorObjectName, scene->GetObjectSelf()));
    if (cursor && cursor->GetClassName() == kCursorObjectName)
        m_CursorObject = rtti_pointer_cast<CHierarchyObject>(cursor->GetSelf());
    // The cursor shows image cursors through it.
    if (std::shared_ptr<ICursor> service = GetCursor())
        service->SetCursorObject(cursor ? rtti_pointer_cast<CCursorObject>(cursor->GetSelf()) : nullptr);
}

void CProjectMapSwitching::ReleaseCursorObject(const std::shared_ptr<IHierarchy>& hierarchy) {
    if (std::shared_ptr<ICursor> service = GetCursor()) service->SetCursorObject(nullptr);
    std::shared_ptr<CHierarchyObject> cursor = m_CursorObject.lock();
    std::shared_ptr<CHierarchy> map = AsMap(hierarchy);
    if (cursor && map) map->DestroyObject(*cursor->GetGuid());
    m_CursorObject.reset();
}

void CProjectMapSwitching::RegisterTypedHUD(const std::shared_ptr<CProject_TypedHUD>& hud) {
    if (!hud) return;
    for (const auto& known : m_TypedHUDs)
        if (known.lock() == hud) return;
    m_TypedHUDs.push_back(hud);
}

void CProjectMapSwitching::UnregisterTypedHUD(const CProject_TypedHUD* hud) {
    m_TypedHUDs.erase(std::remove_if(m_TypedHUDs.begin(), m_TypedHUDs.end(),
                                     [hud](const std::weak_ptr<CProject_TypedHUD>& entry) {
                                         std::shared_ptr<CProject_TypedHUD> live = entry.lock();
                                         return !live || live.get() == hud;
                                     }),
                      m_TypedHUDs.end());
}

// The project's switching operations.

void CProject::DoSwitchMap() { m_MapSwitching->DoSwitch(); }

void CProject::UnloadCurrentGame() { m_MapSwitching->UnloadCurrentGame(); }

bool CProject::IsSwitchToOtherContent(CProject_Hierarchy* current, CProject_Hierarchy* target) const {
    (void)current;
    if (!target) return false;
    return FindGameContentOfNode(target) != currentGameContent && !target->CanEnterFromGame();
}

std::shared_ptr<CProject_Hierarchy> CProject::GetCurrentNode() const { return m_MapSwitching->GetCurrentNode(); }

bool CProject::IsInGameContent() const { return InContent(m_MapSwitching->GetCurrentNode()); }

bool CProject::IsInMainMenu() { return m_MapSwitching->IsInMainMenu(); }

bool CProject::IsGameLoaded() const { return m_MapSwitching->IsGameLoaded(); }

void CProject::RequestAutoSave() { m_MapSwitching->RequestAutoSave(); }

void CProject::RequestSaveGame() {
    if (AreSavesDisabled()) return;
    std::shared_ptr<CProject_GameContent> content = GetGameContent();
    if (!content || content->IsSaveDisabled()) return;
    RequestAutoSave();
}

bool CProject::IsAutoSaveRequested() const { return m_MapSwitching->IsAutoSaveRequested(); }

bool CProject::IsHardwareKeysReady() const { return m_MapSwitching->IsHardwareKeysReady(); }

bool CProject::SetHardwareKeysReady() {
    m_MapSwitching->SetHardwareKeysReady();
    return true;
}

void CProject::CreateCursorObject(const std::shared_ptr<IHierarchy>& hierarchy) {
    m_MapSwitching->CreateCursorObject(hierarchy);
}

void CProject::ReleaseCursorObject(const std::shared_ptr<IHierarchy>& hierarchy) {
    m_MapSwitching->ReleaseCursorObject(hierarchy);
}

std::shared_ptr<CHierarchyObject> CProject::GetCursorObject() const { return m_MapSwitching->GetCursorObject(); }

void CProject::RegisterTypedHUD(const std::shared_ptr<CProject_TypedHUD>& hud) {
    m_MapSwitching->RegisterTypedHUD(hud);
}

void CProject::UnregisterTypedHUD(const CProject_TypedHUD* hud) { m_MapSwitching->UnregisterTypedHUD(hud); }

size_t CProject::GetTypedHUDCount() const { return m_MapSwitching->GetTypedHUDs().size(); }

}  // namespace zk
