// The hidden-object inventory's reflection, life cycle and registry: its
// field table, the process-wide list of inventories, the components made
// from the kind flags, loading (open behaviours, the difficulty hook), the
// editor's property checks and the chain overrides (busy and fast-forward
// in the Extras content, fonts, legacy field names, trigger lists).
// The game itself is in HOInventoryGame.cpp, the open animation, resizing
// and label hover in HOInventoryLayout.cpp, clicks and punishment in
// HOInventoryPunishment.cpp.

#include "Core/Source/GameObjects/HO/HOInventory.h"

#include "Core/Source/GameObjects/HO/HOEffects.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/GameObjects/HO/HOItemFindLogic.h"
#include "Core/Source/GameObjects/HO/HOMechanics.h"
#include "Core/Source/GameObjects/HO/HONames.h"
#include "Core/Source/GameObjects/Inventory/InvOpenBehavior.h"
#include "Core/Source/GameObjects/Switchers/BackSwitcher.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <vector>

namespace zk {

ZK_RTTI_IMPLEMENT(CHOInventory, CLogicObject, 0)

namespace {

// The content kind of the Extras pages.
constexpr int kHOInventoryExtrasContentKind = 2;

// The snap fields, for the legacy names "Resize Hook A" and "Resize Hook B".
CFieldRef g_hoInventorySnapLeft;
CFieldRef g_hoInventorySnapRight;
CFieldRef g_hoInventoryOpenBehavior;
CFieldRef g_hoInventoryItemNameSpacing;
CFieldRef g_hoInventoryMinLineSpacing;
CFieldRef g_hoInventoryMaxLineSpacing;

std::shared_ptr<CDropDownList> OpenBehaviorClassDropDownProvider() { return ClassDropDownOf<CInvOpenBehavior>(); }

// Every inventory created, in creation order. Main thread only.
std::vector<std::weak_ptr<CHOInventory>>& CreatedHOInventories() {
    static std::vector<std::weak_ptr<CHOInventory>> inventories;
    return inventories;
}

void AssignHOInventoryField(const ClassTypeInfoPtr& type, const FieldDeclaration& declaration, CFieldRef& ref) {
    for (const auto& field : type->GetOwnFields())
        if (field.get() == declaration.Get()) ref.Assign(field);
}

void DeclareHOInventoryEffectFields(FieldTable<CHOInventory>& fields) {
    using C = CHOInventory;
    fields.Field("Item found scenario", &C::m_ItemFoundScenario)
        .Description(
            "Scenario to be played after a HO item is found. The first track should animate the Position "
            "property of a HO item placeholder. In the placeholder object, the 'Editor only' flag must be "
            "set.");
    fields.Field("Inv Item found scenario", &C::m_InvItemFoundScenario)
        .Description(
            "Scenario to be played on the HOInventory after a HO item is found. The first track should "
            "animate the Position property.");
    fields.Field("Frog element completed scenario", &C::m_FrogElementCompletedScenario)
        .Description(
            "Scenario to be played on a FROG element after completion. The first track should animate the "
            "Position property.");
    fields.Field("Frog item fly scenario on frog completed", &C::m_FrogItemFlyScenario)
        .Description(
            "Flight scenario of FROG items to the FROG element after completion. The first track should "
            "animate the Position property.");
    fields.Field("Complete Super Frog Item Scenario", &C::m_CompleteSuperFrogItemScenario)
        .Description(
            "Scenario used to animate complete Items. If Flight is used then scenario should not contain "
            "track for Position property");
    const char* flight = "Complete Super Frog Item Flight";
    fields.Field(flight, "Use Flight", &C::m_UseFlight)
        .Description("If set then scenario should not contain track for Position property");
    fields.Field(flight, "Flight Duration", &C::m_FlightDuration);
    fields.Field(flight, "Flight Amplitude", &C::m_FlightAmplitude);
    fields.Field(flight, "Num Oscilations", &C::m_NumOscilations);
    fields.Field(flight, "Particle Effect", &C::m_ParticleEffect)
        .Description("Additional Particle effect used during flight");
}

void DeclareHOInventoryLabelFields(const ClassTypeInfoPtr& type, FieldTable<CHOInventory>& fields) {
    using C = CHOInventory;
    fields.Field("Max label columns count", &C::m_MaxLabelColumnsCount)
        .Description("Maximum number of columns in the HO inventory.");
    fields.Field("Center horizontal labels", &C::m_CenterHorizontalLabels)
        .Description("Labels in inventory will be centered.");
    AssignHOInventoryField(type,
                           fields.Field("Item name spacing", &C::m_ItemNameSpacing)
                               .Range(0.0f, 1.0f)
                               .Description("Minimum margin between columns in the HO inventory."),
                           g_hoInventoryItemNameSpacing);
    AssignHOInventoryField(type,
                           fields.Field("Min line spacing", &C::m_MinLineSpacing)
                               .Range(0.0f, 1.0f)
                               .Description("Minimum line spacing between labels in the HO inventory."),
                           g_hoInventoryMinLineSpacing);
    AssignHOInventoryField(type,
                           fields.Field("Max line spacing", &C::m_MaxLineSpacing)
                               .Range(0.0f, 1.0f)
                               .Description("Maximum line spacing between labels in the HO inventory."),
                           g_hoInventoryMaxLineSpacing);
    fields.Field("Speed of Ho Item", &C::m_SpeedOfHoItem).Description("Animation speed of flying HO item.");
    fields.Field("Font", &C::m_Font, kFieldFontName).Description("Font used to display labels in HO inventory.");
    fields.Field("Not found items color", &C::m_NotFoundItemsColor)
        .Description("The color used to display names of items which have not been found yet.");
    fields.Field("Change found item label color", &C::m_ChangeFoundItemLabelColor)
        .Description("Select this flag to change font color after an item is found.");
    fields.Field("Found items color", &C::m_FoundItemsColor)
        .Description("The color used to display names of items which have already been found.");
    fields.Field("Flying item particle", &C::m_FlyingItemParticle)
        .Description("The Particle FX to follow the item after an item is found.");
    fields.Field("Inv Item found FX", &C::m_InvItemFoundFX)
        .Description("The Particle FX to be played in the inventory after an item is found.");
    fields.Field("Labels area", &C::m_LabelsArea).Description("Select a container for the HO item name labels.");
    fields.Field("Item Deactivated label scenario", &C::m_ItemDeactivatedLabelScenario)
        .Description("Scenario playen on the label after an item is found.");
}

void DeclareHOInventoryHintFields(FieldTable<CHOInventory>& fields) {
    using C = CHOInventory;
    fields.Field("Image Hint Panel", &C::m_ImageHintPanel)
        .Description(
            "A Panel object used as a container for the Image hint - Sonar. The sonar shows a silhouette of "
            "an item.");
    fields.Field("Image Hint Show Time", &C::m_ImageHintShowTime).Description("Timeout for the Sonar hint.");
    fields.Field("Image Hint Panel Size", &C::m_ImageHintPanelSize).Description("The size of the Sonar Panel.");
    fields.Field("Image Hint Panel Color", &C::m_ImageHintPanelColor).Description("the color of the Sonar Panel.");
    fields.Field("Image Hint Label Background", &C::m_ImageHintLabelBackground)
        .Description(
            "The background displayed under the label of the item which is having its Image hint "
            "displayed.");
    fields.Field("Punishment FX", &C::m_PunishmentFX)
        .Description("The Particle FX used to visualize a punishment having effect.");
    fields.Field("Punishment Time", &C::m_PunishmentTime).Description("The duration of the punishment FX.");
    fields.Field(ho_names::kItemFlyToInventory, &C::m_ItemFlyToInventory)
        .Description("When selected, the HO item will move to the HO inventory.");
    fields.Field(ho_names::kItemToInventoryFlightScenario, &C::m_ItemToInventoryFlightScenario)
        .Description(
            "Flight scenario of the found HO item to the HO inventory. The first track should animate the "
            "Position property.");
}

void DeclareHOInventoryEventsAndMethods(const ClassTypeInfoPtr& type, FieldTable<CHOInventory>& fields) {
    using C = CHOInventory;
    fields.Category("Events");
    for (const char* event : {"OnHoItemFound", "OnHoPunish", "OnHoPunishEnd", "OnHoEnter", "OnHoLeave", "OnHoFinished",
                              "OnLastItemFlightEnd", "OnReplacementGameShown", "OnReplacementGameHidden"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Category("");
    for (const char* trigger :
         {ho_names::kTriggerOnHOGameFinished, ho_names::kTriggerOnHOGameStart, ho_names::kTriggerOnHOGamePaused,
          "OnReplacementGameShown", "OnReplacementGameHidden", "OnHoPunish", "OnHoPunishEnd"})
        DeclareTrigger<void (*)()>(type, trigger);
    DeclareFunction(type, "InventoryEffectsOnItemFoundFinished", &C::InventoryEffectsOnItemFoundFinished);
    DeclareFunction(type, "SuperFrogGameFinished", &C::SuperFrogGameFinished);
    DeclareFunction(type, "RefreshResizing", &C::RefreshResizing);
    DeclareFunction(type, "OnHoItemLabelMouseEnter", &C::OnHoItemLabelMouseEnter);
    DeclareFunction(type, "OnHoItemLabelMouseLeave", &C::OnHoItemLabelMouseLeave);
    DeclareFunction(type, "OnWindowChanged", &C::OnWindowChanged);
}

}  // namespace

bool CHOInventory::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHOInventory;
    FieldTable<C> fields(type);
    fields.Field(ho_names::kMiniInventory, &C::m_MiniInventory);
    fields.Field(ho_names::kFrogInventory, &C::m_FrogInventory);
    fields.Field("Particles generated on hitmap", &C::m_ParticlesGeneratedOnHitmap);
    DeclareHOInventoryEffectFields(fields);
    DeclareHOInventoryLabelFields(type, fields);
    DeclareHOInventoryHintFields(fields);
    fields.Field("Super Frog Backgrounds", &C::m_SuperFrogBackgrounds);
    fields.Field("Use Curved HoItem Flight", &C::m_UseCurvedHoItemFlight);
    AssignHOInventoryField(type, fields.Field("Snap To Object Left", &C::m_SnapToObjectLeft), g_hoInventorySnapLeft);
    AssignHOInventoryField(type, fields.Field("Snap To Object Right", &C::m_SnapToObjectRight), g_hoInventorySnapRight);
    AssignHOInventoryField(
        type, fields.Plain("", "Open Behavior", kFieldDropDown).DropDown(&OpenBehaviorClassDropDownProvider),
        g_hoInventoryOpenBehavior);
    // Hidden: the tile-matching minigames switch it through the setter.
    fields.Field("ShowVisualsOnHoItemFound", &C::m_ShowVisualsOnHoItemFound).Flags(kFieldFlag1);
    DeclareHOInventoryEventsAndMethods(type, fields);
    fields.Field("Use old logic", &C::m_UseOldLogic)
        .Description("If set to true, instance items will be selected using old logic");
    DeclareFunction(type, "OnDifficultySettingsUpdate", &C::OnDifficultySettingsUpdate);
    return true;
}

CHOInventory::CHOInventory() noexcept = default;
CHOInventory::~CHOInventory() = default;

void CHOInventory::OnCreate(bool loading) {
    CLogicObject::OnCreate(loading);
    m_ItemFindLogic = std::make_shared<CHOItemFindLogic>(rtti_pointer_cast<CHOInventory>(GetSelf()));
    // Inventories of unloaded maps leave expired entries; dropping them here
    // keeps the list as long as the live inventories.
    std::vector<std::weak_ptr<CHOInventory>>& inventories = CreatedHOInventories();
    inventories.erase(std::remove_if(inventories.begin(), inventories.end(),
                                     [](const std::weak_ptr<CHOInventory>& entry) { return entry.expired(); }),
                      inventories.end());
    inventories.push_back(rtti_pointer_cast<CHOInventory>(GetSelf()));
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (hierarchy && hierarchy->IsToolHierarchy())
        for (const char* sound : {"HO_Enter", "HO_Finding", "HO_Erasing", "HO_Finishing"})
            RegisterMechanicsSound(sound);
    if (!loading) CreateComponents();
}

size_t CHOInventory::GetRegisteredInventoryCount() { return CreatedHOInventories().size(); }

void CHOInventory::CreateComponents() {
    std::weak_ptr<CHOInventory> self = rtti_pointer_cast<CHOInventory>(GetSelf());
    if (m_MiniInventory)
        m_SizeMechanics = std::make_shared<CHOMiniMechanics>(self);
    else
        m_SizeMechanics = std::make_shared<CHOFullscreenMechanics>(self);
    if (m_FrogInventory) {
        m_TypeMechanics = std::make_shared<CHOFrogMechanics>(self);
        m_Effects = std::make_shared<CHOFrogEffects>(self);
    } else {
        m_TypeMechanics = std::make_shared<CHOStandardMechanics>(self);
        m_Effects = std::make_shared<CHOStdEffects>(self);
    }
    if (!m_ItemFindLogic) m_ItemFindLogic = std::make_shared<CHOItemFindLogic>(self);
}

void CHOInventory::CollectOpenBehaviours() {
    const float longest = CInvOpenBehavior::CollectActive(GetSelf(), g_hoInventoryOpenBehavior.Get(), m_OpenBehaviours);
    if (m_OpenBehaviours.empty()) return;
    m_Opening = false;
    m_OpenProgress = 1.0f;
    m_OpenSpeed = m_OpenRate = longest > 0.0f ? 1.0f / longest : 1.0f;
    ApplyOpenProgress(1.0f);
}

void CHOInventory::OnLoad() {
    CLogicObject::OnLoad();
    CreateComponents();
    CollectOpenBehaviours();
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (hierarchy && hierarchy->IsToolHierarchy()) return;
    CProject_DifficultySettings::ConnectChangeListener(*this, "CHOInventory", "zk::CHOInventory::OnLoad");
}

void CHOInventory::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CLogicObject::OnPropertyChange(field);
    if (!field) return;
    const auto clamp01 = [](float& value) { value = std::clamp(value, 0.0f, 1.0f); };
    if (g_hoInventoryMinLineSpacing.Is(field)) {
        clamp01(m_MinLineSpacing);
        const float wanted = std::max(m_MaxLineSpacing, m_MinLineSpacing);
        if (wanted != m_MaxLineSpacing) {
            m_MaxLineSpacing = wanted;
            FirePropertyChangeIf(g_hoInventoryMaxLineSpacing.Get(), false);
        }
    } else if (g_hoInventoryMaxLineSpacing.Is(field)) {
        clamp01(m_MaxLineSpacing);
        const float wanted = std::min(m_MaxLineSpacing, m_MinLineSpacing);
        if (wanted != m_MinLineSpacing) {
            m_MinLineSpacing = wanted;
            FirePropertyChangeIf(g_hoInventoryMinLineSpacing.Get(), false);
        }
    } else if (g_hoInventoryItemNameSpacing.Is(field)) {
        clamp01(m_ItemNameSpacing);
    }
}

void CHOInventory::Uninitialize() {
    CLogicObject::Uninitialize();
    m_ItemFindLogic.reset();
    m_Effects.reset();
    m_SizeMechanics.reset();
    m_TypeMechanics.reset();
    m_OpenBehaviours.clear();
}

void CHOInventory::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CLogicObject::GatherFontTexts(out);
    out.emplace_back("Font", "0123456789/- ");
}

std::shared_ptr<CClassField> CHOInventory::FindLegacyField(const std::string& name, const std::string& group,
                                                           bool& outFlag) {
    if (name == "Resize Hook A") return g_hoInventorySnapLeft.Get();
    if (name == "Resize Hook B") return g_hoInventorySnapRight.Get();
    return CLogicObject::FindLegacyField(name, group, outFlag);
}

bool CHOInventory::IsExtrasFastForward() {
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (!hierarchy || (hierarchy->GetFastForwardMode() & 1) == 0) return false;
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    return project && project->GetGameContentKind() == kHOInventoryExtrasContentKind;
}

bool CHOInventory::IsBusy(float& remainingTime) {
    if (CLogicObject::IsBusy(remainingTime)) return true;
    return m_BackSwitchPending && IsExtrasFastForward();
}

void CHOInventory::FastForward() {
    CLogicObject::FastForward();
    if (!IsExtrasFastForward()) return;
    std::vector<std::shared_ptr<CBackSwitcher>> switchers;
    CollectDescendants<CBackSwitcher>(switchers);
    if (!switchers.empty()) switchers.front()->SwitchToTarget();
    m_BackSwitchPending = false;
}

bool CHOInventory::IsActive() { return m_SizeMechanics && m_SizeMechanics->IsHoActive(); }

std::shared_ptr<CHOInventory> CHOInventory::GetActiveInventory() {
    for (const std::weak_ptr<CHOInventory>& entry : CreatedHOInventories())
        if (std::shared_ptr<CHOInventory> inventory = entry.lock())
            if (inventory->IsActive()) return inventory;
    return nullptr;
}

std::shared_ptr<CHOInventory> CHOInventory::FindHoInventory(bool mini, bool frog) {
    for (const std::weak_ptr<CHOInventory>& entry : CreatedHOInventories()) {
        std::shared_ptr<CHOInventory> inventory = entry.lock();
        if (inventory && inventory->m_MiniInventory == mini && inventory->m_FrogInventory == frog) return inventory;
    }
    return nullptr;
}

}  // namespace zk
