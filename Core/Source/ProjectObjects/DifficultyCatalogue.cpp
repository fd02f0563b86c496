// Loading the difficulty catalogue (levels and their ranks, the default
// tutorial group, registration with the project) and the typed look-ups the
// dialogs, profiles and tutorials use.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectConfigObjects.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/RTTI/Guid.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <cmath>
#include <cstring>
#include <mutex>

namespace zk {

namespace {

constexpr const char* kSettingsScope = "zk::CProject_DifficultySettings";

// The first settings object created or loaded: a second one is reported.
std::weak_ptr<CProject_DifficultySettings>& FirstSettings() {
    static std::weak_ptr<CProject_DifficultySettings> first;
    return first;
}
std::mutex& FirstSettingsLock() {
    static std::mutex lock;
    return lock;
}

template <class T>
std::shared_ptr<T> As(const HierarchyObjectPtr& object) {
    CHierarchyObject* raw = CHierarchyObject::From(object);
    return raw ? rtti_pointer_cast<T>(raw->GetSelf()) : nullptr;
}

bool IsEditing(CHierarchyObject& object) {
    CHierarchy* hierarchy = object.GetHierarchyRaw();
    return hierarchy && hierarchy->IsEditorMode();
}

}  // namespace

void CPredefinedGameDifficulty::OnLoad() {
    CHierarchyObject::OnLoad();
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (hierarchy && !hierarchy->IsEditorMode()) m_Parameters.DifficultyLevel = GuidToString(*GetGuid());
}

void CProject_DifficultySettings::LoadMissingField(const std::string& name, const std::string& group,
                                                   const std::string& value) {
    CHierarchyObject::LoadMissingField(name, group, value);
}

void CProject_DifficultySettings::OnCreate(bool loading) {
    CHierarchyObject::OnCreate(loading);
    std::lock_guard<std::mutex> lock(FirstSettingsLock());
    if (!FirstSettings().lock()) FirstSettings() = rtti_pointer_cast<CProject_DifficultySettings>(GetSelf());
}

void CProject_DifficultySettings::Uninitialize() {
    CHierarchyObject::Uninitialize();
    std::lock_guard<std::mutex> lock(FirstSettingsLock());
    FirstSettings().reset();
}

void CProject_DifficultySettings::OnLoad() {
    CHierarchyObject::OnLoad();
    {
        std::lock_guard<std::mutex> lock(FirstSettingsLock());
        if (!FirstSettings().lock()) FirstSettings() = rtti_pointer_cast<CProject_DifficultySettings>(GetSelf());
        std::shared_ptr<CProject_DifficultySettings> first = FirstSettings().lock();
        if (first && std::memcmp(first->GetGuid(), GetGuid(), sizeof(MORL_GUID)) != 0)
            LogError(__FILE__, __LINE__, kSettingsScope, 0,
                     "%s: There should be only one \"CProject_DifficultySettings\" object in Project hierarchy!",
                     GetName().c_str());
    }
    EnsureDefaultTutorialGroup();
    if (!IsEditing(*this)) RebuildPredefinedDifficulties();
    if (std::shared_ptr<CProject> project = FindOwningProject(*this))
        project->RegisterDifficultySettings(rtti_pointer_cast<CProject_DifficultySettings>(GetSelf()));
}

void CProject_DifficultySettings::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CHierarchyObject::OnPropertyChange(field);
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (hierarchy && !hierarchy->IsEditorMode()) return;
    if (field && field->GetName() == "Predefined Difficulty Settings") RebuildPredefinedDifficulties();
}

void CProject_DifficultySettings::EnsureDefaultTutorialGroup() {
    if (!m_DefaultTutorialGroup.lock()) {
        const char* containerName = "Tutorial Groups";
        HierarchyObjectPtr container = FindChild(containerName);
        if (!container) container = CreateChild(CGroup::GetStaticTypeInfo(), containerName);
        if (CHierarchyObject* groups = CHierarchyObject::From(container)) {
            std::shared_ptr<CTutorialGroup> found;
            // A child named "default" in any case that is not a tutorial
            // group does not count: it could not be handed out as one.
            for (CHierarchyObject* child : groups->GetChildren()) {
                if (ToUpper(child->GetName()) != kDefaultTutorialGroup) continue;
                if (std::shared_ptr<CTutorialGroup> group = rtti_pointer_cast<CTutorialGroup>(child->GetSelf())) {
                    found = group;
                    break;
                }
            }
            if (found) {
                if (found->GetName() != kDefaultTutorialGroup) found->Rename(kDefaultTutorialGroup);
            } else {
                found =
                    As<CTutorialGroup>(groups->CreateChild(CTutorialGroup::GetStaticTypeInfo(), kDefaultTutorialGroup));
            }
            m_DefaultTutorialGroup = found;
        }
    }
    if (std::shared_ptr<CTutorialGroup> group = m_DefaultTutorialGroup.lock()) {
        // Bounded by the number of siblings, whatever MoveUp answers.
        CHierarchyObject* parent = group->GetParentRaw();
        const uint32_t siblings = parent ? parent->GetChildCount() : 0u;
        for (uint32_t moves = 0; moves < siblings && group->MoveUp(); ++moves) {
        }
    }
}

void CProject_DifficultySettings::RebuildPredefinedDifficulties() {
    m_PredefinedDifficulties.clear();
    std::shared_ptr<IHierarchyObjectCollection> listed =
        CollectFieldObjects(GetObjectSelf(), s_PredefinedDifficultiesField.Get());
    for (int position = 0; position < listed->GetCount(); ++position) {
        if (std::shared_ptr<CPredefinedGameDifficulty> level =
                As<CPredefinedGameDifficulty>(listed->GetObject(position))) {
            level->SetRank(position);
            m_PredefinedDifficulties.push_back(level);
        }
    }
}

std::vector<std::shared_ptr<CPredefinedGameDifficulty>> CProject_DifficultySettings::GetPredefinedDifficulties() {
    std::vector<std::shared_ptr<CPredefinedGameDifficulty>> levels;
    std::shared_ptr<IHierarchyObjectCollection> listed = CollectFieldObjectsOfClass(
        GetObjectSelf(), s_PredefinedDifficultiesField.Get(), CPredefinedGameDifficulty::GetStaticTypeInfo());
    for (int i = 0; i < listed->GetCount(); ++i)
        if (auto level = As<CPredefinedGameDifficulty>(listed->GetObject(i))) levels.push_back(level);
    return levels;
}

std::shared_ptr<CPredefinedGameDifficulty> CProject_DifficultySettings::GetDefaultDifficulty() const {
    return m_DefaultDifficulty.lock();
}

int CProject_DifficultySettings::GetPunishmentDefinitionCount() {
    return CollectFieldObjectsOfClass(GetObjectSelf(), s_PunishmentDefinitionsField.Get(),
                                      CHOPunishmentDefinition::GetStaticTypeInfo())
        ->GetCount();
}

std::shared_ptr<CHOPunishmentDefinition> CProject_DifficultySettings::GetPunishmentDefinition(int position) {
    std::shared_ptr<IHierarchyObjectCollection> listed = CollectFieldObjectsOfClass(
        GetObjectSelf(), s_PunishmentDefinitionsField.Get(), CHOPunishmentDefinition::GetStaticTypeInfo());
    if (position < 0 || position >= listed->GetCount()) return nullptr;
    return As<CHOPunishmentDefinition>(listed->GetObject(position));
}

int CProject_DifficultySettings::SeverityToPosition(float severity, int count) {
    if (count <= 0) return -1;
    // The severity comes from a profile file: keep it within [0, 1].
    const float s = std::isnan(severity) ? 0.0f : (severity < 0.0f ? 0.0f : (severity > 1.0f ? 1.0f : severity));
    const int position = static_cast<int>(std::floor(static_cast<float>(count - 1) * s + 0.5f));
    return position < 0 ? 0 : (position > count - 1 ? count - 1 : position);
}

std::shared_ptr<CHOPunishmentDefinition> CProject_DifficultySettings::GetPunishmentDefinitionForSeverity(
    float severity) {
    const int position = SeverityToPosition(severity, GetPunishmentDefinitionCount());
    return position < 0 ? nullptr : GetPunishmentDefinition(position);
}

bool CProject_DifficultySettings::ApplyPunishmentSeverity(SDifficultyParameters& parameters) {
    std::shared_ptr<CHOPunishmentDefinition> definition =
        GetPunishmentDefinitionForSeverity(parameters.HOPunishSeverity);
    if (!definition) return false;
    parameters.HOClicksToPunish = static_cast<int32_t>(definition->GetClickCount());
    parameters.HOClickTimeToPunish = definition->GetClickTime();
    parameters.HOPunishmentTime = definition->GetPunishmentTime();
    const bool anyZero = definition->GetClickCount() == 0 || definition->GetClickTime() == 0.0f ||
                         definition->GetPunishmentTime() == 0.0f;
    parameters.HOPunishmentEnabled = !anyZero;
    if (anyZero)
        LogWarning(__FILE__, __LINE__, kSettingsScope, 0,
                   "One of HO Punishment Definition's value is set to 0, which will result in not working HO "
                   "punishments. HO Punishment will be disabled");
    return true;
}

std::shared_ptr<CTutorialGroup> CProject_DifficultySettings::FindTutorialGroup(const std::string& name) {
    std::shared_ptr<IHierarchyObjectCollection> listed =
        CollectFieldObjectsOfClass(GetObjectSelf(), s_TutorialGroupsField.Get(), CTutorialGroup::GetStaticTypeInfo());
    for (int i = 0; i < listed->GetCount(); ++i) {
        std::shared_ptr<CTutorialGroup> group = As<CTutorialGroup>(listed->GetObject(i));
        if (group && group->GetName() == name) return group;
    }
    return nullptr;
}

std::vector<std::string> CProject_DifficultySettings::GetTutorialGroupNames() {
    std::vector<std::string> names;
    std::shared_ptr<IHierarchyObjectCollection> listed =
        CollectFieldObjectsOfClass(GetObjectSelf(), s_TutorialGroupsField.Get(), CTutorialGroup::GetStaticTypeInfo());
    for (int i = 0; i < listed->GetCount(); ++i)
        if (HierarchyObjectPtr group = listed->GetObject(i)) names.push_back(group->GetName());
    return names;
}

void CProject_DifficultySettings::NotifyDifficultySettingsChanged() { FireTrigger("OnDifficultySettingsChanged"); }

}  // namespace zk
