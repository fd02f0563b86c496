// Entering the first map, replacing the start-up node, closing the project,
// and the small map operations they share with map switching.

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyBinder.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/JSON/JSONManager.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/InGameConsole.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectFrameTiming.h"
#include "Core/Source/ProjectObjects/ProjectLoading.h"
#include "Core/Source/ProjectObjects/ProjectMapSwitching.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/ProjectObjects/ProjectSwitchRequests.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "ZarnelKernel/Source/Platform/FrontEnds.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

namespace {

// Addresses from "game.json" open only as web pages.
void OpenWebAddress(const std::string& address) {
    const bool web = address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
    if (!web) {
        LogError(__FILE__, __LINE__, "zk::CProject::Close", 0, "Refused to open \"%s\": not a web address.",
                 address.c_str());
        return;
    }
    OpenUrl(address);
}

std::string JsonText(const char* key) {
    std::string text;
    if (std::shared_ptr<IJSONManager> json = GetJSONManager()) json->GetValue(key, text);
    return text;
}

}  // namespace

bool CProject::IsCE() const {
    const std::string value = JsonText("is_ce");
    return value == "true" || value == "1";
}

bool CProject::IsGameContentNode(CHierarchyObject* node) { return FindGameContentOfNode(node) != nullptr; }

std::shared_ptr<CProject_GameContent> CProject::FindGameContentOfNode(CHierarchyObject* node) {
    for (CHierarchyObject* ancestor = node ? node->GetParentRaw() : nullptr; ancestor;
         ancestor = ancestor->GetParentRaw())
        if (ancestor->GetClassName() == "CProject_GameContent")
            return rtti_pointer_cast<CProject_GameContent>(ancestor->GetSelf());
    return {};
}

HierarchyObjectPtr CProject::FindTopScene(const std::shared_ptr<IHierarchy>& hierarchy) {
    std::shared_ptr<CHierarchy> map = std::dynamic_pointer_cast<CHierarchy>(hierarchy);
    if (!map || !map->HasRoot()) return nullptr;
    CHierarchyObject* root = CHierarchyObject::From(map->GetRoot());
    if (!root) return nullptr;
    for (auto it = root->GetChildren().rbegin(); it != root->GetChildren().rend(); ++it)
        if (*it && (*it)->IsKindOf(CBaseScene2D::GetStaticTypeInfo().get())) return (*it)->GetObjectSelf();
    return nullptr;
}

void CProject::CollectHierarchyNodes(std::vector<std::shared_ptr<CProject_Hierarchy>>& out) { CollectDescendants(out); }

void CProject::SetCurrentHierarchy(const std::shared_ptr<CHierarchy>& hierarchy) {
    currentHierarchy = hierarchy;
    if (!hierarchyBinder) return;
    if (hierarchy)
        hierarchyBinder->Bind(hierarchy);
    else
        hierarchyBinder->Bind(nullptr);
}

EProjectSceneKind CProject::GetCurrentNodeKind() { return GetSceneKindOfNode(GetCurrentNode().get()); }

std::shared_ptr<IHierarchy> CProject::LoadStartUpHierarchy() {
    m_FrameTiming->RestartSnapshotCountdown();
    std::shared_ptr<CProject_Hierarchy> start = m_StartUpHierarchy.lock();
    if (!start) return currentHierarchy;
    if (std::shared_ptr<CProject_GameContent> content = FindGameContentOfNode(start.get())) {
        FinishContentLoading(true);
        currentGameContent = content;
        // As a switch into the content tells it, so the content's parts
        // (the achievements' event times) follow it from the first frame.
        OnGameContentChanging(nullptr, content);
        content->LoadGame(false);
        m_MapSwitching->SetGameLoaded(true);
    } else {
        m_Loading->WarmUpMainMenu();
    }
    m_MapSwitching->SetCurrentNode(start);
    if (start->GetFileName().empty()) return currentHierarchy;
    EnterStartNode(start);
    if (IsGameContentNode(start.get())) NotifyLevelEvent(EAchievementEvent::Enter);
    return currentHierarchy;
}

void CProject::EnterStartNode(const std::shared_ptr<CProject_Hierarchy>& node) {
    std::shared_ptr<CHierarchy> hierarchy = GetHierarchyForNode(node.get());
    SetCurrentHierarchy(hierarchy);
    CreateCursorObject(currentHierarchy);
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    if (renderer)
        LogMessage(__FILE__, __LINE__, "zk::CProject::LoadStartUpHierarchy", 0, "before load res %d",
                   renderer->GetUsedTextureMemory());
    if (hierarchy) hierarchy->LoadResources();
    if (renderer) {
        renderer->FreeUnusedBuffers(false);
        LogMessage(__FILE__, __LINE__, "zk::CProject::LoadStartUpHierarchy", 0, "after load res %d",
                   renderer->GetUsedTextureMemory());
    }
    m_SwitchRequests->FindSwitchers();
    if (IActiveWidgetsFilter* filter = GetInputWidgetsFilter())
        for (int kind = FilterEvidence; kind <= FilterDialog; ++kind) filter->ClearFilter(kind);
    if (structureHierarchy) structureHierarchy->EnterLocation();
    if (std::shared_ptr<IInGameConsole> console = GetInGameConsole()) console->SetHierarchy(currentHierarchy);
}

bool CProject::SetStartUpHierarchy(const std::string& name) {
    std::vector<std::shared_ptr<CProject_Hierarchy>> nodes;
    CollectHierarchyNodes(nodes);
    for (const std::shared_ptr<CProject_Hierarchy>& node : nodes) {
        if (node->m_Cheat != name && node->GetName() != name && node->GetPath() != name) continue;
        m_StartUpHierarchy = node;
        startUpOverridden = true;
        LogMessage(__FILE__, __LINE__, "zk::CProject::SetStartUpHierarchy", 0, "Startup hierarchy changed to %s",
                   node->GetPath().c_str());
        return true;
    }
    return false;
}

void CProject::Close(bool skipSurveyPage) {
    if (m_Closed) return;
    m_Closed = true;
    // Finalising the project's own hierarchy releases the project's object.
    std::shared_ptr<CRttiClass> keepAlive = GetSelf();
    if (std::shared_ptr<IInput> input = GetInput()) input->ResetState(true);
    ListenToInput(false);
    FinishContentLoading(true);
    for (const auto& weak : m_Loading->GetContents())
        if (std::shared_ptr<CProject_GameContent> content = weak.lock()) content->WaitForAsyncTask();
    if (m_Survey && !skipSurveyPage) {
        const std::string survey = JsonText("url_survey");
        if (!survey.empty()) OpenWebAddress(survey);
    }
    const std::string redirect = JsonText("url_redirect");
    if (!redirect.empty()) OpenWebAddress(redirect);

    SaveAndUnloadOnClose();
    m_MapSwitching->SetCurrentNode(nullptr);

    // Saving profiles is wanted only when a game was running here.
    if (!IsInBackground() && !m_Loading->GetNodeHierarchies().empty()) {
        if (std::shared_ptr<IProfileManager> manager = GetProfileManager())
            manager->SaveProfiles();
        else
            LogError(__FILE__, __LINE__, "zk::CProject::Close", 0,
                     "Failed to save profiles - lack of profile manager!");
    }
    m_SwitchRequests->ClearSwitchers();
    std::shared_ptr<CHierarchy> current = std::dynamic_pointer_cast<CHierarchy>(currentHierarchy);
    if (current) current->UnloadResources();
    m_Loading->FinalizeAll(current);
    if (current) {
        current->Finalize();
        SetCurrentHierarchy(nullptr);
    }
    hierarchyBinder.reset();
    structureHierarchy.reset();
    m_Loading->ForgetDialogsAndTemplates();
    std::shared_ptr<CHierarchy> own = GetOwnerHierarchy();
    if (own) own->Finalize();
    m_OwnHierarchy.reset();
}

}  // namespace zk
