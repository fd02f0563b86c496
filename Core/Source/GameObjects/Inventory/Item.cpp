// CItem: the class definition, construction, loading, the editor hooks,
// fonts, validation and whether the item is active. Textures and names are
// in ItemTextures.cpp, collecting, flights and instances in ItemCollect.cpp,
// composite items in ItemComposite.cpp.
#include "Core/Source/GameObjects/Inventory/Item.h"

#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Inventory/CompositeItemState.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventoryNames.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/InventoryWorldDefinition.h"
#include "Core/Source/GameObjects/Inventory/ItemBox.h"
#include "Core/Source/GameObjects/Inventory/ItemLogicSettings.h"
#include "Core/Source/GameObjects/Inventory/ItemObject.h"
#include "Core/Source/GameObjects/Switchers/CompositeItemZoomSwitcher.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HitTest.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Widgets/DynamicLabel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CItem, CGameObject, 0)

CFieldRef CItem::s_HotspotOffsetField;
CFieldRef CItem::s_CompositeStatesField;

namespace {

std::shared_ptr<CDropDownList> CompositeStateClassDropDownProvider() { return ClassDropDownOf<CCompositeItemState>(); }

std::shared_ptr<CDropDownList> InventoryWorldDropDownProvider() {
    return ClassDropDownOf<CInventoryWorldDefinition, kValueReference>();
}

void AssignItemFieldRef(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

constexpr uint32_t kItemStateField = kFieldFlag1;
constexpr uint32_t kItemImageField = kFieldResourceName;

bool InEditorHierarchy(const CHierarchyObject& object) { return object.IsInToolHierarchy(); }

// The names, pictures and counts the designer sets.
void DeclareItemDesignFields(FieldTable<CItem>& fields) {
    using C = CItem;
    namespace n = inv_names;
    fields.Field("Collectable", &C::m_Collectable)
        .Description("Flag that indicates whether object can be in the inventory.");
    fields.Field("Item name", &C::m_ItemName, kFieldDisplayedText);
    fields.Field("Item name (multiple instances)", &C::m_MultipleName, kFieldDisplayedText);
    fields.Field("On Panel Image", &C::m_OnPanelImage, kItemImageField)
        .FileFilter(kImageFileFilter)
        .Category("Graphics")
        .Description("Texture that will be displayed on panels like NewObjectPanel");
    fields.Field(n::kIconImage.c_str(), &C::m_IconImage, kItemImageField)
        .FileFilter(kImageFileFilter)
        .Category("Graphics");
    fields.Field(n::kGroupIconImage.c_str(), &C::m_GroupIconImage, kItemImageField)
        .FileFilter(kImageFileFilter)
        .Category("Graphics");
    fields.Field("Completed Icon Image", &C::m_CompletedIconImage, kItemImageField)
        .FileFilter(kImageFileFilter)
        .Category("Graphics");
    fields.Field("Item Box Icon Image", &C::m_ItemBoxIconImage, kItemImageField)
        .FileFilter(kImageFileFilter)
        .Category("Graphics");
    AssignItemFieldRef(fields.Field(n::kHotspotOffset.c_str(), &C::m_HotspotOffset), C::s_HotspotOffsetField);
    fields.Field("Drop and select offset", &C::m_DropAndSelectOffset);
    fields.Field("Parts Needed", &C::m_PartsNeeded);
    fields.Field(n::kGroupIconCount.c_str(), &C::m_GroupIconCount);
    fields.Field(n::kInstancesLeft.c_str(), &C::m_InstancesLeft);
    fields.Field(n::kSkipFlyAnimation.c_str(), &C::m_SkipFlyAnimation);
    fields.Field("Type", &C::m_Type, kFieldNamedValues).DropDown(nullptr);
    fields.Field("Tag", &C::m_Tag).Description("Tag");
    fields.Field("Keep on screen", &C::m_KeepOnScreen)
        .Description(
            "In general all items are always kept on screen i.e. their position is changed so that they are fully "
            "visible. <br />If, for some reason, part of item must be outside of screen this flag should be set to "
            "false.<br />NOTE: This flag exists for compatibility purposes only. Before using it check if other "
            "solution is available.");
}

// The automatic use, the composite item's entries and the saved progress.
void DeclareItemProgressFields(FieldTable<CItem>& fields) {
    using C = CItem;
    namespace n = inv_names;
    fields.Field("Targets", &C::m_Targets)
        .Category("Automatic Use")
        .Description("List of Active Elements which can be used when this item hovers over them.");
    fields.Field("Target Zoom", &C::m_TargetZoom)
        .Category("Composite Item")
        .Description("Zoom on which entire item will be constructed");
    fields.Field("Override Action Indicator position", &C::m_OverrideActionIndicator)
        .Category("Composite Item")
        .Description(
            "If this flag is set, this item will override global action indicator position for composite items.");
    fields.Field("Action Indicator", &C::m_ActionIndicator)
        .Category("Composite Item")
        .Description(
            "Indicator position, indicator changes to active if there is some action possible in composite item to do");
    AssignItemFieldRef(fields.Plain("", "Composite Item States", kFieldDropDown)
                           .DropDown(&CompositeStateClassDropDownProvider)
                           .Category("Composite Item")
                           .Description("Composite Item states definitions"),
                       C::s_CompositeStatesField);
    fields.Field("Object state", &C::m_ObjectState, kItemStateField);
    fields.Field(n::kDockParticleSpawned.c_str(), &C::m_DockParticleSpawned, kItemStateField);
    fields.Field(n::kInstancesCollected.c_str(), &C::m_InstancesCollected, kItemStateField);
    fields.Field(n::kItemCounter.c_str(), &C::m_ItemCounter, kItemStateField);
    fields.Field("Owner Slot", &C::m_OwnerSlot, kItemStateField);
    fields.Field("Item Object", &C::m_ItemObject, kItemStateField);
    fields.Field("Zoom Switcher", &C::m_ZoomSwitcher, kItemStateField).Category("Composite Item");
    fields.Field("Is Complete", &C::m_IsComplete, kItemStateField);
    fields.Field("Composite State", &C::m_CompositeState, kItemStateField);
}

}  // namespace

bool CItem::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CItem;
    FieldTable<C> fields(type);
    DeclareItemDesignFields(fields);
    DeclareItemProgressFields(fields);
    fields.Category("Logic");
    for (const char* event : {"OnPickedFromLocation", "OnReturnedToMap", "OnFlightStart", "OnFlightEnd",
                              "OnItemCounterChange", "OnItemCounterFinished", "OnItemDrop"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Plain("Events", inv_names::kOnItemCompleted.c_str(), kFieldDropDown)
        .DropDown(&ActionClassDropDownProvider)
        .Category("Composite Item")
        .Description("Is triggered when item of type Composite is completed");
    fields.Field("Inventory Worlds List", &C::m_Worlds).DropDown(&InventoryWorldDropDownProvider);
    DeclareFunction(type, "OnReturnedToMap", &C::OnReturnedToMap);
    DeclareFunction(type, "OnFlightEnd", &C::OnFlightEnd);
    DeclareFunction(type, "OnFlightStart", &C::OnFlightStart);
    DeclareFunction(type, "OnZoomExpired", &C::OnZoomExpired);
    DeclareFunction(type, "ScheduleActionIndicatorUpdate", &C::ScheduleActionIndicatorUpdate);
    for (const char* trigger : {"OnPickedFromLocation", "OnDroppedToInventory", "OnItemCompleted"})
        DeclareTrigger<void (*)()>(type, trigger);
    return true;
}

CItem::CItem() noexcept {
    // A project that sorts items into inventory worlds wants every new item
    // to offer the choice at once.
    std::shared_ptr<CItemLogicSettings> settings = CItemLogicSettings::GetInstance();
    if (settings && settings->HasInventoryWorlds()) m_Worlds.emplace_back();
}

void CItem::OnCreate(bool loading) {
    CGameObject::OnCreate(loading);
    if (!InEditorHierarchy(*this)) return;
    RegisterMechanicsSound("Item_Finding");
    RegisterMechanicsSound("Item_Static_Finding");
    m_ActionIndicator = vec2{0.25f * GetWidth(), 0.25f * GetHeight()};
}

void CItem::OnLoad() {
    CGameObject::OnLoad();
    if (InEditorHierarchy(*this)) {
        // The editor shows the item where the designer put it, not in the
        // slot of a saved game.
        m_OwnerSlot = nullptr;
        m_ItemObject = nullptr;
        return;
    }
    if (m_GroupIconCount == -1) m_GroupIconCount = 1;
    ValidateCompositeItemStates();
    ReadCompositeState();
}

void CItem::OnPropertyChange(const std::shared_ptr<CClassField>& field) { CGameObject::OnPropertyChange(field); }

bool CItem::GetTextFontName(const std::string& fieldName, int contentKind, std::vector<std::string>& fontNames,
                            std::string& extraChars) {
    if (fieldName == "Item name" || fieldName == "Item name (multiple instances)") {
        // The names show in the cursor-context label.
        fontNames.push_back("CursorContext" + GetGameContentSuffix(contentKind));
        return true;
    }
    return CGameObject::GetTextFontName(fieldName, contentKind, fontNames, extraChars);
}

void CItem::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CGameObject::GatherFontTexts(out);
    if (std::shared_ptr<CHUD> hud = GetActiveHUD()) {
        std::string font;
        if (hud->GetCursorContextFontName(font)) {
            out.emplace_back(font, m_ItemName);
            for (const std::string& name : GetCompositeStateNames()) out.emplace_back(font, name);
            out.emplace_back(font, m_MultipleName);
        } else {
            LogError(__FILE__, __LINE__, "zk::CItem::GatherFontTexts", 0,
                     "[GatherFontTexts] Unable to get font name for CursorContext from HUD in %s!", GetPath().c_str());
        }
    }
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    std::shared_ptr<CDynamicLabel> label = inventory ? inventory->m_ItemNameLabel.lock() : nullptr;
    if (label && !label->GetFont().empty()) out.emplace_back(label->GetFont(), GetDisplayName());
}

bool CItem::IsActive() {
    switch (GetObjectState()) {
        case EItemObjectState::Gone:
            return false;
        case EItemObjectState::InInventory:
        case EItemObjectState::TakenOut:
            return true;
        default:
            // An item on the map that rests in an active item box takes part
            // in the game through that box.
            if (CItemBox::IsInsertedInActiveBox(rtti_pointer_cast<CItem>(GetSelf()))) return true;
            return CGameObject::IsActive();
    }
}

bool CItem::Validate(const HierarchyObjectPtr& object) {
    bool valid = true;
    const EItemType type = GetType();
    if (type == EItemType::Parts || type == EItemType::Multiple) {
        if (m_MultipleName.find_first_not_of(" \t\r\n") == std::string::npos) {
            ZK_LOG_ERROR(0, "%s: %s", "Not specified name for item multiple instances", GetPath().c_str());
            valid = false;
        }
    }
    for (const reference_ptr<CInventoryWorldDefinition>& world : m_Worlds) {
        if (world.lock()) continue;
        ZK_LOG_ERROR(0, "%s", "Item has undefined values on it's Inventory Worlds List!");
        valid = false;
        break;
    }
    return CGameObject::Validate(object) && valid;
}

}  // namespace zk
