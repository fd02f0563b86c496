// Classes: CPredefinedGameDifficulty, CHOPunishmentDefinition, CProject_DifficultySettings

#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"

#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Include/RTTI/ClassRegistration.h"

#include <cstddef>

namespace zk {

namespace {

// A reference field that offers no drop-down of its own.
constexpr uint32_t kReferenceFieldFlags = 0x40;
constexpr const char* kValuesGroup = "DifficultySettings";

std::shared_ptr<CDropDownList> PunishmentClasses() { return CreateClassDropDownList("CHOPunishmentDefinition"); }
std::shared_ptr<CDropDownList> DifficultyClasses() { return CreateClassDropDownList("CPredefinedGameDifficulty"); }
std::shared_ptr<CDropDownList> TutorialGroupClasses() { return CreateClassDropDownList("CTutorialGroup"); }

// The values record is a member of the level: its fields lie at the
// record's offset plus the member's offset within it.
class LevelFieldTable : public FieldTable<CPredefinedGameDifficulty> {
public:
    using FieldTable<CPredefinedGameDifficulty>::FieldTable;
    template <class T>
    FieldDeclaration Value(const char* name, T SDifficultyParameters::*member, size_t recordOffset) {
        const size_t offset = recordOffset + MemberOffset(member);
        return Add(CreateField<T, 1>(kValuesGroup, name, static_cast<uint16_t>(offset), 0), 0);
    }
};

}  // namespace

CFieldRef CProject_DifficultySettings::s_PunishmentDefinitionsField;
CFieldRef CProject_DifficultySettings::s_PredefinedDifficultiesField;
CFieldRef CProject_DifficultySettings::s_TutorialGroupsField;

ZK_RTTI_IMPLEMENT(CPredefinedGameDifficulty, CHierarchyObject, kClassProject | kClassFlag8)
ZK_RTTI_IMPLEMENT(CHOPunishmentDefinition, CHierarchyObject, kClassProject | kClassFlag8)
ZK_RTTI_IMPLEMENT(CProject_DifficultySettings, CHierarchyObject, kClassProject)

bool CPredefinedGameDifficulty::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CPredefinedGameDifficulty;
    using P = SDifficultyParameters;
    LevelFieldTable fields(type);
    const size_t record = MemberOffset(&C::m_Parameters);
    fields.Field("Difficulty Level name", &C::m_LevelName, kFieldDisplayedText)
        .Description("Select a key from the dictionary to allow this object to display localized text.");
    fields.Value("Glimmering Frequency", &P::GlimmerInterval, record).Description("Glimmering frequency in seconds");
    fields.Value("Hint Recharge Time", &P::HintTime, record).Description("In seconds");
    fields.Value("HO Hint Recharge Time", &P::HOHintTime, record).Description("In seconds");
    fields.Value("HO Difficulty", &P::HODifficulty, record).Description("Easy: 0.0, Hard: 1.0");
    fields.Value("HO Clicks to Punish", &P::HOClicksToPunish, record)
        .Description("How many miss clicks will activate HO Punishment");
    fields.Value("HO Click-Time to Punish", &P::HOClickTimeToPunish, record)
        .Description("Over how long time the miss-clicks must happen (in seconds)");
    fields.Value("HO Punish Severity", &P::HOPunishSeverity, record).Description("How harsh will HO Punishments be");
    fields.Value("HO Punishment Time", &P::HOPunishmentTime, record).Description("How long is the punishment");
    fields.Value("Minigame Difficulty", &P::MGDifficulty, record).Description("Easy: 0.0, Hard: 1.0");
    fields.Value("Minigame Skip Recharge", &P::MGSkipTime, record)
        .Description("Time after which skip button will activate in minigames");
    fields.Value("Comments/Hints Quality", &P::AdditionalComments, record)
        .Description("Quality of comments and additional text hints");
    fields.Value("HO Sparkles", &P::HOSparkles, record)
        .Description("Sparkles that show the switcher to an active HO scene");
    fields.Value("Glimmering Enabled", &P::GlimmeringEnabled, record);
    fields.Value("Hint and Skip Enabled", &P::HintAndSkipEnabled, record);
    fields.Value("HO Punishment Enabled", &P::HOPunishmentEnabled, record);
    fields.Value("Show Avaliable Actions", &P::ShowAvailableActions, record)
        .Description("Shows avaliable actions on game map and on composite items");
    fields.Value("Tutorials Enabled", &P::TutorialEnabled, record);
    return true;
}

bool CHOPunishmentDefinition::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHOPunishmentDefinition;
    FieldTable<C> fields(type);
    fields.Field("Definition Name", &C::m_DefinitionName, kFieldDisplayedText)
        .Description(
            "This will be the text displayed as level of punishment when changing HO Punishment Severity eg. "
            "Easy, Medium, Hard");
    fields.Field("Click count to punish", &C::m_ClickCount)
        .Description(
            "Exceeding the number of successive clicks or taps will temporarily disable input (i.e. punish "
            "the player) and show a visual.");
    fields.Field("Click time to punish", &C::m_ClickTime)
        .Description("The interval between punishable clicks or taps.");
    fields.Field("Punishment Time", &C::m_PunishmentTime).Description("The duration of the punishment FX.");
    return true;
}

bool CProject_DifficultySettings::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CProject_DifficultySettings;
    FieldTable<C> fields(type);
    fields.Category("DifficultySettings");
    fields.Plain("HO Scenes", "Punishment Definitions", kFieldDropDown)
        .DropDown(&PunishmentClasses)
        .Description("List of Punishment Definition objects, from the lowest to highest");
    fields.Plain("", "Predefined Difficulty Settings", kFieldDropDown)
        .DropDown(&DifficultyClasses)
        .Description(
            "Vector of object-definitions of predefined difficulty levels, they will adjust difficulty "
            "settings to their definitions on click");
    fields.Field("Custom difficulty level name", &C::m_CustomLevelName, kFieldDisplayedText)
        .Description(
            "This is a localized text field, it will be used for displaying the name of Custom level of "
            "difficulty");
    fields.Field("Default Difficulty", &C::m_DefaultDifficulty, kReferenceFieldFlags)
        .Description("Custom difficulty will be the default if you don't select any predefined difficulty level.");
    fields.Category("");
    fields.Plain("", "Tutorial Groups", kFieldDropDown)
        .DropDown(&TutorialGroupClasses)
        .Description(
            "List of Tutorial Groups to which specific TutorialObjects can be assigned. IMPORTANT: Tutorial "
            "Groups Names are important - they are used as unique identifiers.");
    DeclareTrigger<void (*)()>(type, "OnDifficultySettingsChanged");
    s_PunishmentDefinitionsField.Assign(type->FindField("HO Scenes.Punishment Definitions"));
    s_PredefinedDifficultiesField.Assign(type->FindField("Predefined Difficulty Settings"));
    s_TutorialGroupsField.Assign(type->FindField("Tutorial Groups"));
    return true;
}

void CProject_DifficultySettings::ConnectChangeListener(CHierarchyObject& listener, const char* who,
                                                        const char* function) {
    std::shared_ptr<CProject> project = FindOwningProject(listener);
    std::shared_ptr<CProject_DifficultySettings> settings = project ? project->GetDifficultySettings() : nullptr;
    if (!settings) return;
    if (!settings->ConnectUniqueTriggerTo("OnDifficultySettingsChanged", listener.GetSelf(),
                                          "OnDifficultySettingsUpdate"))
        LogError(__FILE__, __LINE__, function, 0,
                 "%s - Failed to connect trigger 'OnDifficultySettingsChanged' to 'OnDifficultySettingsUpdate' event",
                 who);
}

}  // namespace zk
