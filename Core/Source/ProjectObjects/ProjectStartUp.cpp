// Entering the first map, replacing the start-up node, closing the project,
// and the small map operations they share with map switching.

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/Cursor/CursorObject.h"
#include "Core/Source/HierarchyAndObjects/BaseScene2D.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyBinder.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/JSON/JSONManager.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "ZarnelKernel/Source/Platform/FrontEnds.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

namespace {

constexpr const char* kCursorObjectName = "CCursorObject";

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

bool CProject::IsGameContentNode(CHierarchyObject* node) { return FindGameContentOfNode(node) != nullptr; }

std::shared_ptr<CProject_GameContent> CProject::FindGameContentOfNode(CHierarchyObject* node) {
    for (CHierarchyObject* ancestor = node ? node->GetParentRaw() : nullptr; ancestor;
         ancestor = ancestor->GetParentRaw())
        if (ancestor->GetClassName() == "CProject_GameContent")
            return rtti_pointer_cast<CProject_GameContent>(ancestor->GetSelf());
    return {};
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

void CProject::CreateCursorObject(const std::shared_ptr<IHierarchy>& hierarchy) {
    cursorObject.reset();
    std::shared_ptr<CHierarchy> map = std::dynamic_pointer_cast<CHierarchy>(hierarchy);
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
        cursorObject = rtti_pointer_cast<CHierarchyObject>(cursor->GetSelf());
    // The cursor shows image cursors through it.
    if (std::shared_ptr<ICursor> service = GetCursor())
        service->SetCursorObject(cursor ? rtti_pointer_cast<CCursorObject>(cursor->GetSelf()) : nullptr);
}

EProjectSceneKind CProject::GetCurrentNodeKind() { return GetSceneKindOfNode(currentNode.get()); }

std::shared_ptr<IHierarchy> CProject::LoadStartUpHierarchy() {
    renderToBitmapCountdown = 2.0f;
    std::shared_ptr<CProject_Hierarchy> start = m_StartUpHierarchy.lock();
    if (!start) return currentHierarchy;
    if (std::shared_ptr<CProject_GameContent> content = FindGameContentOfNode(start.get())) {
        FinishContentLoading(true);
        currentGameContent = content;
        content->LoadGame(false);
        gameLoaded = true;
    } else {
        for (auto& [id, entry] : nodeHierarchies) {
            std::shared_ptr<CProject_Hierarchy> node = m_EntryNodes[id].lock();
            if (!node || !entry.hierarchy || entry.loadPending) continue;
            if (node->GetName().find("MainMenu") == std::string::npos && !node->IsMainMenu()) continue;
            entry.hierarchy->LoadResources();
            entry.hierarchy->UnloadResources();
            break;
        }
    }
    currentNode = start;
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
    FindSwitchers();
    if (std::shared_ptr<IInput> input = GetInput())
        if (std::shared_ptr<CWidgetsInputManager> widgets = input->GetWidgetsInputManager())
            for (int kind = FilterEvidence; kind <= FilterDialog; ++kind)
                widgets->GetActiveWidgetsFilter()->ClearFilter(kind);
    if (structureHierarchy) structureHierarchy->EnterLocation();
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
    for (const auto& weak : gameContents)
        if (std::shared_ptr<CProject_GameContent> content = weak.lock()) content->WaitForAsyncTask();
    if (m_Survey && !skipSurveyPage) {
        const std::string survey = JsonText("url_survey");
        if (!survey.empty()) OpenWebAddress(survey);
    }
    const std::string redirect = JsonText("url_redirect");
    if (!redirect.empty()) OpenWebAddress(redirect);

    SaveAndUnloadOnClose();
    currentNode.reset();

    // Saving profiles is wanted only when a game was running here.
    if (!inBackground && !nodeHierarchies.empty()) {
        if (std::shared_ptr<IProfileManager> manager = GetProfileManager())
            manager->SaveProfiles();
        else
            LogError(__FILE__, __LINE__, "zk::CProject::Close", 0,
                     "Failed to save profiles - lack of profile manager!");
    }
    switchers.clear();
    std::shared_ptr<CHierarchy> current = std::dynamic_pointer_cast<CHierarchy>(currentHierarchy);
    if (current) current->UnloadResources();
    for (auto& [id, entry] : nodeHierarchies) {
        if (!entry.hierarchy) continue;
        std::shared_ptr<CProject_Hierarchy> node = m_EntryNodes[id].lock();
        LogMessage(__FILE__, __LINE__, "zk::CProject::Close", 0, "Finalization of map %s",
                   node ? node->GetPath().c_str() : entry.fileName.c_str());
        // The current map is finalised once, below.
        if (entry.hierarchy != current) entry.hierarchy->Finalize();
    }
    nodeHierarchies.clear();
    m_EntryNodes.clear();
    if (current) {
        current->Finalize();
        SetCurrentHierarchy(nullptr);
    }
    hierarchyBinder.reset();
    structureHierarchy.reset();
    dialogHierarchies.clear();
    templatesHierarchy.reset();
    std::shared_ptr<CHierarchy> own = GetOwnerHierarchy();
    if (own) own->Finalize();
    m_OwnHierarchy.reset();
}

}  // namespace zk
