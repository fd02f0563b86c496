#pragma once
// Classes: CPredefinedGameDifficulty, CHOPunishmentDefinition, CProject_DifficultySettings
// The designers' catalogue of difficulty in the project hierarchy: the
// predefined levels, the punishment definitions of hidden-object scenes, the
// name of the custom level, the default level and the tutorial groups. The
// lists are objects found under the fields' names, not stored values.
//
// The values in force live in the player profile (one SDifficultyParameters
// record); choosing a level copies its record there, and whoever changes the
// record calls NotifyDifficultySettingsChanged.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/ProjectObjects/ProjectSettings.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CTutorialGroup;

// One level the player can pick, with a complete set of values.
class CPredefinedGameDifficulty : public CHierarchyObject {
    ZK_RTTI_CLASS(CPredefinedGameDifficulty)
public:
    CPredefinedGameDifficulty() = default;

    // Outside editing, the level's record names the level it comes from.
    void OnLoad() override;

    const SDifficultyParameters& GetParameters() const { return m_Parameters; }
    SDifficultyParameters& GetParameters() { return m_Parameters; }
    std::string GetLevelName() const { return m_LevelName; }
    float GetHintRechargeTime() const { return m_Parameters.HintTime; }
    // Position in the settings' listing; the higher rank is the harder level.
    int32_t GetRank() const { return m_Rank; }
    void SetRank(int32_t rank) { m_Rank = rank; }

private:
    SDifficultyParameters m_Parameters;
    std::string m_LevelName;  // "Difficulty Level name" (a dictionary key)
    int32_t m_Rank = 0;
};

// One step of the punishment for random clicking in hidden-object scenes.
class CHOPunishmentDefinition : public CHierarchyObject {
    ZK_RTTI_CLASS(CHOPunishmentDefinition)
public:
    CHOPunishmentDefinition() = default;

    const std::string& GetDefinitionName() const { return m_DefinitionName; }
    uint32_t GetClickCount() const { return m_ClickCount; }
    float GetClickTime() const { return m_ClickTime; }
    float GetPunishmentTime() const { return m_PunishmentTime; }

    std::string m_DefinitionName;   // "Definition Name"
    uint32_t m_ClickCount = 10;     // "Click count to punish"
    float m_ClickTime = 4.0f;       // "Click time to punish"
    float m_PunishmentTime = 3.5f;  // "Punishment Time"
};

class CProject_DifficultySettings : public CHierarchyObject {
    ZK_RTTI_CLASS(CProject_DifficultySettings)
public:
    // The tutorial group every project has.
    static constexpr const char* kDefaultTutorialGroup = "DEFAULT";

    CProject_DifficultySettings() = default;

    void LoadMissingField(const std::string& name, const std::string& group, const std::string& value) override;
    void Uninitialize() override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    // The levels listed under "Predefined Difficulty Settings", in order.
    std::vector<std::shared_ptr<CPredefinedGameDifficulty>> GetPredefinedDifficulties();
    std::shared_ptr<CPredefinedGameDifficulty> GetDefaultDifficulty() const;
    // The punishment definitions, mildest first (objects of other classes
    // listed there are not definitions and are left out).
    int GetPunishmentDefinitionCount();
    std::shared_ptr<CHOPunishmentDefinition> GetPunishmentDefinition(int position);
    // The definition a severity in [0, 1] selects; a severity outside (or
    // NaN) is taken as the nearest end. Empty without definitions.
    std::shared_ptr<CHOPunishmentDefinition> GetPunishmentDefinitionForSeverity(float severity);
    // Puts the definition of the record's severity into the record's click
    // count, click time and punishment time; punishment stays on only when
    // none of them is zero. False (record unchanged) without definitions.
    bool ApplyPunishmentSeverity(SDifficultyParameters& parameters);
    std::shared_ptr<CTutorialGroup> FindTutorialGroup(const std::string& name);
    std::vector<std::string> GetTutorialGroupNames();
    std::shared_ptr<CTutorialGroup> GetDefaultTutorialGroup() const { return m_DefaultTutorialGroup.lock(); }
    std::string GetCustomLevelName() const { return m_CustomLevelName; }
    void NotifyDifficultySettingsChanged();
    // Connects the owning project's "OnDifficultySettingsChanged" to the
    // listener's "OnDifficultySettingsUpdate" (once); a failed connection is
    // logged as "<who> - Failed to connect trigger ...". Nothing without a
    // project or its settings.
    static void ConnectChangeListener(CHierarchyObject& listener, const char* who, const char* function);

    // The position a severity selects among count definitions (count > 0).
    static int SeverityToPosition(float severity, int count);

    // The three list fields, for listing their objects by field.
    static CFieldRef s_PunishmentDefinitionsField;
    static CFieldRef s_PredefinedDifficultiesField;
    static CFieldRef s_TutorialGroupsField;

private:
    void EnsureDefaultTutorialGroup();
    void RebuildPredefinedDifficulties();

    std::vector<std::weak_ptr<CPredefinedGameDifficulty>> m_PredefinedDifficulties;
    std::weak_ptr<CTutorialGroup> m_DefaultTutorialGroup;
    // The predefined level that new players start with; none: the custom one.
    reference_ptr<CPredefinedGameDifficulty> m_DefaultDifficulty;  // "Default Difficulty"
    std::string m_CustomLevelName;                                 // "Custom difficulty level name"
};

}  // namespace zk
