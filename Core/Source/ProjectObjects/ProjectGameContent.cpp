#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Core/Source/Services/Services.h"

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectFileLoader.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/RTTI/FunctionType.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Platform/Clock.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

// Flags the content's kind and migration mark register with.
static constexpr uint32_t kMigratedFieldFlags = 1;
static constexpr uint32_t kKindFieldFlags = 0x40;

ZK_RTTI_IMPLEMENT(CProject_GameContent, CProject_Group, kClassProject)

bool CProject_GameContent::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CProject_GameContent;
    FieldTable<C> fields(type);
    fields.Field("New Game", &C::m_NewGame).Category("Loading Screens");
    fields.Field("From Save", &C::m_FromSave).Category("Loading Screens");
    fields.Field("Startup Hierarchy", &C::m_StartupHierarchy);
    fields.Field("Game Content Type", &C::m_GameContentType, kKindFieldFlags);
    fields.Field("Save Disabled", &C::m_SaveDisabled);
    fields.Field("Main Content", &C::m_MainContent);
    fields.Field("Extras Content", &C::m_ExtrasContent);
    fields.Field("Allow Achievements", &C::m_AllowAchievements);
    fields.Field("Enable Tracking", &C::m_EnableTracking);
    fields.Field("Game Content Migrated", &C::m_GameContentMigrated, kMigratedFieldFlags);
    DeclareFunction(type, "PollAsyncLoading", &C::PollAsyncLoading);
    DeclareFunction(type, "PollAsyncSaving", &C::PollAsyncSaving);
    DeclareTrigger<void (*)()>(type, "JobCompleted");
    return true;
}

CProject_GameContent::CProject_GameContent() noexcept : m_FocusTime(GetTickTime()) {}

CProject_GameContent::CProject_GameContent(const std::string& name) : CProject_GameContent() { SetName(name); }

std::shared_ptr<CProject_Hierarchy> CProject_GameContent::GetNewGameLoadingScreen() const {
    return rtti_pointer_cast<CProject_Hierarchy>(m_NewGame.base_reference_ptr::lock());
}

std::shared_ptr<CProject_Hierarchy> CProject_GameContent::GetFromSaveLoadingScreen() const {
    return rtti_pointer_cast<CProject_Hierarchy>(m_FromSave.base_reference_ptr::lock());
}

void CProject_GameContent::OnLoad() {
    CProject_Group::OnLoad();
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    // Tools inspect contents as stored: only the mark is set.
    if (hierarchy && hierarchy->IsEditorMode()) m_GameContentMigrated = true;
    if (!m_GameContentMigrated) {
        MigrateGameContent(m_GameContentType);
        m_GameContentMigrated = true;
    }
}

void CProject_GameContent::MigrateGameContent(int kind) {
    struct SRow {
        const char* name;
        bool main, extras, achievements, tracking;
    };
    static const SRow kRows[] = {{"Content_SE", true, false, true, true},
                                 {"Content_CE", false, false, true, false},
                                 {"Content_Extras", false, true, false, false}};
    if (kind < 0 || kind > 2) {
        LogWarning(__FILE__, __LINE__, "zk::CProject_GameContent::MigrateGameContent", 0,
                   "Unknown type of game content id [%d]. Porting settings aborted", kind);
        return;
    }
    const SRow& row = kRows[kind];
    m_MainContent = row.main;
    m_ExtrasContent = row.extras;
    m_AllowAchievements = row.achievements;
    m_EnableTracking = row.tracking;
    Rename(row.name);
}

void CProject_GameContent::Update(float timeStep) {
    CProject_Group::Update(timeStep);
    const uint32_t now = GetTickTime();
    std::shared_ptr<CProject> project = GetCurrentProject();
    const bool current = project && project->GetGameContentKind() == m_GameContentType;
    const bool menuOpen = project && project->IsInGameMenuActive();
    if (!m_Inactive && current && !menuOpen) {
        const uint64_t sum = static_cast<uint64_t>(m_PlayTime) + static_cast<uint32_t>(now - m_FocusTime);
        m_PlayTime = sum > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<uint32_t>(sum);
    }
    m_FocusTime = now;
}

void CProject_GameContent::CacheMaps() {
    std::vector<std::shared_ptr<CProject_Hierarchy>> nodes;
    CollectDescendants(nodes);
    std::shared_ptr<IFileSystem> fileSystem = GetFileSystem();
    for (const std::shared_ptr<CProject_Hierarchy>& node : nodes) {
        if (node->IsKindOf(CProject_Zoom::GetStaticTypeInfo().get()) ||
            node->IsKindOf(CProject_Diary::GetStaticTypeInfo().get()))
            continue;
        const std::string name = node->GetFileName();
        if (name.empty()) continue;
        if (std::shared_ptr<CProject_HUD> hud = rtti_pointer_cast<CProject_HUD>(node->GetSelf())) {
            if (fileSystem && (fileSystem->HasFile(GetBinaryMapName(name)) || fileSystem->HasFile(name)))
                m_HUDFileName = name;
            m_HUDNode = hud;
            continue;
        }
        SProjectHierarchyEntry& entry = m_CachedMaps[*node->GetGuid()];
        entry.reloadOnEnter = true;
        entry.fileName = name;
        m_CachedNodes[*node->GetGuid()] = node;
    }
    LogMessage(__FILE__, __LINE__, "zk::CProject_GameContent::CacheMaps", 3, "Cached maps: %d",
               static_cast<int>(m_CachedMaps.size()));
}

std::string CProject_GameContent::GetBinaryMapName(const std::string& name) const {
    if (name.find(".morlmap") == std::string::npos) return name;
    return name.substr(0, name.size() - 3) + "bin";
}

std::string CProject_GameContent::GetHierarchyFileName(const std::shared_ptr<IHierarchy>& hierarchy) const {
    if (!hierarchy) return {};
    for (const auto& [id, entry] : m_CachedMaps)
        if (entry.hierarchy.get() == hierarchy.get()) return entry.fileName;
    return {};
}

std::shared_ptr<CHierarchy> CProject_GameContent::GetHierarchyForNode(const CProject_Hierarchy* node) const {
    if (!node) return {};
    auto found = m_CachedMaps.find(*node->GetGuid());
    return found == m_CachedMaps.end() ? nullptr : found->second.hierarchy;
}

bool CProject_GameContent::IsStarted() {
    std::shared_ptr<IProfile> profile = FindActiveProfile();
    return profile && profile->IsGameContentStarted(GetContentName());
}

void CProject_GameContent::MarkStarted() {
    if (std::shared_ptr<IProfile> profile = FindActiveProfile()) profile->StartGameContent(GetContentName());
}

void CProject_GameContent::GameStarted() {
    LogMessage(__FILE__, __LINE__, "zk::CProject_GameContent::GameStarted", 2, "GameContent: GameStarted");
    m_PlayTime = 0;
    if (std::shared_ptr<IProfile> profile = FindActiveProfile()) profile->SetGamePlayedTime(GetContentName(), 0);
}

void CProject_GameContent::GameFinished() {
    m_GameFinished = true;
    if (std::shared_ptr<IProfileManager> manager = GetProfileManager()) manager->SaveProfiles();
    LogMessage(__FILE__, __LINE__, "zk::CProject_GameContent::GameFinished", 2, "GameContent: GameFinished");
}

}  // namespace zk
