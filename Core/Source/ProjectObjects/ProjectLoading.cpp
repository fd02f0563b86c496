// Project loading: one hierarchy per node outside the game contents; the few
// the start-up needs load at once, the rest, and the contents' map tables,
// on a task thread (ProjectLoading.h says what the task may touch).

#include "Core/Source/ProjectObjects/ProjectLoading.h"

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
#include "ZarnelKernel/Source/Threading/AsyncTask.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

struct CProjectLoading::SContentLoadResult {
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

template <class T>
std::shared_ptr<T> ObjectAs(const HierarchyObjectPtr& object) {
    return rtti_pointer_cast<T>(std::static_pointer_cast<CRttiClass>(object));
}

}  // namespace

CProjectLoading::CProjectLoading(CProject& project) : m_Project(project) {}

// A loading still running would write into a dead project.
CProjectLoading::~CProjectLoading() { WaitForTask(); }

void CProjectLoading::WaitForTask() {
    if (m_Task) m_Task->WaitAndComplete();
}

std::shared_ptr<CHierarchy> CProjectLoading::NewLinkedHierarchy(const std::shared_ptr<CProject_Hierarchy>& node) {
    IMorl* root = m_Project.GetCore();
    std::shared_ptr<CHierarchy> own = m_Project.GetOwnerHierarchy();
    std::shared_ptr<CHierarchy> hierarchy = root ? root->CreateHierarchy(own && own->IsEditorMode(), false) : nullptr;
    if (!hierarchy) return nullptr;
    // Every hierarchy the project makes shares the project's identity space,
    // so that references between maps and project nodes resolve.
    hierarchy->SetProject(m_Project.GetObjectSelf());
    hierarchy->SetOwner(node);
    hierarchy->SetGuidFlag(own ? own->GetGuidFlag() : static_cast<uint8_t>(m_HierarchyLoadFlag));
    return hierarchy;
}

void CProjectLoading::LoadNodeNow(SProjectHierarchyEntry& entry) {
    LogMessage(__FILE__, __LINE__, kLoadProject, 0, "Project: loading sync: %s", entry.fileName.c_str());
    // One load per node even when several conditions ask for it: a second
    // load of the same file would duplicate its objects.
    if (!entry.loadPending) return;
    if (entry.hierarchy) entry.hierarchy->Load(ResolveGameFilePath(entry.fileName), true);
    entry.loadPending = false;
}

std::shared_ptr<CProject_Hierarchy> CProjectLoading::EntryNode(const MORL_GUID& id) const {
    auto found = m_EntryNodes.find(id);
    return found != m_EntryNodes.end() ? found->second.lock() : nullptr;
}

void CProjectLoading::CreateNodeHierarchies() {
    std::shared_ptr<CHierarchy> own = m_Project.GetOwnerHierarchy();
    if (!own) return;
    std::shared_ptr<IHierarchyObjectCollection> found = own->GetObjectsOfClass(CProject_Hierarchy::GetStaticTypeInfo());
    // The start-up and structure nodes load at once.
    std::shared_ptr<CProject_Hierarchy> startNode = m_Project.m_StartUpHierarchy.lock();
    std::shared_ptr<CProject_StructureHierarchy> structureNode = m_Project.m_StructureHierarchyNode.lock();
    const CProject_Hierarchy* atOnce[2] = {startNode.get(), structureNode.get()};
    for (int i = 0; found && i < found->GetCount(); ++i) {
        auto node = ObjectAs<CProject_Hierarchy>(found->GetObject(i));
        if (!node || rtti_is_kind_of<CProject_Zoom>(node.get())) continue;
        if (node->GetFileName().empty() || CProject::IsGameContentNode(node.get())) continue;
        CreateNodeHierarchy(node, node.get() == atOnce[0] || node.get() == atOnce[1]);
    }
}

void CProjectLoading::CreateNodeHierarchy(const std::shared_ptr<CProject_Hierarchy>& node, bool loadAtOnce) {
    const std::string fileName = node->GetFileName();
    std::shared_ptr<CHierarchy> hierarchy = NewLinkedHierarchy(node);
    if (hierarchy) hierarchy->SetName(fileName);
    const MORL_GUID id = *node->GetGuid();
    SProjectHierarchyEntry& entry = m_NodeHierarchies[id];
    entry = SProjectHierarchyEntry{false, hierarchy, fileName, {}, true, false};
    m_EntryNodes[id] = node;
    if (loadAtOnce) LoadNodeNow(entry);
    const bool isMainMenu = node->IsMainMenu();
    if (node->GetName().find("MainMenu") != std::string::npos || isMainMenu) {
        LoadNodeNow(entry);
        if (isMainMenu) m_MainMenuNode = node;
    }
    if (node->GetClassTypeInfo() == CProject_TypedHUD::GetStaticTypeInfo()) LoadNodeNow(entry);
    if (rtti_is_kind_of<CProject_Templates>(node.get())) {
        LoadNodeNow(entry);
        AddTemplatesHierarchy(hierarchy);
    }
    if (node->LoadsWithProject()) {
        node->BeforeLoadWithProject(m_Project);
        LoadNodeNow(entry);
        node->OnLoadedWithProject(m_Project, hierarchy);
    }
}

void CProjectLoading::StartContentLoading() {
    m_Pending = std::make_shared<SContentLoadResult>();
    SContentLoadResult& pending = *m_Pending;
    for (auto& [id, entry] : m_NodeHierarchies) {
        if (!entry.loadPending) continue;
        SContentLoadResult::SJob job{entry.hierarchy, ResolveGameFilePath(entry.fileName), -1};
        std::shared_ptr<CProject_Hierarchy> node = EntryNode(id);
        if (auto dialogs = rtti_pointer_cast<CProject_Dialogs>(node ? node->GetSelf() : nullptr))
            job.dialogsContentType = dialogs->m_ContentType;
        pending.jobs.push_back(std::move(job));
    }
    pending.entryCount = m_NodeHierarchies.size();
    if (std::shared_ptr<CHierarchy> own = m_Project.GetOwnerHierarchy()) {
        std::shared_ptr<IHierarchyObjectCollection> found =
            own->GetObjectsOfClass(CProject_GameContent::GetStaticTypeInfo());
        for (int i = 0; found && i < found->GetCount(); ++i)
            if (auto content = ObjectAs<CProject_GameContent>(found->GetObject(i))) pending.contents.push_back(content);
    }
    m_Done.store(false);
    std::shared_ptr<AsyncTask> task = AsyncTask::Create();
    bool started = false;
    if (task) {
        m_Task = task;
        pending.async = true;
        task->SetTask([this](std::shared_ptr<IAsyncTask>) { RunContentLoading(); });
        started = task->RunAsync(nullptr);
    }
    if (!started) {
        m_Task.reset();
        pending.async = false;
        RunContentLoading();
        Finish(false);
    }
}

void CProjectLoading::RunContentLoading() {
    Profiler::ScopedSample sample("DoLoadProject");
    SContentLoadResult* pending = m_Pending.get();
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
    m_Done.store(true, std::memory_order_release);
    LogMessage(__FILE__, __LINE__, kDoLoadProject, 0,
               async ? "Project: Async loading done" : "Project: Sync loading done");
}

void CProjectLoading::Finish(bool wait) {
    if (!m_Pending) return;
    if (m_Task) {
        if (wait)
            m_Task->WaitAndComplete();
        else if (!m_Done.load(std::memory_order_acquire))
            return;
        // The worker may still be finishing its own bookkeeping.
        m_Task->WaitAndComplete();
    }
    std::shared_ptr<SContentLoadResult> result = std::move(m_Pending);
    m_Task.reset();
    for (auto& [id, entry] : m_NodeHierarchies) entry.loadPending = false;
    for (const auto& [type, hierarchy] : result->dialogs) AddDialogHierarchy(type, hierarchy);
    for (const auto& content : result->gameContents) m_Contents.push_back(content);
    m_MainContent = result->mainContent;
}

void CProjectLoading::AddNodeHierarchy(const std::shared_ptr<CProject_Hierarchy>& node,
                                       std::shared_ptr<CHierarchy> hierarchy) {
    const MORL_GUID id = *node->GetGuid();
    m_NodeHierarchies[id] = SProjectHierarchyEntry{false, std::move(hierarchy), std::string(), {}, false, false};
    m_EntryNodes[id] = node;
}

std::shared_ptr<CHierarchy> CProjectLoading::GetHierarchyForNode(const CProject_Hierarchy* node) const {
    if (!node) return {};
    auto found = m_NodeHierarchies.find(*node->GetGuid());
    if (found != m_NodeHierarchies.end() && found->second.hierarchy) return found->second.hierarchy;
    std::shared_ptr<CProject_GameContent> content = m_Project.GetGameContent();
    return content ? content->GetHierarchyForNode(node) : nullptr;
}

std::string CProjectLoading::GetHierarchyFileName(const std::shared_ptr<IHierarchy>& hierarchy) const {
    if (hierarchy) {
        for (const auto& [id, entry] : m_NodeHierarchies)
            if (entry.hierarchy.get() == hierarchy.get()) return entry.fileName;
        for (const auto& weak : m_Contents)
            if (std::shared_ptr<CProject_GameContent> content = weak.lock()) {
                std::string name = content->GetHierarchyFileName(hierarchy);
                if (!name.empty()) return name;
            }
    }
    LogMessage(__FILE__, __LINE__, "zk::CProject::GetHierarchyFileName", 0, "Instance not found!");
    return "Unknown HO";
}

void CProjectLoading::MarkForReload(const std::shared_ptr<CProject_Hierarchy>& node) {
    if (!node || !rtti_pointer_cast<CProject_CutSceneWorkingThread>(node->GetSelf())) return;
    auto found = m_NodeHierarchies.find(*node->GetGuid());
    if (found != m_NodeHierarchies.end()) found->second.reloadOnEnter = true;
}

void CProjectLoading::RecreateMarked(const std::shared_ptr<CProject_Hierarchy>& node) {
    if (!node) return;
    auto found = m_NodeHierarchies.find(*node->GetGuid());
    if (found == m_NodeHierarchies.end() || !found->second.reloadOnEnter) return;
    SProjectHierarchyEntry& entry = found->second;
    if (entry.hierarchy) {
        entry.hierarchy->UnloadResources();
        entry.hierarchy->Finalize();
    }
    entry.hierarchy = NewLinkedHierarchy(node);
    if (entry.hierarchy && !node->GetFileName().empty())
        entry.hierarchy->Load(ResolveGameFilePath(node->GetFileName()), true);
    entry.reloadOnEnter = false;
}

std::shared_ptr<CProject_Hierarchy> CProjectLoading::FindNodeWithCheat(const std::string& cheat) const {
    // Cheat texts compare as bytes: same length, same bytes, case kept.
    for (const auto& [id, entry] : m_NodeHierarchies)
        if (std::shared_ptr<CProject_Hierarchy> node = EntryNode(id); node && node->m_Cheat == cheat) return node;
    return nullptr;
}

void CProjectLoading::WarmUpMainMenu() {
    for (auto& [id, entry] : m_NodeHierarchies) {
        std::shared_ptr<CProject_Hierarchy> node = EntryNode(id);
        if (!node || !entry.hierarchy || entry.loadPending) continue;
        if (node->GetName().find("MainMenu") == std::string::npos && !node->IsMainMenu()) continue;
        entry.hierarchy->LoadResources();
        entry.hierarchy->UnloadResources();
        break;
    }
}

void CProjectLoading::FinalizeAll(const std::shared_ptr<CHierarchy>& current) {
    for (auto& [id, entry] : m_NodeHierarchies) {
        if (!entry.hierarchy) continue;
        std::shared_ptr<CProject_Hierarchy> node = EntryNode(id);
        LogMessage(__FILE__, __LINE__, "zk::CProject::Close", 0, "Finalization of map %s",
                   node ? node->GetPath().c_str() : entry.fileName.c_str());
        // The current map is finalised once, by the project.
        if (entry.hierarchy != current) entry.hierarchy->Finalize();
    }
    m_NodeHierarchies.clear();
    m_EntryNodes.clear();
}

void CProjectLoading::ForgetDialogsAndTemplates() {
    m_DialogHierarchies.clear();
    m_TemplatesHierarchy.reset();
}

void CProjectLoading::AddDialogHierarchy(int contentType, const std::shared_ptr<CHierarchy>& hierarchy) {
    if (!hierarchy) return;
    if (m_DialogHierarchies.count(contentType)) {
        LogError(__FILE__, __LINE__, "zk::CProject::AddDialogHierarchy", 0,
                 "Dialogs hierarchy for this game content(%d) already exists!", contentType);
        return;
    }
    m_DialogHierarchies[contentType] = hierarchy;
}

std::shared_ptr<CHierarchy> CProjectLoading::GetDialogHierarchy(int contentType) const {
    auto found = m_DialogHierarchies.find(contentType);
    return found == m_DialogHierarchies.end() ? nullptr : found->second;
}

void CProjectLoading::AddTemplatesHierarchy(const std::shared_ptr<CHierarchy>& hierarchy) {
    if (m_TemplatesHierarchy) {
        LogError(__FILE__, __LINE__, "zk::CProject::AddTemplatesHierarchy", 0,
                 "Trying to add another instance of templates hierarchy! Skipping!");
        return;
    }
    m_TemplatesHierarchy = hierarchy;
}

void CProjectLoading::SetTemplateHierarchy(int kind, const std::shared_ptr<CHierarchy>& hierarchy) {
    m_KindTemplates[kind] = hierarchy;
}

HierarchyObjectPtr CProjectLoading::FindTemplate(const std::string& templateName, int kind) const {
    if (!m_TemplatesHierarchy) {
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
        if (HierarchyObjectPtr found = m_TemplatesHierarchy->FindObjectByPath(templateName + kSuffixes[index]))
            return found;
    return {};
}

void CProjectLoading::AddContent(std::shared_ptr<CProject_GameContent> content) {
    if (!content) return;
    m_Contents.push_back(content);
    m_AddedContents.push_back(std::move(content));
}

// The project's loading: profiles, the landing page, the node hierarchies
// and the contents, input, the sales model and the structure hierarchy.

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
    // 3. Node hierarchies, 4. content loading.
    m_Loading->CreateNodeHierarchies();
    m_Loading->StartContentLoading();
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

void CProject::SetUpStructureHierarchy() {
    std::shared_ptr<CProject_Hierarchy> structureNode = m_StructureHierarchyNode.lock();
    if (structureNode) {
        structureHierarchy = GetHierarchyForNode(structureNode.get());
        if (auto node = rtti_pointer_cast<CProject_StructureHierarchy>(structureNode->GetSelf()))
            hierarchyBinder = node->m_CurrentHierarchyBinder.lock();
    } else if (std::shared_ptr<CHierarchy> own = GetOwnerHierarchy()) {
        structureNode = ObjectAs<CProject_Hierarchy>(own->CreateObject(CProject_StructureHierarchy::GetStaticTypeInfo(),
                                                                       "Project_Structure_Dynamic", own->GetRoot()));
    }
    if (!structureHierarchy && structureNode) {
        structureHierarchy = m_Loading->NewLinkedHierarchy(structureNode);
        m_Loading->AddNodeHierarchy(structureNode, structureHierarchy);
    }
    if (!structureHierarchy) return;
    if (!hierarchyBinder)
        hierarchyBinder = ObjectAs<CHierarchyBinder>(structureHierarchy->CreateObject(
            CHierarchyBinder::GetStaticTypeInfo(), "currHier", structureHierarchy->GetRoot()));
    structureHierarchy->LoadResources();
}

void CProject::DoLoadProject() { m_Loading->RunContentLoading(); }

void CProject::FinishContentLoading(bool wait) { m_Loading->Finish(wait); }

bool CProject::IsContentLoading() const { return m_Loading->IsLoading(); }

void CProject::SetHierarchyLoadFlag(bool flag) { m_Loading->SetHierarchyLoadFlag(flag); }

std::shared_ptr<CHierarchy> CProject::CreateNodeHierarchy(const std::shared_ptr<CProject_Hierarchy>& node) {
    return m_Loading->NewLinkedHierarchy(node);
}

const std::map<MORL_GUID, SProjectHierarchyEntry>& CProject::GetNodeHierarchies() const {
    return m_Loading->GetNodeHierarchies();
}

std::shared_ptr<CHierarchy> CProject::GetHierarchyForNode(const CProject_Hierarchy* node) const {
    return m_Loading->GetHierarchyForNode(node);
}

std::string CProject::GetHierarchyFileName(const std::shared_ptr<IHierarchy>& hierarchy) {
    return m_Loading->GetHierarchyFileName(hierarchy);
}

void CProject::MarkHierarchyForReload(const std::shared_ptr<CProject_Hierarchy>& node) {
    m_Loading->MarkForReload(node);
}

void CProject::RecreateMarkedHierarchy(const std::shared_ptr<CProject_Hierarchy>& node) {
    m_Loading->RecreateMarked(node);
}

void CProject::AddDialogHierarchy(int contentType, const std::shared_ptr<CHierarchy>& hierarchy) {
    m_Loading->AddDialogHierarchy(contentType, hierarchy);
}

std::shared_ptr<CHierarchy> CProject::GetDialogHierarchy(int contentType) const {
    return m_Loading->GetDialogHierarchy(contentType);
}

void CProject::AddTemplatesHierarchy(const std::shared_ptr<CHierarchy>& hierarchy) {
    m_Loading->AddTemplatesHierarchy(hierarchy);
}

std::shared_ptr<CHierarchy> CProject::GetTemplatesHierarchy() const { return m_Loading->GetTemplatesHierarchy(); }

void CProject::SetTemplateHierarchy(int kind, const std::shared_ptr<CHierarchy>& hierarchy) {
    m_Loading->SetTemplateHierarchy(kind, hierarchy);
}

HierarchyObjectPtr CProject::FindTemplate(const std::string& templateName, int kind) {
    return m_Loading->FindTemplate(templateName, kind);
}

HierarchyObjectPtr CProject::FindTemplate(const std::string& templateName) {
    return FindTemplate(templateName, GetGameContentKind());
}

std::shared_ptr<CProject_Hierarchy> CProject::GetMainMenuNode() const { return m_Loading->GetMainMenuNode(); }

std::shared_ptr<CProject_GameContent> CProject::GetMainGameContent() const { return m_Loading->GetMainContent(); }

}  // namespace zk
