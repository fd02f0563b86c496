// Project loading: one hierarchy per node outside the game contents; the few
// the start-up needs load at once, the rest, and the contents' map tables,
// on a task thread.
//
// The task works only on what the main thread handed it before it started
// (the hierarchies to load and the contents) and writes its results into a
// record of its own. The main thread takes the results over once the task
// has ended (FinishContentLoading: the frame's check, the start-up's and
// closing's waits) and releases the task there; until then the project's
// registries read as before the loading.

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyBinder.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/JSON/JSONManager.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectFileLoader.h"
#include "Core/Source/ProjectObjects/ProjectLandingPage.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

struct CProject::SContentLoadResult {
    struct SJob {
        std::shared_ptr<CHierarchy> hierarchy;
        std::string fileName;
        int dialogsContentType = -1;  // the node is a dialogs node of this type
    };
    bool async = false;
    std::vector<SJob> jobs;
    std::vector<std::shared_ptr<CProject_GameContent>> contents;
    size_t entryCount = 0;
    // Results.
    std::vector<std::pair<int, std::shared_ptr<CHierarchy>>> dialogs;
    std::vector<std::weak_ptr<CProject_GameContent>> gameContents;
    std::weak_ptr<CProject_GameContent> mainContent;
};

namespace {

constexpr const char* kLoadProject = "zk::CProject::LoadProject";
constexpr const char* kDoLoadProject = "zk::CProject::DoLoadProject";

bool TextIsTrue(const std::string& text) {
    if (text == "1") return true;
    if (text.size() != 4) return false;
    static const char kTrue[] = "true";
    for (size_t i = 0; i < 4; ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != kTrue[i]) return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<CHierarchy> CProject::NewLinkedHierarchy(const std::shared_ptr<CProject_Hierarchy>& node) {
    IMorl* root = RequireEngineRoot();
    std::shared_ptr<CHierarchy> own = GetOwnerHierarchy();
    std::shared_ptr<CHierarchy> hierarchy = root ? root->CreateHierarchy(own && own->IsEditorMode(), false) : nullptr;
    if (!hierarchy) return nullptr;
    // Every hierarchy the project makes shares the project's identity space,
    // so that references between maps and project nodes resolve.
    hierarchy->SetProject(GetObjectSelf());
    hierarchy->SetOwner(node);
    hierarchy->SetGuidFlag(own ? own->GetGuidFlag() : static_cast<uint8_t>(hierarchyLoadFlag));
    return hierarchy;
}

void CProject::LoadNodeNow(SProjectHierarchyEntry& entry) {
    LogMessage(__FILE__, __LINE__, kLoadProject, 0, "Project: loading sync: %s", entry.fileName.c_str());
    // One load per node even when several conditions ask for it: a second
    // load of the same file would duplicate its objects.
    if (!entry.loadPending) return;
    if (entry.hierarchy) entry.hierarchy->Load(ResolveGameFilePath(entry.fileName), true);
    entry.loadPending = false;
}

void CProject::LoadProject() {
    Profiler::ScopedSample sample("LoadProject");
    // 1. Profiles.
    if (std::shared_ptr<IProfileManager> manager = GetProfileManager()) {
        manager->SetGameName(m_GameName);
        manager->SetHostName(m_CompanyName);
        manager->LoadProfiles();
    }
    // 2. Landing page.
    if (!startUpOverridden) {
        std::shared_ptr<CProject_LandingPage> landingPage = FindBuildLandingPage();
        bool showPAC = false;
        std::string text;
        if (std::shared_ptr<IJSONManager> json = GetJSONManager())
            if (json->GetValue("showPAC", text) && !text.empty()) showPAC = TextIsTrue(text);
        if (landingPage && showPAC) {
            m_StartUpHierarchy = landingPage;
            startUpOverridden = true;
            LogMessage(__FILE__, __LINE__, kLoadProject, 0, "Overwrite starting hierarchy");
        }
    }
    // 3. Node hierarchies.
    CreateNodeHierarchies();
    // 4. Content loading, on a task thread when one starts.
    m_PendingLoad = std::make_shared<SContentLoadResult>();
    SContentLoadResult& pending = *m_PendingLoad;
    for (auto& [id, entry] : nodeHierarchies) {
        if (!entry.loadPending) continue;
        SContentLoadResult::SJob job{entry.hierarchy, ResolveGameFilePath(entry.fileName), -1};
        std::shared_ptr<CProject_Hierarchy> node = m_EntryNodes[id].lock();
        if (auto dialogs = rtti_pointer_cast<CProject_Dialogs>(node ? node->GetSelf() : nullptr))
            job.dialogsContentType = dialogs->m_ContentType;
        pending.jobs.push_back(std::move(job));
    }
    pending.entryCount = nodeHierarchies.size();
    if (std::shared_ptr<CHierarchy> own = GetOwnerHierarchy()) {
        std::shared_ptr<IHierarchyObjectCollection> found =
            own->GetObjectsOfClass(CProject_GameContent::GetStaticTypeInfo());
        for (int i = 0; found && i < found->GetCount(); ++i)
            if (auto content =
                    rtti_pointer_cast<CProject_GameContent>(std::static_pointer_cast<CRttiClass>(found->GetObject(i))))
                pending.contents.push_back(content);
    }
    m_ContentLoadingDone.store(false);
    std::shared_ptr<AsyncTask> task = AsyncTask::Create();
    bool started = false;
    if (task) {
        asyncLoadingTask = task;
        pending.async = true;
        task->SetTask([this](std::shared_ptr<IAsyncTask>) { DoLoadProject(); });
        started = task->RunAsync(nullptr);
    }
    if (!started) {
        asyncLoadingTask.reset();
        pending.async = false;
        DoLoadProject();
        FinishContentLoading(false);
    }
    // 5. The project hears the keys and taps, and the gesture of its cheat.
    ListenToInput(true);
    // 6. Sales model.
    std::string salesModel;
    std::shared_ptr<IJSONManager> json = GetJSONManager();
    if (!json || !json->GetValue("SALES_MODEL", salesModel) || salesModel.empty()) {
        LogError(__FILE__, __LINE__, kLoadProject, 0, "Failed to get SALES_MODEL. reporting as Full.");
        salesModel = "Full";
    }
    // 7. Structure hierarchy.
    SetUpStructureHierarchy();
}

void CProject::CreateNodeHierarchies() {
    std::shared_ptr<CHierarchy> own = GetOwnerHierarchy();
    if (!own) return;
    std::shared_ptr<IHierarchyObjectCollection> found = own->GetObjectsOfClass(CProject_Hierarchy::GetStaticTypeInfo());
    std::shared_ptr<CProject_Hierarchy> startNode = m_StartUpHierarchy.lock();
    std::shared_ptr<CProject_StructureHierarchy> structureNode = m_StructureHierarchyNode.lock();
    const ClassTypeInfoPtr& typedHUD = CProject_TypedHUD::GetStaticTypeInfo();
    for (int i = 0; found && i < found->GetCount(); ++i) {
        auto node = rtti_pointer_cast<CProject_Hierarchy>(std::static_pointer_cast<CRttiClass>(found->GetObject(i)));
        if (!node || rtti_is_kind_of<CProject_Zoom>(node.get())) continue;
        const std::string fileName = node->GetFileName();
        if (fileName.empty() || IsGameContentNode(node.get())) continue;
        std::shared_ptr<CHierarchy> hierarchy = NewLinkedHierarchy(node);
        if (hierarchy) hierarchy->SetName(fileName);
        const MORL_GUID id = *node->GetGuid();
        SProjectHierarchyEntry& entry = nodeHierarchies[id];
        entry = SProjectHierarchyEntry{false, hierarchy, fileName, {}, true, false};
        m_EntryNodes[id] = node;
        if (node == startNode || node.get() == static_cast<CProject_Hierarchy*>(structureNode.get()))
            LoadNodeNow(entry);
        const bool isMainMenu = node->IsMainMenu();
        if (node->GetName().find("MainMenu") != std::string::npos || isMainMenu) {
            LoadNodeNow(entry);
            if (isMainMenu) mainMenuNode = node;
        }
        if (node->GetClassTypeInfo() == typedHUD) LoadNodeNow(entry);
        if (rtti_is_kind_of<CProject_Templates>(node.get())) {
            LoadNodeNow(entry);
            AddTemplatesHierarchy(hierarchy);
        }
        if (node->LoadsWithProject()) {
            node->BeforeLoadWithProject(*this);
            LoadNodeNow(entry);
            node->OnLoadedWithProject(*this, hierarchy);
        }
    }
}

void CProject::DoLoadProject() {
    Profiler::ScopedSample sample("DoLoadProject");
    SContentLoadResult* pending = m_PendingLoad.get();
    if (!pending) return;
    if (pending->async) {
        LogMessage(__FILE__, __LINE__, kDoLoadProject, 0, "Project: Async loading executed");
    } else {
        LogWarning(__FILE__, __LINE__, kDoLoadProject, 0, "Project: Failed to create async loading task!");
        LogMessage(__FILE__, __LINE__, kDoLoadProject, 0, "Project: Sync loading executed");
    }
    for (const SContentLoadResult::SJob& job : pending->jobs) {
        if (job.hierarchy) job.hierarchy->Load(job.fileName, true);
        if (job.dialogsContentType >= 0) pending->dialogs.emplace_back(job.dialogsContentType, job.hierarchy);
    }
    LogMessage(__FILE__, __LINE__, kDoLoadProject, 0, "Cached maps %d", static_cast<int>(pending->entryCount));
    if (pending->contents.empty()) LogError(__FILE__, __LINE__, kDoLoadProject, 0, "Game content not found!");
    std::shared_ptr<CProject_GameContent> mainContent;
    for (const std::shared_ptr<CProject_GameContent>& content : pending->contents) {
        LogMessage(__FILE__, __LINE__, kDoLoadProject, 0, "Cache maps for contetnt: %s",
                   content->GetContentName().c_str());
        content->CacheMaps();
        pending->gameContents.push_back(content);
        if (content->IsMainContent()) {
            if (mainContent)
                LogError(__FILE__, __LINE__, kDoLoadProject, 0,
                         "Two game contents specified as main game content! Old one %s replaced with new %s",
                         mainContent->GetContentName().c_str(), content->GetContentName().c_str());
            mainContent = content;
        }
    }
    pending->mainContent = mainContent;
    if (pending->gameContents.empty()) {
        LogError(__FILE__, __LINE__, kDoLoadProject, 0,
                 "Project doesn't contains any game content! This is probably huge bug!");
    } else if (!mainContent) {
        LogWarning(__FILE__, __LINE__, kDoLoadProject, 0,
                   "No one game content specified as main! Main content is first one %s.",
                   pending->contents.front()->GetContentName().c_str());
    }
    const bool async = pending->async;
    m_ContentLoadingDone.store(true, std::memory_order_release);
    LogMessage(__FILE__, __LINE__, kDoLoadProject, 0,
               async ? "Project: Async loading done" : "Project: Sync loading done");
}

void CProject::FinishContentLoading(bool wait) {
    if (!m_PendingLoad) return;
    if (asyncLoadingTask) {
        if (wait)
            asyncLoadingTask->WaitAndComplete();
        else if (!m_ContentLoadingDone.load(std::memory_order_acquire))
            return;
        // The worker may still be finishing its own bookkeeping.
        asyncLoadingTask->WaitAndComplete();
    }
    std::shared_ptr<SContentLoadResult> result = std::move(m_PendingLoad);
    asyncLoadingTask.reset();
    for (auto& [id, entry] : nodeHierarchies) entry.loadPending = false;
    for (const auto& [type, hierarchy] : result->dialogs) AddDialogHierarchy(type, hierarchy);
    for (const auto& content : result->gameContents) gameContents.push_back(content);
    mainGameContent = result->mainContent;
}

void CProject::SetUpStructureHierarchy() {
    std::shared_ptr<CProject_Hierarchy> structureNode = m_StructureHierarchyNode.lock();
    if (structureNode) {
        structureHierarchy = GetHierarchyForNode(structureNode.get());
        if (auto node = rtti_pointer_cast<CProject_StructureHierarchy>(structureNode->GetSelf()))
            hierarchyBinder = node->m_CurrentHierarchyBinder.lock();
    } else if (std::shared_ptr<CHierarchy> own = GetOwnerHierarchy()) {
        structureNode = rtti_pointer_cast<CProject_Hierarchy>(std::static_pointer_cast<CRttiClass>(own->CreateObject(
            CProject_StructureHierarchy::GetStaticTypeInfo(), "Project_Structure_Dynamic", own->GetRoot())));
    }
    if (!structureHierarchy && structureNode) {
        structureHierarchy = NewLinkedHierarchy(structureNode);
        const MORL_GUID id = *structureNode->GetGuid();
        nodeHierarchies[id] = SProjectHierarchyEntry{false, structureHierarchy, std::string(), {}, false, false};
        m_EntryNodes[id] = structureNode;
    }
    if (!structureHierarchy) return;
    if (!hierarchyBinder)
        hierarchyBinder =
            rtti_pointer_cast<CHierarchyBinder>(std::static_pointer_cast<CRttiClass>(structureHierarchy->CreateObject(
                CHierarchyBinder::GetStaticTypeInfo(), "currHier", structureHierarchy->GetRoot())));
    structureHierarchy->LoadResources();
}

void CProject::AddDialogHierarchy(int contentType, const std::shared_ptr<CHierarchy>& hierarchy) {
    if (!hierarchy) return;
    if (dialogHierarchies.count(contentType)) {
        LogError(__FILE__, __LINE__, "zk::CProject::AddDialogHierarchy", 0,
                 "Dialogs hierarchy for this game content(%d) already exists!", contentType);
        return;
    }
    dialogHierarchies[contentType] = hierarchy;
}

std::shared_ptr<CHierarchy> CProject::GetDialogHierarchy(int contentType) const {
    auto found = dialogHierarchies.find(contentType);
    return found == dialogHierarchies.end() ? nullptr : found->second;
}

void CProject::AddTemplatesHierarchy(const std::shared_ptr<CHierarchy>& hierarchy) {
    if (templatesHierarchy) {
        LogError(__FILE__, __LINE__, "zk::CProject::AddTemplatesHierarchy", 0,
                 "Trying to add another instance of templates hierarchy! Skipping!");
        return;
    }
    templatesHierarchy = hierarchy;
}

void CProject::SetTemplateHierarchy(int kind, const std::shared_ptr<CHierarchy>& hierarchy) {
    m_KindTemplates[kind] = hierarchy;
}

HierarchyObjectPtr CProject::FindTemplate(const std::string& templateName, int kind) {
    if (!templatesHierarchy) {
        // Template hierarchies registered per kind (tools, older set-ups).
        auto it = m_KindTemplates.find(kind);
        if (std::shared_ptr<CHierarchy> templates = it == m_KindTemplates.end() ? nullptr : it->second.lock())
            return templates->FindObjectByPath(templateName);
        if (m_KindTemplates.empty())
            LogError(__FILE__, __LINE__, "zk::CProject::FindTemplate", 0, "No templates hierarchy registered!");
        return {};
    }
    static const char* const kSuffixes[] = {"", "_SE", "_CE", "_Extras"};
    const int start = kind >= 0 && kind <= 2 ? kind + 1 : 0;
    for (int index = start; index >= 0; --index)
        if (HierarchyObjectPtr found = templatesHierarchy->FindObjectByPath(templateName + kSuffixes[index]))
            return found;
    return {};
}

HierarchyObjectPtr CProject::FindTemplate(const std::string& templateName) {
    return FindTemplate(templateName, GetGameContentKind());
}

std::string CProject::GetHierarchyFileName(const std::shared_ptr<IHierarchy>& hierarchy) {
    if (hierarchy) {
        for (const auto& [id, entry] : nodeHierarchies)
            if (entry.hierarchy.get() == hierarchy.get()) return entry.fileName;
        for (const auto& weak : gameContents)
            if (std::shared_ptr<CProject_GameContent> content = weak.lock()) {
                std::string name = content->GetHierarchyFileName(hierarchy);
                if (!name.empty()) return name;
            }
    }
    LogMessage(__FILE__, __LINE__, "zk::CProject::GetHierarchyFileName", 0, "Instance not found!");
    return "Unknown HO";
}

std::shared_ptr<CHierarchy> CProject::GetHierarchyForNode(const CProject_Hierarchy* node) const {
    if (!node) return {};
    auto found = nodeHierarchies.find(*node->GetGuid());
    if (found != nodeHierarchies.end() && found->second.hierarchy) return found->second.hierarchy;
    return currentGameContent ? currentGameContent->GetHierarchyForNode(node) : nullptr;
}

}  // namespace zk
