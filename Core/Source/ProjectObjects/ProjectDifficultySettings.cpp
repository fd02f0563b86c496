#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"

#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

namespace {

// A reference field that offers no drop-down of its own.
constexpr uint32_t kReferenceFieldFlags = 0x40;

std::shared_ptr<CDropDownList> PunishmentClasses() { return CreateClassDropDownList("CHOPunishmentDefinition"); }
std::shared_ptr<CDropDownList> DifficultyClasses() { return CreateClassDropDownList("CPredefinedGameDifficulty"); }
std::shared_ptr<CDropDownList> TutorialGroupClasses() { return CreateClassDropDownList("CTutorialGroup"); }

}  // namespace

CFieldRef CProject_DifficultySettings::s_PunishmentDefinitionsField;
CFieldRef CProject_DifficultySettings::s_PredefinedDifficultiesField;
CFieldRef CProject_DifficultySettings::s_TutorialGroupsField;

ZK_RTTI_IMPLEMENT(CProject_DifficultySettings, CHierarchyObject, kClassProject)

bool CProject_DifficultySettings::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CProject_DifficultySettings;
    FieldTable<C> fields(type);
    fields.Category("DifficultySettings");
    fields.Plain("HO Scenes", "Punishment Definitions", kFieldDropDown)
        .DropDown(&PunishmentClasses)
        .Description("List of Punishment Definition objects, from the lowest to highest");
    fields.Plain("", "Predefined Difficulty Settings", kFieldDropDown)
        .DropDown(&DifficultyClasses)
        .Description("Vector of object-definitions of predefined difficulty levels, they will adjust difficulty "
                     "settings to their definitions on click");
    fields.Field("Custom difficulty level name", &C::m_CustomLevelName, kFieldDisplayedText)
        .Description("This is a localized text field, it will be used for displaying the name of Custom level of "
                     "difficulty");
    fields.Field("Default Difficulty", &C::m_DefaultDifficulty, kReferenceFieldFlags)
        .Description("Custom difficulty will be the default if you don't select any predefined difficulty level.");
    fields.Category("");
    fields.Plain("", "Tutorial Groups", kFieldDropDown)
        .DropDown(&TutorialGroupClasses)
        .Description("List of Tutorial Groups to which specific TutorialObjects can be assigned. IMPORTANT: Tutorial "
                     "Groups Names are important - they are used as unique identifiers.");
    s_PunishmentDefinitionsField.Assign(type->FindField("HO Scenes.Punishment Definitions"));
    s_PredefinedDifficultiesField.Assign(type->FindField("Predefined Difficulty Settings"));
    s_TutorialGroupsField.Assign(type->FindField("Tutorial Groups"));
    return true;
}

}  // namespace zk
