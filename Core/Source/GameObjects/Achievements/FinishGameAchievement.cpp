// CFinishGameAchievement: its fields, its life cycle with the profile
// monitor, its answers to events and the migration of "Content Type".

#include "Core/Source/GameObjects/Achievements/FinishGameAchievement.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/GameObjects/Conditions/GameContentKinds.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/ValueParse.h"

namespace zk {

namespace {

// The editor's choices of "Game Mode".
std::shared_ptr<CDropDownList> FinishGameModeChoices() {
    std::shared_ptr<CDropDownList> list = CDropDownList::Create(kValueInt32);
    list->AddIntItem(0, "Any mode");
    list->AddIntItem(1, "Mode 1 (easiest)");
    list->AddIntItem(2, "Mode 2");
    list->AddIntItem(3, "Mode 3 (hardest)");
    return list;
}

// The project's content of that name. Achievements may load before the
// project has listed its contents; the project's own objects are asked then.
std::shared_ptr<CProject_GameContent> FindLegacyContent(const std::shared_ptr<CProject>& project, const char* name) {
    if (!project) return nullptr;
    if (std::shared_ptr<CProject_GameContent> listed = project->FindGameContentByName(name)) return listed;
    std::shared_ptr<CHierarchy> own = project->GetOwnerHierarchy();
    std::shared_ptr<IHierarchyObjectCollection> found =
        own ? own->GetObjectsOfClass(CProject_GameContent::GetStaticTypeInfo()) : nullptr;
    for (int i = 0; found && i < found->GetCount(); ++i) {
        CHierarchyObject* object = CHierarchyObject::From(found->GetObject(i));
        std::shared_ptr<CProject_GameContent> content =
            object ? rtti_pointer_cast<CProject_GameContent>(object->GetSelf()) : nullptr;
        if (content && content->GetContentName() == name) return content;
    }
    return nullptr;
}

}  // namespace

ZK_RTTI_IMPLEMENT(CFinishGameAchievement, CAchievement, 0)

bool CFinishGameAchievement::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CFinishGameAchievement;
    FieldTable<C> fields(type);
    fields.Field("Game Mode", &C::m_GameMode, kFieldNamedValues).DropDown(&FinishGameModeChoices);
    fields.Field("Predefined Game Mode", &C::m_PredefinedGameMode, kFieldNamedValues);
    fields.Field("Allow Higher Mode", &C::m_AllowHigherMode);
    fields.Field("Content Name", &C::m_ContentName, kFieldNamedValues);
    fields.Field("Game Content Name", &C::m_GameContentName, kFieldFlag1);
    fields.Field("Difficulty Change Count", &C::m_DifficultyChangeCount, kFieldFlag1);
    return true;
}

void CFinishGameAchievement::InitializeAchievement() {
    CAchievement::InitializeAchievement();
    std::shared_ptr<IProfileManager> manager = GetProfileManager();
    if (!manager) return;
    if (!m_ProfileMonitor) {
        std::shared_ptr<CFinishGameAchievement> self = rtti_pointer_cast<CFinishGameAchievement>(GetSelf());
        m_ProfileMonitor = std::make_shared<FinishGameAchievementProfileMonitor>(self);
    }
    // Initialised again (loaded after being made): registered once.
    if (std::shared_ptr<IProfileManager> previous = m_MonitoredManager.lock())
        previous->RemoveMonitor(m_ProfileMonitor);
    manager->AddMonitor(m_ProfileMonitor);
    m_MonitoredManager = manager;
}

void CFinishGameAchievement::Uninitialize() {
    if (std::shared_ptr<IProfileManager> manager = m_MonitoredManager.lock())
        if (m_ProfileMonitor) manager->RemoveMonitor(m_ProfileMonitor);
    m_MonitoredManager.reset();
    CAchievement::Uninitialize();
}

int32_t CFinishGameAchievement::Notify(const std::shared_ptr<CAchievementContainer>&,
                                       const SAchievementEventInfo& event) {
    if (event.event == EAchievementEvent::Finish && event.category == EAchievementCategory::Game) {
        const int32_t verdict = m_FinishVerdict;
        m_FinishVerdict = EAchievementState::Pending;
        if (verdict == EAchievementState::Completed) SetProgress(1.0f, false);
        return verdict;
    }
    if (event.event == EAchievementEvent::Change && event.category == EAchievementCategory::Difficulty)
        ++m_DifficultyChangeCount;
    return EAchievementState::Pending;
}

void CFinishGameAchievement::ResetState() { m_GameContentName.clear(); }

void CFinishGameAchievement::LoadMissingField(const std::string& name, const std::string& group,
                                              const std::string& value) {
    if (name != "Content Type") {
        CAchievement::LoadMissingField(name, group, value);
        return;
    }
    const int32_t type = StringToInt(value);
    if (const char* contentName = GameContentNameOfKind(type)) {
        std::shared_ptr<CProject> project = FindOwningProject(*this);
        if (!project) project = GetCurrentProject();
        std::shared_ptr<CProject_GameContent> content = FindLegacyContent(project, contentName);
        // By identity: the content may not be initialised yet while files load.
        if (content)
            m_ContentName.SetGuid(*content->GetGuid());
        else
            m_ContentName.reset();
        return;
    }
    if (type > 2)
        LogWarning(__FILE__, __LINE__, "zk::CFinishGameAchievement::LoadMissingField", 0,
                   "Loaded unknown type of game content: not SE/CE/Extras, value = %s", value.c_str());
    LogWarning(__FILE__, __LINE__, "zk::CFinishGameAchievement::LoadMissingField", 0,
               "Unable to migrate FinishGameAchievement into new game content type. Unknown game content type "
               "loaded");
}

}  // namespace zk
