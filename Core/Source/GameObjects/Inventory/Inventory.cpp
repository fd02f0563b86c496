// CInventory: the class definition of the game's bar (its fields, events,
// registered methods and triggers), the one live bar of the project, the
// taking of collected items into the slots, the bar's list of items, its
// fonts, and the hand's small operations that the item in hand builds on.
#include "Core/Source/GameObjects/Inventory/Inventory.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/Inventory/InventoryNames.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/InventoryWorldDefinition.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemFlight.h"
#include "Core/Source/GameObjects/Inventory/NewObjectPanel.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/InstanceRegistry.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/DynamicLabel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CInventory, CInventoryBase, 0)

namespace {

// The characters a slot's counter can show, drawn with the item label's font.
const char kCounterCharacters[] = "01234567890/- ";

// The group (and editor category) of the slots' item label settings.
constexpr const char* kItemLabelGroup = "Item Label";

bool InventoryInToolHierarchy(const CHierarchyObject& object) {
    const CHierarchy* hierarchy = object.GetHierarchyRaw();
    return hierarchy && hierarchy->IsToolHierarchy();
}

void DeclareInventoryFlightFields(FieldTable<CInventory>& fields) {
    using C = CInventory;
    constexpr const char* kGroup = "Item Flight";
    fields.Category(kGroup);
    fields.Field(kGroup, "Averange Speed", &C::m_AverageSpeed);
    fields.Field(kGroup, "Speed sin multipler", &C::m_SpeedSinMultiplier);
    fields.Field(kGroup, "Pause time", &C::m_PauseTime);
    fields.Field(kGroup, "Min flight time", &C::m_MinFlightTime);
    fields.Field(kGroup, "Start Scale", &C::m_StartScale);
    fields.Field(kGroup, "Pause position", &C::m_PausePosition);
    fields.Field(kGroup, "Panel start position", &C::m_PanelStartPosition);
    fields.Field(kGroup, "Particle", &C::m_Particle);
    fields.Field(kGroup, "Flight end Particle", &C::m_FlightEndParticle);
}

void DeclareInventoryLabelFields(FieldTable<CInventory>& fields) {
    using C = CInventory;
    fields.Category(kItemLabelGroup);
    fields.Field(kItemLabelGroup, "Font", &C::m_LabelFont);
    fields.Field(kItemLabelGroup, "Color", &C::m_LabelColor);
    fields.Field(kItemLabelGroup, "Completed Color", &C::m_LabelCompletedColor);
    fields.Field(kItemLabelGroup, "Background Texture", &C::m_LabelBackgroundTexture, kFieldResourceName)
        .FileFilter(kImageFileFilter);
    fields.Field(kItemLabelGroup, "Margin", &C::m_LabelMargin).Description("Distance between text and background.");
    fields.Field(kItemLabelGroup, "Offset", &C::m_LabelOffset).Description("Distance between background and slot.");
    fields.Field(kItemLabelGroup, "Align Label To Left", &C::m_AlignLabelToLeft)
        .Description("Set horizontal alignment of item label to left. Default alignment is set to right.");
    fields.Field(kItemLabelGroup, inv_names::kItemCountCharset.c_str(), &C::m_ItemCountCharset, kFieldDisplayedText);
    fields.Category("");
}

}  // namespace

bool CInventory::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CInventory;
    FieldTable<C> fields(type);
    fields.Field("Item panel", &C::m_ItemPanel);
    DeclareInventoryFlightFields(fields);
    DeclareInventoryLabelFields(fields);
    fields.Field("Show on object collect", &C::m_ShowOnObjectCollect);
    fields.Field("Inv Up Time After Hint", &C::m_InvUpTimeAfterHint);
    fields.Field(inv_names::kItemDragTimeOverZSToOpen.c_str(), &C::m_ItemDragTimeOverZS);
    fields.Field("Bad item drag time over ZS to open", &C::m_BadItemDragTimeOverZS);
    fields.Field("Dragged item highlight over AE", &C::m_DraggedItemHighlightOverAE);
    fields.Field("Active Composite Item indicator texture", &C::m_ActiveIndicatorTexture, kFieldResourceName)
        .FileFilter(kImageFileFilter)
        .Description("Texture for Indicator being showing if composite item has any possible actions inside (Active)");
    fields.Field("Inactive Composite Item indicator texture", &C::m_InactiveIndicatorTexture, kFieldResourceName)
        .FileFilter(kImageFileFilter)
        .Description(
            "Texture for Indicator being showing if composite item has any possible actions inside (Inactive)");
    fields.Field("Action Indicator Position", &C::m_ActionIndicatorPosition)
        .Description("Global position for action indicator on composite items");
    constexpr const char* kCursorsGroup = "Item cursors";
    fields.Category(kCursorsGroup);
    fields.Field(kCursorsGroup, "Enabled", &C::m_ItemCursorsEnabled);
    fields.Field(kCursorsGroup, "Grab time", &C::m_ItemCursorsGrabTime);
    fields.Field(kCursorsGroup, "Icon size", &C::m_ItemCursorsIconSize);
    fields.Field(kCursorsGroup, "Icon offset", &C::m_ItemCursorsIconOffset);
    fields.Category("");
    fields.Field("Inventory label", &C::m_InventoryLabel);
    fields.Field("Item name label", &C::m_ItemNameLabel);
    fields.Field("Property Player Can Drop Item", &C::m_PlayerCanDropItem, kFieldFlag1);
    fields.Field("Items out of scope", &C::m_ItemsOutOfScope, kFieldFlag1);
    fields.Category("Events");
    for (const char* event : {"OnItemPickFromInv", "OnItemDropToInv", "OnHint"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Category("");
    DeclareFunction(type, "DropSelected", &C::DropSelected);
    DeclareFunction(type, "OnDropAnimEnded", &C::OnDropAnimEnded);
    DeclareFunction(type, "OnDifficultySettingsUpdate", &C::OnDifficultySettingsUpdate);
    DeclareTrigger<void (*)()>(type, "OnItemPickFromInv");
    DeclareTrigger<void (*)()>(type, "OnItemUseEnd");
    DeclareTrigger<void (*)()>(type, "OnGrabItemToHand");
    return true;
}

// --- The live bar ---

std::shared_ptr<CInventory> CInventory::GetInstance() { return FindProjectInstance<CInventory>(); }

void CInventory::Initialize(CHierarchy* hierarchy) {
    CInventoryBase::Initialize(hierarchy);
    // The live bar belongs to its project; a second bar while the first
    // lives would steal the items the first one holds.
    std::shared_ptr<CInstanceRegistry> registry = GetProjectRegistryOf(hierarchy);
    if (!registry) return;
    std::shared_ptr<CInventory> live = registry->Find<CInventory>();
    if (live && live.get() != this) {
        LogError(__FILE__, __LINE__, "zk::CInventory::Initialize", 0,
                 "Attempt to register second singleton of CInventory");
        return;
    }
    std::shared_ptr<CInventory> self = rtti_pointer_cast<CInventory>(GetSelf());
    registry->Register(self);
    registry->Register<IInventoryItemUse>(self);
}

void CInventory::Uninitialize() {
    if (GetItemInHand())
        if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->SetCursor(kItemCursorLayer, std::string());
    if (std::shared_ptr<CInstanceRegistry> registry = GetProjectRegistryOf(GetHierarchyRaw())) {
        // Unregister drops the entries only when they are this bar.
        registry->Unregister<CInventory>(this);
        registry->Unregister<IInventoryItemUse>(this);
    }
    m_ItemInHand.reset();
    m_SourceSlot.reset();
    m_DragPanel.reset();
    m_CursorAnchor.reset();
    DisarmAutoUse();
    CInventoryBase::Uninitialize();
}

void CInventory::OnCreate(bool loading) {
    CInventoryBase::OnCreate(loading);
    if (!InventoryInToolHierarchy(*this)) return;
    RegisterMechanicsSound("Item_Pick_from_Inventory");
    RegisterMechanicsSound("Item_Putting_in_Inventory");
    RegisterMechanicsSound("Hint_New_Evidence_Available");
}

void CInventory::OnLoad() {
    CInventoryBase::OnLoad();
    if (InventoryInToolHierarchy(*this)) return;
    CProject_DifficultySettings::ConnectChangeListener(*this, "Inventory", "zk::CInventory::OnLoad");
}

// --- Collecting ---

bool CInventory::InsertItem(const std::shared_ptr<CItem>& item) { return AddItem(item); }

bool CInventory::AddItem(const std::shared_ptr<CItem>& item) {
    if (!item) return false;
    FireActions("OnCollected");
    if (item->GetObjectState() >= EItemObjectState::InInventory) {
        // One more instance of an item the bar already has.
        item->AddPendingUse();
        ShowItemSlot(item);
        return true;
    }
    // A scene item that does not go into the bar is held at once; the hand
    // holds one item, so a second one is refused.
    if (!item->IsCollectable()) return GrabItemToHand(item);
    return PutCollectedItem(item);
}

bool CInventory::PutCollectedItem(const std::shared_ptr<CItem>& item) {
    TimedOpen();
    std::shared_ptr<CInventorySlot> slot = FindOrCreateEmptySlot();
    if (!slot) return false;
    int steps = 0;
    if (!IsSlotVisible(slot, true)) {
        const auto found = std::find(m_Slots.begin(), m_Slots.end(), slot);
        const int index = static_cast<int>(found - m_Slots.begin());
        steps = std::max(0, index - FindLastSlotInView(true));
    }
    if (!slot->PutItem(item)) return false;
    if (m_ShowOnObjectCollect) TimedOpen();
    item->AddPendingUse();
    if (steps > 0 && m_ScrollOnCollect && !m_Slots.empty()) MoveSlotsForward(0, m_Slots.size() - 1, steps);
    return true;
}

void CInventory::CollectItems(std::vector<std::shared_ptr<CItem>>& items) {
    CollectSlotItems(items);
    if (std::shared_ptr<CItem> inHand = GetItemInHand(); inHand && !inHand->IsCollectable()) items.push_back(inHand);
}

std::shared_ptr<CInventorySlot> CInventory::FindSlotOf(const std::shared_ptr<CItem>& item) {
    std::shared_ptr<CInventorySlot> found;
    if (item)
        VisitSlotsOf<CInventorySlot>([&](const std::shared_ptr<CInventorySlot>& slot) {
            if (slot->GetSlotItem() == item) found = slot;
            return found != nullptr;
        });
    return found;
}

std::shared_ptr<CInventorySlot> CInventory::FindOrCreateEmptySlot() {
    SortSlots();
    std::shared_ptr<CInventorySlot> empty;
    VisitSlotsOf<CInventorySlot>([&](const std::shared_ptr<CInventorySlot>& slot) {
        if (!slot->HasItem()) empty = slot;
        return empty != nullptr;
    });
    if (empty) return empty;
    std::shared_ptr<CHierarchyObject> made = CreateSlot();
    return made ? rtti_pointer_cast<CInventorySlot>(made) : nullptr;
}

void CInventory::UpdateAllCompItemIndicators() {
    // A copy of the list: a refresh must not be disturbed by what it changes.
    const std::vector<std::shared_ptr<CSlotBase>> slots = m_Slots;
    for (const std::shared_ptr<CSlotBase>& slot : slots)
        if (auto inventorySlot = rtti_pointer_cast<CInventorySlot>(slot)) inventorySlot->UpdateCompItemIndicator();
}

bool CInventory::IsAnySlotItemFlying() {
    return VisitSlotsOf<CInventorySlot>([](const std::shared_ptr<CInventorySlot>& slot) {
        std::shared_ptr<CItem> item = slot->GetSlotItem();
        return item && item->IsFlying();
    });
}

void CInventory::HideItemNameLabel() {
    if (std::shared_ptr<CDynamicLabel> label = m_ItemNameLabel.lock()) label->Hide();
    if (std::shared_ptr<CWidget> label = m_InventoryLabel.lock()) label->Show();
}

// --- The chain's operations ---

void CInventory::FastForward() {
    CInventoryBase::FastForward();
    if (GetItemInHand()) DropItemInHand(false, false);
}

bool CInventory::IsBusy(float& remainingTime) {
    if (GetItemInHand()) return true;
    return CInventoryBase::IsBusy(remainingTime);
}

void CInventory::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CInventoryBase::GatherFontTexts(out);
    out.emplace_back(m_LabelFont, kCounterCharacters);
}

bool CInventory::GetTextFontName(const std::string& fieldName, int contentKind, std::vector<std::string>& fontNames,
                                 std::string& extraChars) {
    // The counter's characters are drawn with the item label's font.
    static const std::string kFullCharsetName = std::string(kItemLabelGroup) + "." + inv_names::kItemCountCharset;
    if (fieldName != inv_names::kItemCountCharset && fieldName != kFullCharsetName)
        return CInventoryBase::GetTextFontName(fieldName, contentKind, fontNames, extraChars);
    fontNames.push_back(m_LabelFont);
    return true;
}

bool CInventory::CanAutoHide() {
    return !m_HoldOpen && CInventoryBase::CanAutoHide() && !GetSourceSlot() && !IsAnySlotItemFlying() &&
           m_CloseBlockTime <= 0.0f;
}

// --- Settings ---

void CInventory::SetAutoHiding(bool enabled) {
    m_CanBeClosed = enabled;
    if (enabled || m_OpenProgress >= 1.0f) return;
    m_Speed = m_OpenSpeed;
    m_Animating = true;
    m_Counter = false;
    m_TimeToHide = 0.0f;
}

std::shared_ptr<CNewObjectPanel> CInventory::GetItemPanel() const {
    std::shared_ptr<CHierarchyObject> panel = m_ItemPanel.lock();
    return panel ? rtti_pointer_cast<CNewObjectPanel>(panel->GetSelf()) : nullptr;
}

}  // namespace zk
