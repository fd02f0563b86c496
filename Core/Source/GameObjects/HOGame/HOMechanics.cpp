// CHOMechanics: its grouped fields and its few queries.

#include "Core/Source/GameObjects/HOGame/HOMechanics.h"

#include "Core/Source/GameObjects/HOGame/HOList.h"
#include "Core/Source/GameObjects/HOGame/HOPunishSettings.h"
#include "Core/Source/GameObjects/Highlight/HighLight.h"
#include "Core/Source/GameObjects/Switchers/BackSwitcher.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/Objects/AnimationTemplate.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/Transition.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFontInterface.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHOMechanics, CHierarchyObject, 0)

namespace {

// One appearance record's fields, in the record's group; only the active
// record shows its icon size.
void DeclareAppearanceFields(FieldTable<CHOMechanics>& fields, const char* group, SHOAppearance CHOMechanics::*record,
                             const char* presentationText, bool withSize) {
    using A = SHOAppearance;
    fields.NestedField(group, "Presentation", record, &A::Presentation, kFieldNamedValues)
        .DropDown(nullptr)
        .Description(presentationText);
    fields.NestedField(group, "Label template", record, &A::LabelTemplate)
        .Description("Template of label which should be used for displaying HO item name");
    fields.NestedField(group, "Icon template", record, &A::IconTemplate)
        .Description("Template of panel which should be used for displaying HO item icon");
    fields.NestedField(group, "Color", record, &A::Color).Description("Color which is applied to presentation object");
    if (withSize) fields.NestedField(group, "Size", record, &A::Size).Description("Size of icon");
    fields.NestedField(group, "Multiple separator", record, &A::MultipleSeparator)
        .Description("Signs used for separating found similar items number from all items number on list");
}

}  // namespace

bool CHOMechanics::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHOMechanics;
    FieldTable<C> fields(type);
    fields.Field("Animations", "Pick animation", &C::m_PickAnimation)
        .Description("Template of animation applied to HO item when it is picked");
    DeclareAppearanceFields(fields, "Active appearance", &C::m_ActiveAppearance,
                            "How HO item should be presented on HO list when active", true);
    DeclareAppearanceFields(fields, "Inactive appearance", &C::m_InactiveAppearance,
                            "How HO item should be presented on HO list when inactive", false);
    DeclareAppearanceFields(fields, "Found appearance", &C::m_FoundAppearance,
                            "How HO item should be presented on HO list when found", false);
    fields.Field("Transitions", "Deactivate transition", &C::m_DeactivateTransition)
        .Description("Transition from active to inactive appearance");
    fields.Field("Transitions", "Activate transition", &C::m_ActivateTransition)
        .Description("Transition from inactive to active appearance");
    fields.Field("Transitions", "Find transition", &C::m_FindTransition)
        .Description("Transition from active to found appearance");
    fields.Field("Transitions", "Number transition", &C::m_NumberTransition)
        .Description("Transition from active to active appearance when one of multiple items is found");
    fields.Field("Transitions", "Next item transition", &C::m_NextItemTransition)
        .Description("Transition from active to active appearance with changing to other item");
    fields.Field("Misplaced objects", &C::m_MisplacedObjects)
        .Description("Reversed HO mechanic, player drags items from list to proper place on scene");
    fields.Field("Default HO list", &C::m_DefaultHOList)
        .Description("List in which all HO games of this mechanic will display HO item names or icons");
    fields.Field("Back switcher", &C::m_BackSwitcher)
        .Description("If provided, each HO game instance will switch back after HO game finish");
    fields.Field("Max elements", &C::m_MaxElements).Description("Max elements to find on single HO instance");
    fields.Field("Easy max elements", &C::m_EasyMaxElements)
        .Description("Max elements to find on single HO instance in easiest difficulty level");
    fields.Field("Max visible items on scene", &C::m_MaxVisibleItemsOnScene)
        .Description("Max number of simultaneously visible HO items on scene (not all need to be found)");
    fields.Field("Max multiple item count", &C::m_MaxMultipleItemCount)
        .Description("Max number of similar items to find");
    fields.Field("List options", "All items on list", &C::m_AllItemsOnList)
        .Description(
            "This option specifies that all entries on the list are simultaneously visible. Smart labels layout can "
            "only be enabled if this option is set");
    fields.Field("List options", "Max visible items on list", &C::m_MaxVisibleItemsOnList)
        .Description("Leave zero to not apply");
    fields.Field("List options", "Max space between items", &C::m_MaxSpaceBetweenItems)
        .Description("Leave zero to not apply");
    fields.Field("Punish Settings", &C::m_PunishSettings);
    fields.Field("Sonar panel", &C::m_SonarPanel)
        .Description("Reference to panel which should have set item texture when mouse enters HO list item");
    fields.Field("EASY", "Target find time", &C::m_TargetFindTimeEasy)
        .Description("Average time in which player should find HO item");
    fields.Field("MEDIUM", "Target find time", &C::m_TargetFindTimeMedium)
        .Description("Average time in which player should find HO item");
    fields.Field("HARD", "Target find time", &C::m_TargetFindTimeHard)
        .Description("Average time in which player should find HO item");
    fields.Field("Flashlight", &C::m_Flashlight).Description("Reference to flashlight object");
    for (const char* event : {"OnPunish", "OnPunishEnd", "OnSonarShow", "OnSonarHide"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    return true;
}

CHOMechanics::CHOMechanics() noexcept = default;
CHOMechanics::~CHOMechanics() = default;

std::shared_ptr<CHOPunishSettings> CHOMechanics::GetPunishSettings() { return m_PunishSettings.lock(); }
bool CHOMechanics::IsSmartLabelList() const {
    if (!m_AllItemsOnList || m_ActiveAppearance.Presentation != SHOAppearance::kLabel) return false;
    std::shared_ptr<CLabel> label = m_ActiveAppearance.LabelTemplate.lock();
    return label && label->FindFont() != nullptr;
}
std::shared_ptr<CAnimationTemplate> CHOMechanics::GetPickAnimation() const { return m_PickAnimation.lock(); }
std::shared_ptr<CHOList> CHOMechanics::GetDefaultList() const { return m_DefaultHOList.lock(); }
std::shared_ptr<CBackSwitcher> CHOMechanics::GetBackSwitcher() const { return m_BackSwitcher.lock(); }
std::shared_ptr<CPanel> CHOMechanics::GetSonarPanel() const { return m_SonarPanel.lock(); }

}  // namespace zk
