#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Services/Services.h"

#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/DiskPaths.h"
#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyBinder.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/ProjectBackground.h"
#include "Core/Source/ProjectObjects/ProjectDeferredRemovals.h"
#include "Core/Source/ProjectObjects/ProjectFaders.h"
#include "Core/Source/ProjectObjects/ProjectFastForward.h"
#include "Core/Source/ProjectObjects/ProjectFrameTiming.h"
#include "Core/Source/ProjectObjects/ProjectInGameMenu.h"
#include "Core/Source/ProjectObjects/ProjectLoading.h"
#include "Core/Source/ProjectObjects/ProjectMapSwitching.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"
#include "Core/Source/ProjectObjects/ProjectSwitchRequests.h"
#include "Core/Source/ProjectObjects/ProjectTaps.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/GameObjects/SaveIndicator.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <mutex>

namespace zk {

// Project classes that are hierarchy roots; bit 8 is stored with the class.
static constexpr uint32_t kProjectRootClassFlags = kClassProject | kClassFlag8 | kClassHierarchyRoot;

ZK_RTTI_IMPLEMENT(CProject, CHierarchyRoot, kProjectRootClassFlags)

bool CProject::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CProject;
    FieldTable<C> fields(type);
    fields.Field("Structure Hierarchy", &C::m_StructureHierarchyNode);
    fields.Field("StartUp Hierarchy", &C::m_StartUpHierarchy)
        .Description("Select a hierarchy to load as the first one when the game is launched.");
    fields.Field("Common ZoomScene", &C::m_CommonZoomScene)
        .Description("Default zoom scene to be used if a custom one is not set for a location.");
    fields.Field("Survey", &C::m_Survey);
    fields.Field("Native Resolution", &C::m_NativeResolution);
    fields.Field("Min Clip Aspect", &C::m_MinClipAspect).Precision(5);
    fields.Field("Max Stretch Aspect", &C::m_MaxStretchAspect).Precision(5);
    fields.Field("Game name", &C::m_GameName);
    fields.Field("Company name", &C::m_CompanyName);
    fields.Field("Version", &C::m_Version);
    fields.Field("Override Scene Deformation", &C::m_OverrideSceneDeformation);
    fields.Field("Auto-Login Credentials", &C::m_AutoLoginCredentials);
    fields.Field("In Game Menu Class Name", &C::m_InGameMenuClassName);
    fields.Field("Screen scroll speed", &C::m_ScreenScrollSpeed).Description("Speed of scrolling the screen with item");
    fields.Field("Cheat Profile Name", &C::m_CheatProfileName);
    fields.Field("Default sound volume", &C::m_DefaultSoundVolume);
    DeclareFunction(type, "QueryRenderToBitmap", &C::QueryRenderToBitmap);
    DeclareTrigger<void (*)()>(type, "OnFocusLost");
    DeclareTrigger<void (*)(const vec2i&)>(type, "OnWindowChanged");
    DeclareTrigger<void (*)()>(type, "OnShowInGameMenu");
    DeclareTrigger<void (*)()>(type, "OnLoadingThreadDone");
    DeclareTrigger<void (*)()>(type, "OnSavingThreadDone");
    DeclareTrigger<void (*)()>(type, "OnOpenDialog");
    DeclareTrigger<void (*)()>(type, "SwitchMap");
    DeclareTrigger<void (*)()>(type, "OnShowDialog");
    DeclareTrigger<void (*)()>(type, "OnHideDialog");
    DeclareFunction(type, "NotifyOnFadeOutEnd",
                    static_cast<void (C::*)(const SEventCallInfo&)>(&C::NotifyOnFadeOutEnd));
    DeclareFunction(type, "OnInGameMenuDialogHide", &C::OnInGameMenuDialogHide);
    DeclareFunction(type, "DoSwitchMap", &C::DoSwitchMap);
    DeclareTrigger<void (*)()>(type, "UpdateWorkingThread");
    fields.Category("Event Reporting");
    fields.Field("Enable Event Reporting", &C::m_EnableEventReporting);
    fields.Field("Tracked Users", &C::m_TrackedUsers);
    fields.Field("Reporting Period Low", &C::m_ReportingPeriodLow);
    fields.Field("Reporting Period High", &C::m_ReportingPeriodHigh);
    fields.Field("Reporting App ID", &C::m_ReportingAppId);
    fields.Category("");
    fields.Field("Extern References", &C::m_ExternReferences);
    fields.Field("Save Indicator", &C::m_SaveIndicator).Description("Indicator to show when game is saving.");
    return true;
}

std::shared_ptr<CProject> GetCurrentProject() { return rtti_pointer_cast<CProject>(GetCurrentProjectRoot()); }

CProject::CProject() noexcept
    : m_FrameTiming(std::make_unique<CProjectFrameTiming>()),
      m_DeferredRemovals(std::make_unique<CProjectDeferredRemovals>()),
      m_Faders(std::make_unique<CProjectFaders>(*this)),
      m_Loading(std::make_unique<CProjectLoading>(*this)),
      m_SwitchRequests(std::make_unique<CProjectSwitchRequests>(*this)),
      m_MapSwitching(std::make_unique<CProjectMapSwitching>(*this, *m_SwitchRequests, *m_Faders, *m_FrameTiming)),
      m_FastForward(std::make_unique<CProjectFastForward>(*this, *m_SwitchRequests, *m_MapSwitching)),
      m_Background(std::make_unique<CProjectBackground>(*this)),
      m_InGameMenu(std::make_unique<CProjectInGameMenu>(*this)),
      m_Taps(std::make_unique<CProjectTaps>(*this, *m_Loading)),
      m_ForcedContentKind(CProject_GameContent::kNoContentKind) {}

CProject::~CProject() {
    // A content loading still running would write into a dead project.
    m_Loading->WaitForTask();
}

void CProject::Initialize(CHierarchy* hierarchy) {
    CHierarchyRoot::Initialize(hierarchy);
    SetCurrentProjectRoot(rtti_pointer_cast<CHierarchyRoot>(GetSelf()));
    if (GetCore()) {
        int useSave = 0;
        if (std::shared_ptr<IConfig> config = GetConfig()) config->GetInt("USE_SAVE", useSave);
        savesDisabled = useSave == 0;
    }
    if (hierarchy) hierarchy->SetProject(GetObjectSelf());
    std::shared_ptr<IProfileManager> manager = GetProfileManager();
    if (manager && hierarchy && !hierarchy->IsEditorMode()) {
        manager->SetProject(rtti_pointer_cast<CProject>(GetSelf()));
        manager->CreateNewProfile("__default", true);
    }
}

void CProject::OnLoad() {
    CHierarchyRoot::OnLoad();
    if (m_NativeResolution >= kNativeResolutionCount) {
        LogWarning(__FILE__, __LINE__, "zk::CProject::OnLoad", 0,
                   "Native Resolution %u is not one of the native resolutions; using %u.", m_NativeResolution,
                   kNativeResolutionCount - 1);
        m_NativeResolution = kNativeResolutionCount - 1;
    }
    const float* resolution = GetNativeResolution();
    nativeWidth = static_cast<int>(resolution[0] + 0.5f);
    nativeHeight = static_cast<int>(resolution[1] + 0.5f);
}

std::pair<int, int> CProject::GetReportingPeriod() const {
    return {static_cast<int>(m_ReportingPeriodLow), static_cast<int>(m_ReportingPeriodHigh)};
}

void CProject::Uninitialize() {
    // The widgets input manager keeps no gesture listeners yet, so there is
    // no registration to undo.
    CHierarchyRoot::Uninitialize();
    // A closed project is no longer the current one, even while a task or a
    // queued call still holds it for a moment.
    if (GetCurrentProjectRoot().get() == this) SetCurrentProjectRoot(nullptr);
}

HierarchyObjectPtr CProject::FindObjectAt(const vec2&, bool, bool&) { return {}; }

const float* CProject::GetNativeResolution() { return GetProjectNativeResolution(); }

float CProject::GetScreenScrollSpeed() {
    std::shared_ptr<CProject> project = GetCurrentProject();
    return project ? project->m_ScreenScrollSpeed : 300.0f;
}

void CProject::OnLocationLeft(CHierarchy&) {
    // A line still being spoken stops, unless it asked to run on into the
    // next location.
    CComment::StopVoiceOnLocationLeave();
}

void CProject::ReportAchievementEvent(const SAchievementEventInfo& info) { SendGameEvent(info); }

void CProject::SendGameEvent(const SAchievementEventInfo& info) {
    CProjectParticipants::ForEach([&](CProjectParticipant& participant) { participant.OnGameEvent(*this, info); });
}

void CProject::ProcessGameEvents() {
    CProjectParticipants::ForEach([&](CProjectParticipant& participant) { participant.OnProcessGameEvents(*this); });
}

int CProject::GetGameContentKind() const {
    return currentGameContent ? currentGameContent->m_GameContentType : m_ForcedContentKind;
}

int CProject::GetGameTime() const {
    return currentGameContent ? static_cast<int>(currentGameContent->GetPlayTime()) : 0;
}

std::shared_ptr<IHierarchy> CProject::GetCurrentHierarchy() { return currentHierarchy; }

bool CProject::IsCheatProfileName(const std::string& name) const {
    return EqualsNoCaseAscii(name, m_CheatProfileName);
}

void CProject::HideTopDialog() {
    std::shared_ptr<CHierarchy> current = std::dynamic_pointer_cast<CHierarchy>(currentHierarchy);
    if (!current) return;
    if (std::shared_ptr<CDialog> top = current->GetTopDialog()) current->HideDialog(top, false, 0.0f);
}

void CProject::OnShowDialog(bool firstDialog) { OnDialogShown(firstDialog); }

// Game contents.

void CProject::GetGameContents(std::vector<std::shared_ptr<CProject_GameContent>>& out) {
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    if (!hierarchy || !hierarchy->IsEditorMode()) {
        for (const auto& entry : m_Loading->GetContents())
            if (std::shared_ptr<CProject_GameContent> content = entry.lock()) out.push_back(content);
        return;
    }
    std::shared_ptr<IHierarchyObjectCollection> found =
        hierarchy->GetObjectsOfClass(CProject_GameContent::GetStaticTypeInfo());
    for (int i = 0; found && i < found->GetCount(); ++i)
        if (auto content =
                rtti_pointer_cast<CProject_GameContent>(std::static_pointer_cast<CRttiClass>(found->GetObject(i))))
            out.push_back(content);
}

std::vector<std::shared_ptr<CProject_GameContent>> CProject::GetGameContents() {
    std::vector<std::shared_ptr<CProject_GameContent>> contents;
    GetGameContents(contents);
    return contents;
}

int CProject::GetGameContentsCount() {
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    if (!hierarchy || !hierarchy->IsEditorMode()) {
        const int count = static_cast<int>(m_Loading->GetContents().size());
        LogMessage(__FILE__, __LINE__, "zk::CProject::GetGameContentsCount", 1000, "GameContentsCount = %d", count);
        return count;
    }
    return static_cast<int>(GetGameContents().size());
}

std::shared_ptr<CProject_GameContent> CProject::FindGameContentByName(const std::string& name) {
    for (const auto& content : GetGameContents())
        if (content->GetContentName() == name) return content;
    return {};
}

void CProject::FinishCurrentGameContent() {
    if (currentGameContent) currentGameContent->GameFinished();
}

void CProject::AddGameContent(std::shared_ptr<CProject_GameContent> content) {
    m_Loading->AddContent(std::move(content));
}

void CProject::OnGameContentChanging(const std::shared_ptr<CProject_GameContent>& previous,
                                     const std::shared_ptr<CProject_GameContent>& next) {
    LogMessage(__FILE__, __LINE__, "zk::CProject::OnGameContentChanging", 0, "Game content changing from %s to %s",
               previous ? previous->GetContentName().c_str() : "<NULL>",
               next ? next->GetContentName().c_str() : "<NULL>");
    if (std::shared_ptr<CMusicManager> music = CMusicManager::GetInstance()) music->ResetPlaylists();
    CProjectParticipants::ForEach(
        [&](CProjectParticipant& participant) { participant.OnGameContentChanging(*this, previous, next); });
}

// Deferred removals.

void CProject::AddDeferredObject(const std::weak_ptr<IHierarchyObject>& object) { m_DeferredRemovals->Add(object); }

void CProject::DestroyPassedObjects() { m_DeferredRemovals->DestroyAll(); }

size_t CProject::GetPassedObjectCount() const { return m_DeferredRemovals->GetCount(); }

void CProject::Update(float timeStep) {
    CHierarchyRoot::Update(timeStep);
    m_DeferredRemovals->DestroyAll();
}

std::shared_ptr<CProject> FindOwningProject(const CHierarchyObject& object) {
    std::shared_ptr<CHierarchy> hierarchy = object.GetOwnerHierarchy();
    CHierarchyObject* project = hierarchy ? CHierarchyObject::From(hierarchy->GetProject()) : nullptr;
    return project ? rtti_pointer_cast<CProject>(project->GetSelf()) : std::shared_ptr<CProject>();
}

}  // namespace zk
