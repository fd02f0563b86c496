// Loading and unloading a game content's game: its maps from the player's
// save (the main package, else its backup) or from the map files, the zooms
// and zoom groups, the HUD, and the start node; unloading releases it all.
//
// The save package is read on its own (CSaveGamePackage), never mounted
// among the game files. A save that cannot be read whole is not used at all:
// the backup is tried, then the map files, so a damaged save never leaves
// the game half restored.

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/FileSystem/IOManager.h"
#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/Profile/ProfileFiles.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectFileLoader.h"
#include "Core/Source/ProjectObjects/ProjectGameJobs.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/ProjectObjects/ProjectObjectLookup.h"
#include "Core/Source/ProjectObjects/SaveGamePackage.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/Serialization/GameLoader.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/GameContentReports.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/XMLParser/XmlDocument.h"
#include "ZarnelKernel/Source/Platform/Paths.h"
#include "ZarnelKernel/Source/Threading/AsyncTask.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

namespace {

constexpr const char* kLoadGame = "zk::CProject_GameContent::LoadGame";

bool IsOfClassNamed(const CHierarchyObject* object, const char* className) {
    IMorl* root = object ? object->GetCore() : nullptr;
    std::shared_ptr<CClassTypeInfo> type = root ? root->FindClassType(className) : nullptr;
    return object && type && object->IsKindOf(type.get());
}

void SetText(CHierarchyObject* object, const char* property, const std::string& value) {
    if (std::shared_ptr<IProperty> found = object ? object->GetPropertyByName(property) : nullptr)
        found->SetString(value);
}

std::string GetText(CHierarchyObject* object, const char* property) {
    std::string value;
    if (std::shared_ptr<IProperty> found = object ? object->GetPropertyByName(property) : nullptr)
        found->GetString(value);
    return value;
}

bool IsZoomHolder(const CProject_Hierarchy* node) {
    return node && (rtti_is_kind_of<CProject_Location>(node) || rtti_is_kind_of<CProject_MiniGame>(node) ||
                    rtti_is_kind_of<CProject_HOGame>(node));
}

bool IsCustomMap(const CProject_Hierarchy* node) {
    return node && node->GetClassTypeInfo() && node->GetClassTypeInfo()->GetName() == "CProject_CustomMap";
}

HierarchyObjectPtr FindByName(const std::shared_ptr<CHierarchy>& hierarchy, const std::string& name) {
    std::vector<HierarchyObjectPtr> all;
    hierarchy->GetAllObjects(all);
    for (const HierarchyObjectPtr& object : all)
        if (CHierarchyObject* held = CHierarchyObject::From(object); held && held->GetName() == name) return object;
    return nullptr;
}

std::string ProfilesFolderPath() {
    std::shared_ptr<IProfileManager> manager = GetProfileManager();
    std::string folder = manager ? ResolvePath(manager->GetProfilesFolder()) : std::string();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

void NotifyGameEvent(const std::shared_ptr<CProject>& project, int event, bool hasTime, float time) {
    if (!project) return;
    SAchievementEventInfo info(project, EAchievementCategory::Game, nullptr, event);
    info.time = time;
    info.hasTime = hasTime;
    project->SendGameEvent(info);
}

}  // namespace

bool CProject_GameContent::BeginLoad() {
    m_PlayTime = 0;
    std::shared_ptr<IProfileManager> manager = GetProfileManager();
    if (std::shared_ptr<IProfile> profile = manager ? manager->GetActiveProfile() : nullptr) {
        const int32_t played = profile->GetGamePlayedTime(GetContentName());
        m_PlayTime = played > 0 ? static_cast<uint32_t>(played) : 0;
    }
    if (manager) manager->SetGamePlayed(true);
    return !m_GameLoaded;
}

void CProject_GameContent::PrepareLoadNames(SLoadState& state) {
    std::shared_ptr<CProject> project = state.project ? state.project : FindOwningProject(*this);
    if (project) {
        state.mainName = project->GetSaveName(GetContentName(), false);
        state.backupName = project->GetSaveName(GetContentName(), true);
    }
    state.folder = ProfilesFolderPath();
    state.namesReady = true;
}

std::shared_ptr<CProject_Hierarchy> CProject_GameContent::LoadGame(bool useSave) {
    if (!BeginLoad()) return m_LastStartNode;
    Profiler::ScopedSample sample("DoLoadGame");
    SLoadState state;
    LoadMaps(useSave, state);
    FinishLoad(state);
    return m_LastStartNode ? m_LastStartNode : GetStartupHierarchy();
}

void CProject_GameContent::LoadGame(std::shared_ptr<IAsyncTask>, bool readSave) {
    if (std::shared_ptr<SLoadState> state = m_PendingLoad) LoadMaps(readSave, *state);
}

bool CProject_GameContent::LoadMaps(bool useSave, SLoadState& state) {
    if (std::shared_ptr<IIOManager> io = GetIOManager()) io->WaitForIdle();
    loadProgress.store(0.0f);
    state.useSave = useSave;
    state.project = FindOwningProject(*this);
    if (!state.project) return false;
    state.loadStart = GetPerformanceCounter();
    {
        Profiler::ScopedSample binarySample("LOAD BINARY SAVE");
        bool loaded = false;
        if (useSave) {
            if (!state.namesReady) PrepareLoadNames(state);
            const std::string folder = state.folder;
            const std::string mainName = state.mainName;
            const std::string backupName = state.backupName;
            const std::string prefix = mainName + "_";
            for (const std::string& name : {mainName, backupName}) {
                if (loaded || folder.empty() || mainName.empty()) break;
                // A missing package is the normal case of a new game.
                if (!ProfileFiles::Exists(folder + name + ".mor")) continue;
                CSaveGamePackage package;
                if (!package.Open(folder + name, prefix)) {
                    LogError(__FILE__, __LINE__, kLoadGame, 0, "Save package %s can't be read", name.c_str());
                    continue;
                }
                CGameLoader loader;
                const std::string entry = prefix + GameJobs::kCompleteSaveSuffix;
                if (!OpenCompleteSave(package.ReadEntry(entry), loader, entry)) continue;
                std::map<std::string, std::shared_ptr<CHierarchy>> saved;
                std::shared_ptr<CHierarchy> zooms;
                Profiler::ScopedSample hierarchiesSample("Load hierarchies");
                if (!ReadSavedMaps(loader, saved, zooms, state)) {
                    for (auto& [savedName, hierarchy] : saved) hierarchy->Finalize();
                    if (zooms) zooms->Finalize();
                    LogError(__FILE__, __LINE__, kLoadGame, 0, "Save package %s is damaged; not used", name.c_str());
                    continue;
                }
                state.packageRead = true;
                state.fromBackup = name == backupName;
                state.entryPrefix = prefix;
                if (!m_HUDFileName.empty() && package.HasEntry(prefix + m_HUDFileName)) {
                    if (std::shared_ptr<IStream> hud = package.ReadEntry(prefix + m_HUDFileName)) {
                        state.hudEntry = prefix + m_HUDFileName;
                        state.hudXml.resize(hud->GetSize());
                        if (!state.hudXml.empty()) hud->Read(state.hudXml.data(), hud->GetSize());
                    }
                }
                LoadFromBinarySave(saved, zooms, state);
                loaded = true;
            }
        }
        if (!loaded) {
            Profiler::ScopedSample hierarchiesSample("Load hierarchies");
            LoadFromMapFiles(state);
        }
    }
    if (!state.hudFound && !m_HUDFileName.empty()) {
        const uint64_t start = GetPerformanceCounter();
        LoadHUDFrom(state.hudEntry.empty() ? m_HUDFileName : state.hudEntry, state);
        LogMessage(__FILE__, __LINE__, kLoadGame, 1, "HUD loaded in time = %d us", GameJobs::MicrosecondsSince(start));
    }
    LogError(__FILE__, __LINE__, kLoadGame, 0, "Load time = %d ms !", GameJobs::MillisecondsSince(state.loadStart));
    state.postLoadStart = GetPerformanceCounter();
    return true;
}

bool CProject_GameContent::ReadSavedMaps(CGameLoader& loader, std::map<std::string, std::shared_ptr<CHierarchy>>& saved,
                                         std::shared_ptr<CHierarchy>& zooms, SLoadState& state) {
    uint32_t count = 0;
    if (!loader.ReadDword(count)) return false;
    IMorl* root = GetCore();
    if (!root) return false;
    for (uint32_t i = 0; i < count; ++i) {
        // A count beyond the chunks present is damage, not a reason to loop.
        if (loader.GetBytesLeftInChunk() == 0 || loader.IsDamaged()) {
            LogError(__FILE__, __LINE__, kLoadGame, 0, "Save claims %u maps but holds %u", count, i);
            return false;
        }
        const uint64_t start = GetPerformanceCounter();
        uint8_t version = 0;
        if (!loader.BeginChunk(kChunkSaveGame, version)) {
            if (loader.IsDamaged()) return false;
            loadProgress.store(loadProgress.load() + 1.0f / static_cast<float>(count));
            continue;
        }
        if (version != 0) {
            loader.EndChunk();
            continue;
        }
        std::string name;
        std::shared_ptr<CHierarchy> hierarchy = state.project->CreateNodeHierarchy(nullptr);
        CHierarchy::SLoadParams params;
        params.Loader = &loader;
        const bool read = hierarchy && loader.ReadString(name) && hierarchy->Load(name, true, params);
        if (!loader.EndChunk() || !read) {
            if (hierarchy) hierarchy->Finalize();
            LogError(__FILE__, __LINE__, kLoadGame, 0, "Saved map '%s' can't be read", name.c_str());
            return false;
        }
        if (name == GameJobs::kZoomsHierarchyName) {
            if (zooms) zooms->Finalize();
            zooms = hierarchy;
        } else {
            if (auto old = saved.find(name); old != saved.end()) old->second->Finalize();
            saved[name] = hierarchy;
        }
        LogMessage(__FILE__, __LINE__, kLoadGame, 1, "Binary map '%s' loaded in time %d us", name.c_str(),
                   GameJobs::MicrosecondsSince(start));
        loadProgress.store(loadProgress.load() + 1.0f / static_cast<float>(count));
    }
    loader.EndChunk();
    return true;
}

void CProject_GameContent::LoadFromBinarySave(std::map<std::string, std::shared_ptr<CHierarchy>>& saved,
                                              std::shared_ptr<CHierarchy> zooms, SLoadState& state) {
    if (zooms) {
        if (m_ZoomsHierarchy) {
            LogError(__FILE__, __LINE__, kLoadGame, 0,
                     "ZoomsHierarchy isn't empty before loading from save! This is an error!");
            m_ZoomsHierarchy->Finalize();
        }
        m_ZoomsHierarchy = zooms;
    } else if (!m_ZoomsHierarchy) {
        m_ZoomsHierarchy = state.project->CreateNodeHierarchy(nullptr);
    }
    for (auto& [id, entry] : m_CachedMaps) {
        std::shared_ptr<CProject_Hierarchy> node = m_CachedNodes[id].lock();
        if (entry.hierarchy || IsCustomMap(node.get())) continue;
        auto found = saved.find(entry.fileName);
        if (found == saved.end()) {
            if (entry.reloadOnEnter)
                LogError(__FILE__, __LINE__, kLoadGame, 0, "There is no map named '%s' in save file !",
                         entry.fileName.c_str());
            continue;
        }
        entry.hierarchy = found->second;
        saved.erase(found);
        entry.hierarchy->SetOwner(node);
        RestoreZooms(entry.hierarchy, node, entry, state);
        SearchHUDScene(entry.hierarchy, node, state);
    }
    if (!saved.empty()) {
        LogError(__FILE__, __LINE__, kLoadGame, 0, "%d maps left after second pass !", static_cast<int>(saved.size()));
        for (auto& [name, hierarchy] : saved) hierarchy->Finalize();
        saved.clear();
    }
}

void CProject_GameContent::LoadFromMapFiles(SLoadState& state) {
    if (m_ZoomsHierarchy) m_ZoomsHierarchy->Finalize();
    m_ZoomsHierarchy = state.project->CreateNodeHierarchy(nullptr);
    const float step = m_CachedMaps.empty() ? 0.0f : 1.0f / static_cast<float>(m_CachedMaps.size());
    for (auto& [id, entry] : m_CachedMaps) {
        std::shared_ptr<CProject_Hierarchy> node = m_CachedNodes[id].lock();
        if (!entry.hierarchy && !IsCustomMap(node.get())) {
            const uint64_t start = GetPerformanceCounter();
            std::shared_ptr<CHierarchy> hierarchy = state.project->CreateNodeHierarchy(node);
            if (hierarchy && hierarchy->Load(ResolveGameFilePath(entry.fileName), true)) {
                LogMessage(__FILE__, __LINE__, kLoadGame, 1, "Binary map '%s' loaded in time %d us",
                           entry.fileName.c_str(), GameJobs::MicrosecondsSince(start));
                entry.hierarchy = hierarchy;
                RestoreZooms(hierarchy, node, entry, state);
                SearchHUDScene(hierarchy, node, state);
            } else if (hierarchy) {
                LogError(__FILE__, __LINE__, kLoadGame, 0, "Map '%s' can't be loaded", entry.fileName.c_str());
                hierarchy->Finalize();
            }
        }
        loadProgress.store(loadProgress.load() + step);
    }
}

void CProject_GameContent::RestoreZooms(const std::shared_ptr<CHierarchy>& hierarchy,
                                        const std::shared_ptr<CProject_Hierarchy>& node, SProjectHierarchyEntry& entry,
                                        SLoadState& state) {
    if (!IsZoomHolder(node.get())) return;
    const uint64_t start = GetPerformanceCounter();
    if (state.packageRead)
        RegisterSavedZooms(hierarchy, node, entry.links);
    else
        LoadLinks(hierarchy, node, entry.links, nullptr);
    LogMessage(__FILE__, __LINE__, kLoadGame, 1, "Links load time for map '%s' is %d us", entry.fileName.c_str(),
               GameJobs::MicrosecondsSince(start));
}

void CProject_GameContent::SearchHUDScene(const std::shared_ptr<CHierarchy>& hierarchy,
                                          const std::shared_ptr<CProject_Hierarchy>& node, SLoadState& state) {
    if (state.hudFound || !hierarchy) return;
    if (HierarchyObjectPtr scene = FindByName(hierarchy, kHUDSceneName)) {
        state.hudFound = true;
        state.startNode = node;
        m_HUDSceneObject = scene;
        // The saved game's HUD is the one that moves on: without it a
        // continued game would load a second HUD beside it.
        if (CHierarchyObject* object = CHierarchyObject::From(scene))
            m_HUDScene = rtti_pointer_cast<CHierarchyObject>(object->GetSelf());
    }
}

void CProject_GameContent::LoadHUDFrom(const std::string& entryName, SLoadState& state) {
    if (m_HUDHierarchy) return;
    std::shared_ptr<CHierarchy> hud = state.project->CreateNodeHierarchy(m_HUDNode);
    if (!hud) return;
    bool loaded = false;
    if (!state.hudXml.empty() && entryName == state.hudEntry) {
        SXmlDocument document;
        loaded = ParseXmlDocument(state.hudXml.data(), state.hudXml.size(), document) &&
                 hud->LoadHierarchyFromNode(document.root, true);
    } else {
        loaded = hud->Load(ResolveGameFilePath(entryName), true);
    }
    if (!loaded) {
        LogError(__FILE__, __LINE__, kLoadGame, 0, "HUD '%s' can't be loaded", entryName.c_str());
        hud->Finalize();
        return;
    }
    m_HUDHierarchy = hud;
}

void CProject_GameContent::FinishLoad(SLoadState& state) {
    m_GameLoaded = true;
    m_FocusTime = GetTickTime();
    bool startedNow = false;
    if (!IsStarted()) {
        MarkStarted();
        GameStarted();
        startedNow = true;
    }
    ReportGameContentOpened(GetKind(), GetContentName());
    m_TimingFlag = true;
    const float seconds = static_cast<float>(m_PlayTime) * 0.001f;
    NotifyGameEvent(state.project, EAchievementEvent::Enter, true, seconds);
    if (startedNow) NotifyGameEvent(state.project, EAchievementEvent::Start, true, seconds);
    m_LastStartNode = state.startNode;
    LogMessage(__FILE__, __LINE__, kLoadGame, 1, "Post load time = %d ms",
               GameJobs::MillisecondsSince(state.postLoadStart));
}

void CProject_GameContent::CollectZoomFiles(const std::shared_ptr<CProject_Hierarchy>& node, ZoomFileList& out) {
    if (!IsZoomHolder(node.get())) return;
    for (uint32_t i = 0; i < node->GetChildCount(); ++i) {
        CHierarchyObject* child = CHierarchyObject::From(node->GetChild(i));
        if (!child || !child->GetClassTypeInfo() || child->GetClassTypeInfo()->GetName() != "CProject_Zoom") continue;
        auto zoom = rtti_pointer_cast<CProject_Hierarchy>(child->GetSelf());
        const std::string file = zoom ? zoom->GetFileName() : std::string();
        if (!file.empty()) out.emplace_back(child->GetName(), file);
    }
}

void CProject_GameContent::LoadLinks(const std::shared_ptr<CHierarchy>& hierarchy,
                                     const std::shared_ptr<CProject_Hierarchy>& node,
                                     std::vector<std::string>& zoomFiles, CGameLoader*) {
    if (!IsZoomHolder(node.get()) || !hierarchy) return;
    const bool location = rtti_is_kind_of<CProject_Location>(node.get());
    const bool hiddenObject = rtti_is_kind_of<CProject_HOGame>(node.get());
    std::shared_ptr<CHierarchy> target = hiddenObject ? hierarchy : m_ZoomsHierarchy;
    if (!target) return;
    HierarchyObjectPtr parent;
    if (location) parent = target->GetRoot();
    ZoomFileList zooms;
    CollectZoomFiles(node, zooms);
    for (const auto& [name, file] : zooms) {
        zoomFiles.push_back(file);
        if (m_ZoomGroups.count(file)) {
            LogWarning(__FILE__, __LINE__, "zk::CProject_GameContent::LoadLinks", 1, "  Zoom juz zaladowany %s",
                       file.c_str());
            continue;
        }
        HierarchyObjectPtr group = target->CreateObject("CZoomGroup", name, parent);
        if (!group) continue;
        LogMessage(__FILE__, __LINE__, "zk::CProject_GameContent::LoadLinks", 3, "  Loading zoom: %s", file.c_str());
        target->Load(ResolveGameFilePath(file), group);
        std::vector<HierarchyObjectPtr> subtree;
        CHierarchy::CollectSubtree(group, subtree);
        for (const HierarchyObjectPtr& object : subtree)
            if (CHierarchyObject* held = CHierarchyObject::From(object); IsOfClassNamed(held, "CZoomContent"))
                SetText(held, "Visible", "false");
        SetText(CHierarchyObject::From(group), "File Name", file);
        m_ZoomGroups[file] = group;
    }
}

void CProject_GameContent::RegisterSavedZooms(const std::shared_ptr<CHierarchy>& hierarchy,
                                              const std::shared_ptr<CProject_Hierarchy>& node,
                                              std::vector<std::string>& zoomFiles) {
    ZoomFileList zooms;
    CollectZoomFiles(node, zooms);
    for (const auto& [name, file] : zooms) zoomFiles.push_back(file);
    for (const std::shared_ptr<CHierarchy>& place : {hierarchy, m_ZoomsHierarchy}) {
        if (!place) continue;
        std::vector<HierarchyObjectPtr> all;
        place->GetAllObjects(all);
        for (const HierarchyObjectPtr& object : all) {
            CHierarchyObject* held = CHierarchyObject::From(object);
            if (!IsOfClassNamed(held, "CZoomGroup")) continue;
            const std::string file = GetText(held, "File Name");
            if (!file.empty()) m_ZoomGroups[file] = object;
        }
    }
}

void CProject_GameContent::UnloadGame() {
    const char* function = "zk::CProject_GameContent::UnloadGame";
    LogMessage(__FILE__, __LINE__, function, 3, "Unloading game content");
    Profiler::ScopedSample sample("Unload game");
    {
        Profiler::ScopedSample finalizeSample("Finalize game maps");
        for (auto& [id, entry] : m_CachedMaps) {
            if (!entry.hierarchy) continue;
            entry.hierarchy->UnloadResources();
            entry.hierarchy->Finalize();
            entry.hierarchy.reset();
        }
    }
    m_LastStartNode.reset();
    UnloadHUD();
    m_ZoomGroups.clear();
    m_HUDSceneObject.reset();
    const bool finished = m_GameFinished;
    m_GameLoaded = false;
    m_GameFinished = false;
    LogMessage(__FILE__, __LINE__, function, 3, "Game content unloaded");
    CComment::PauseCurrentCommentSound(true, false);
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (finished) {
        if (std::shared_ptr<IProfile> profile = FindActiveProfile()) profile->EndGameContent(GetContentName());
        NotifyGameEvent(project, EAchievementEvent::Finish, false, 0.0f);
        ReportGameContentCompleted(GetKind(), GetContentName());
    }
    ReportGameContentClosed(GetKind(), GetContentName());
    m_TimingFlag = false;
    NotifyGameEvent(project, EAchievementEvent::Leave, false, 0.0f);
    if (project) project->ProcessGameEvents();
    loadProgress.store(0.0f);
    if (m_ZoomsHierarchy) {
        m_ZoomsHierarchy->Finalize();
        m_ZoomsHierarchy.reset();
    }
}

void CProject_GameContent::WaitForAsyncTask() {
    if (loadTask && loadTask->IsRunning()) {
        LogMessage(__FILE__, __LINE__, "zk::CProject_GameContent::WaitForAsyncTask", 1, "Waiting for loading");
        loadTask->WaitAndComplete();
    } else if (saveTask && saveTask->IsRunning()) {
        saveTask->WaitAndComplete();
    }
}

bool CProject_GameContent::IsJobRunning() const {
    return (loadTask && loadTask->IsRunning()) || (saveTask && saveTask->IsRunning());
}

void CProject::ReturnToMainMenu() {
    if (!currentGameContent) return;
    currentGameContent->WaitForAsyncTask();
    if (std::shared_ptr<CHierarchy> map = std::dynamic_pointer_cast<CHierarchy>(currentHierarchy))
        if (std::shared_ptr<CDialog> top = map->GetTopDialog()) map->HideDialog(top, false, 0.0f);
    RequestMainMenu();
}

}  // namespace zk
