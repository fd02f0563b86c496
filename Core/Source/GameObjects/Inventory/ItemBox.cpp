// CItemBox: the class definition and fields, the fit of an item, the
// insertion and the take-out, the display panel, the hover cursor, the font
// texts, the legacy list fields and the registry of loaded boxes. The
// player's input and the swap are in ItemBoxInput.cpp.
#include "Core/Source/GameObjects/Inventory/ItemBox.h"

#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/HierarchyAndObjects/HitTest.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/StringOps.h"

#include <array>
#include <cstring>

namespace zk {

ZK_RTTI_IMPLEMENT(CItemBox, CGameObject, 0)

CFieldRef CItemBox::s_InsertableItemsField;
bool CItemBox::s_SwapInProgress = false;

namespace {

// Whether two GUIDs name one object; the tag a reference may carry is not
// part of the name.
bool SameObjectGuid(const MORL_GUID& a, const MORL_GUID& b) {
    return a.data1 == b.data1 && a.data2 == b.data2 && a.data3 == b.data3 &&
           std::memcmp(a.data4, b.data4, sizeof(a.data4)) == 0;
}

// Every box that has loaded, in load order. Weak: the registry keeps no box
// alive, and a dead entry simply fails to lock.
std::vector<std::weak_ptr<CItemBox>>& ItemBoxRegistry() {
    static std::vector<std::weak_ptr<CItemBox>> registry;
    return registry;
}

// The names older files listed the insertable items under, one per entry.
constexpr std::array<const char*, 8> kLegacyInsertableNames = {
    "Insertable Item 1", "Insertable Item 2", "Insertable Item 3", "Insertable Item 4",
    "Insertable Item 5", "Insertable Item 6", "Insertable Item 7", "Insertable Item 8"};

void DeclareItemBoxTexts(FieldTable<CItemBox>& fields) {
    using C = CItemBox;
    fields.Field("Item Pattern Name", &C::m_ItemPattern);
    fields.Field("Good Item Pattern Name", &C::m_GoodItemPattern);
    fields.Field("Hint On Insert Item", &C::m_HintOnInsert, kFieldDisplayedText);
    fields.Field("Hint text on switcher", &C::m_SwitcherHint, kFieldDisplayedText);
    fields.Field("Auto Move On Top", &C::m_AutoMoveOnTop);
    fields.Field("Default Item", &C::m_DefaultItem);
    fields.Field("Insert Sound", &C::m_InsertSound, kFieldResourceName).FileFilter(kSoundFileFilter);
    fields.Field("Take Sound", &C::m_TakeSound, kFieldResourceName).FileFilter(kSoundFileFilter);
    fields.Field("Swap Sound", &C::m_SwapSound, kFieldResourceName).FileFilter(kSoundFileFilter);
}

void DeclareItemBoxEvent(FieldTable<CItemBox>& fields, const char* event) {
    fields.Category("Events");
    fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Category("");
}

void DeclareItemBoxCursors(FieldTable<CItemBox>& fields) {
    using C = CItemBox;
    fields.Category("Cursors");
    fields.Field("Cursors", "Default", &C::m_DefaultCursor, kFieldNamedValues)
        .Description("Default cursor used by ItemBox");
    fields.Field("Cursors", "Item", &C::m_ItemCursor, kFieldNamedValues)
        .Description("Cursor used when there is item in ItemBox");
    fields.Category("");
}

void DeclareItemBoxFunctions(const ClassTypeInfoPtr& type) {
    using C = CItemBox;
    DeclareFunction(type, "InsertItem", &C::InsertItemCalled);
    DeclareFunction(type, "UseOnObject", &C::UseOnObjectCalled);
    DeclareFunction(type, "UseObject", &C::UseObject);
    DeclareFunction(type, "ItemReturnedToMap", &C::ItemReturnedToMap);
    DeclareFunction(type, "ItemReturnedToMap", &C::ItemReturnedToMapCalled);
    DeclareFunction(type, "ItemFlightEnd", &C::ItemFlightEnd);
    DeclareFunction(type, "ItemFlightEnd", &C::ItemFlightEndCalled);
    DeclareTrigger<void (*)()>(type, "OnItemInserted");
}

}  // namespace

bool CItemBox::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CItemBox;
    FieldTable<C> fields(type);
    DeclareItemBoxTexts(fields);
    for (const char* event : {"Good Item Inserted", "Good Item Removed", "OnCloseUp", "Item Inserted", "Item Removed",
                              "Unfit Item Clicked"})
        DeclareItemBoxEvent(fields, event);
    if (CClassField* list = fields.Field("Insertable Items", &C::m_InsertableItems).Get())
        s_InsertableItemsField.Assign(list->GetSelf());
    DeclareItemBoxCursors(fields);
    fields.Field("Inserted item", &C::m_InsertedItem, kFieldFlag1);
    fields.Field("m_DisplayPanel", &C::m_DisplayPanel, kFieldFlag1);
    DeclareItemBoxEvent(fields, "Item Returned");
    fields.Field("Fix Double Insert", &C::m_FixDoubleInsert)
        .Description("Setting this flag to true will fix double 'InsertItem' issue in item box. ");
    fields.Field("Force item drop", &C::m_ForceItemDrop)
        .Description("Active item wll alvays be dropped after end of ItemUse (switch) functionality.");
    DeclareItemBoxFunctions(type);
    return true;
}

// --- The fit of an item ---

bool CItemBox::NameMatchesPattern(const std::string& pattern, const std::string& name) {
    if (pattern.empty() || name.empty() || name.size() < pattern.size()) return false;
    return name.compare(0, pattern.size(), pattern) == 0;
}

bool CItemBox::IsGoodItem(const std::shared_ptr<CItem>& item) {
    return item && NameMatchesPattern(m_GoodItemPattern, item->GetName());
}

bool CItemBox::HasGoodItem() { return IsGoodItem(GetInsertedItem()); }

bool CItemBox::CanInsertItem(const std::shared_ptr<CItem>& item) {
    if (!item) return false;
    if (IsGoodItem(item) || NameMatchesPattern(m_ItemPattern, item->GetName())) return true;
    for (const reference_ptr<CItem>& entry : m_InsertableItems)
        if (entry.lock() == item) return true;
    return false;
}

bool CItemBox::AcceptsItem(const std::shared_ptr<CItem>& item) {
    return CanInsertItem(item) && item->GetType() != EItemType::Multiple;
}

bool CItemBox::HasCandidateInInventory() {
    auto candidate = [this](const std::shared_ptr<CItem>& item) {
        return item && item->IsCollectable() && NameMatchesPattern(m_ItemPattern, item->GetName());
    };
    if (std::shared_ptr<CInventory> inventory = CInventory::GetInstance()) {
        std::vector<std::shared_ptr<CItem>> items;
        inventory->CollectItems(items);
        for (const std::shared_ptr<CItem>& item : items)
            if (candidate(item)) return true;
    }
    if (CHierarchy* hierarchy = GetHierarchyRaw()) {
        std::shared_ptr<IHierarchyObjectCollection> items = hierarchy->GetObjectsOfClass(CItem::GetStaticTypeInfo());
        for (int i = 0; items && i < items->GetCount(); ++i) {
            CHierarchyObject* object = CHierarchyObject::From(items->GetObject(i));
            if (object && candidate(rtti_pointer_cast<CItem>(object->GetSelf()))) return true;
        }
    }
    for (const reference_ptr<CItem>& entry : m_InsertableItems) {
        std::shared_ptr<CItem> item = entry.lock();
        if (item && item->IsCollectable()) return true;
    }
    return false;
}

// --- Insertion and take-out ---

bool CItemBox::InsertItem(const std::shared_ptr<CItem>& item) { return TryInsertItem(item); }

bool CItemBox::InsertItemCalled(std::shared_ptr<CItem> item) { return InsertItem(item); }

void CItemBox::UseOnObjectCalled(std::shared_ptr<CItem> item) { UseOnObject(item); }

void CItemBox::ItemReturnedToMapCalled(std::shared_ptr<CItem>) { ItemReturnedToMap(); }

void CItemBox::ItemFlightEndCalled(std::shared_ptr<CItem>) { ItemFlightEnd(); }

bool CItemBox::TryInsertItem(const std::shared_ptr<CItem>& item) { return InsertItemToBox(item, true); }

bool CItemBox::InsertItemToBox(const std::shared_ptr<CItem>& item, bool playSound) {
    if (!CanInsertItem(item)) {
        FireActions("Unfit Item Clicked");
        return false;
    }
    if (item->GetType() == EItemType::Multiple) return false;
    // A nested insertion (from this box's own insertion events) stays
    // silent when asked to.
    const bool silent = m_FixDoubleInsert && m_Inserting;
    const bool wasInserting = m_Inserting;
    m_Inserting = true;
    // Asked before anything changes: a refused item keeps its slot, its
    // state, its "Collectable" flag and its holder.
    if (FindOtherBoxHoldingItem(item)) {
        LogError(__FILE__, __LINE__, "zk::CItemBox::InsertItemToBox", 0, "%s", kItemInOtherBoxError);
        m_Inserting = wasInserting;
        return false;
    }
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    if (inventory) inventory->ConsumeItem(item);
    item->SetOwnerSlot(rtti_pointer_cast<CHierarchyObject2D>(GetSelf()));
    if (inventory && inventory->GetItemInHand() == item) inventory->DropItemInHand(true, false);
    ShowInDisplayPanel(item);
    m_InsertedItem = item;
    UpdateDisplayPanel();
    if (!silent) {
        if (IsGoodItem(item)) FireActions("Good Item Inserted");
        FireTrigger("OnItemInserted");
        FireActions("Item Inserted");
    }
    if (m_AutoMoveOnTop)
        while (MoveUp()) {
        }
    if (playSound && !s_SwapInProgress && !m_InsertSound.empty()) PlayBoxSound(m_InsertSound);
    m_Inserting = wasInserting;
    return true;
}

bool CItemBox::TakeOutItem() {
    std::shared_ptr<CItem> item = GetInsertedItem();
    if (!item) return false;
    if (IsGoodItem(item)) FireActions("Good Item Removed");
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    if (!inventory || !inventory->GrabItemToHand(item)) return false;
    m_InsertedItem.reset();
    UpdateDisplayPanel();
    FireActions("Item Removed");
    if (!s_SwapInProgress && !m_TakeSound.empty()) PlayBoxSound(m_TakeSound);
    return true;
}

std::shared_ptr<CItem> CItemBox::GetInsertedItem() const { return m_InsertedItem.lock(); }

std::shared_ptr<CPanel> CItemBox::GetDisplayPanel() const { return m_DisplayPanel.lock(); }

void CItemBox::ItemReturnedToMap() {
    if (GetInsertedItem()) FireActions("Item Returned");
}

void CItemBox::ItemFlightEnd() { UpdateDisplayPanel(); }

void CItemBox::PlayBoxSound(const std::string& name) {
    std::shared_ptr<CSoundManager> manager = CSoundManager::GetInstance();
    if (!manager) return;
    // The name goes to the file layer as it is: it refuses names that leave
    // the game folder.
    if (EqualsNoCase(GetFileExtension(name), "wav"))
        manager->PlaySample(name);
    else
        manager->Play(name, false);
}

// --- Display panel and cursor ---

void CItemBox::ShowInDisplayPanel(const std::shared_ptr<CItem>& item) {
    std::shared_ptr<CPanel> panel = GetDisplayPanel();
    if (!panel) return;
    panel->SetTextureName(item->GetItemBoxIconImage());
    panel->FitToFrame();
    panel->SetPosition(vec2{-panel->GetWidth() / 2.0f, -panel->GetHeight() / 2.0f});
    panel->SetColor(GetColor() * item->GetColor());
}

void CItemBox::UpdateDisplayPanel() {
    std::shared_ptr<CPanel> panel = GetDisplayPanel();
    if (!panel) return;
    std::shared_ptr<CItem> item = GetInsertedItem();
    panel->SetVisible(item && item->IsActive());
}

void CItemBox::UpdateCursor() {
    std::shared_ptr<ICursor> cursor = GetCursor();
    if (!cursor) return;
    if (!m_Hovered) {
        cursor->SetCursor(kCursorRequest, std::string());
        return;
    }
    cursor->SetCursorType(kCursorRequest, GetInsertedItem() ? m_ItemCursor : m_DefaultCursor);
}

void CItemBox::UpdateGfxColor() {
    CGameObject::UpdateGfxColor();
    std::shared_ptr<CPanel> panel = GetDisplayPanel();
    std::shared_ptr<CItem> item = GetInsertedItem();
    if (panel && item) panel->SetColor(GetColor() * item->GetColor());
}

void CItemBox::Update(float timeStep) {
    CGameObject::Update(timeStep);
    UpdateDisplayPanel();
}

// --- Loading ---

void CItemBox::OnLoad() {
    CGameObject::OnLoad();
    std::vector<std::weak_ptr<CItemBox>>& registry = ItemBoxRegistry();
    std::shared_ptr<CItemBox> self = rtti_pointer_cast<CItemBox>(GetSelf());
    bool listed = false;
    for (const std::weak_ptr<CItemBox>& entry : registry)
        if (!entry.owner_before(self) && !self.owner_before(entry)) listed = true;
    if (self && !listed) registry.push_back(self);
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (!hierarchy || hierarchy->IsToolHierarchy() || GetDisplayPanel()) return;
    MakeDisplayPanel();
}

void CItemBox::MakeDisplayPanel() {
    CHierarchy* hierarchy = GetHierarchyRaw();
    HierarchyObjectPtr made = hierarchy->CreateObject(CPanel::GetStaticTypeInfo(), kDisplayPanelName, GetObjectSelf());
    CHierarchyObject* object = CHierarchyObject::From(made);
    std::shared_ptr<CPanel> panel = object ? rtti_pointer_cast<CPanel>(object->GetSelf()) : nullptr;
    if (!panel) {
        LogError(__FILE__, __LINE__, "zk::CItemBox::OnLoad", 0, "Unable to create the display panel of %s",
                 GetPath().c_str());
        return;
    }
    m_DisplayPanel = panel;
    panel->SetWidth(GetWidth());
    panel->SetHeight(GetHeight());
    panel->SetNoInput(true);
    panel->SetPosition(vec2{-GetWidth() / 2.0f, -GetHeight() / 2.0f});
    panel->SetAlphaMode(1);
}

std::shared_ptr<CClassField> CItemBox::FindLegacyField(const std::string& name, const std::string& group,
                                                       bool& wholeValue) {
    if (group.empty())
        for (const char* legacy : kLegacyInsertableNames)
            if (name == legacy) {
                // Each stored entry adds one item to the list.
                wholeValue = false;
                return s_InsertableItemsField.Get();
            }
    return CGameObject::FindLegacyField(name, group, wholeValue);
}

void CItemBox::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CGameObject::GatherFontTexts(out);
    std::string font;
    if (!CComment::GetMinorFontName(font) || font.empty()) {
        LogError(__FILE__, __LINE__, "zk::CItemBox::GatherFontTexts", 0,
                 "[GatherFontTexts] Unable to get font name for ItemBoxHint from CComment in %s!", GetPath().c_str());
        return;
    }
    out.emplace_back(font, m_HintOnInsert);
    out.emplace_back(font, m_SwitcherHint);
}

bool CItemBox::GetTextFontName(const std::string& fieldName, int contentKind, std::vector<std::string>& fontNames,
                               std::string& extraChars) {
    if (fieldName == "Hint On Insert Item" || fieldName == "Hint text on switcher") {
        fontNames.push_back("BlackBar" + GetGameContentSuffix(contentKind));
        return true;
    }
    return CGameObject::GetTextFontName(fieldName, contentKind, fontNames, extraChars);
}

// --- The registry ---

std::shared_ptr<CItemBox> CItemBox::FindOtherBoxHoldingItem(const std::shared_ptr<CItem>& item) {
    if (!item) return nullptr;
    // The stored reference's GUID sorts out the boxes that hold another item
    // (or none) without resolving it; only a box naming this item is locked.
    const MORL_GUID* guid = item->GetGuid();
    for (const std::weak_ptr<CItemBox>& entry : ItemBoxRegistry()) {
        std::shared_ptr<CItemBox> box = entry.lock();
        if (!box || box.get() == this) continue;
        if (guid && !SameObjectGuid(box->m_InsertedItem.GetGuid(), *guid)) continue;
        if (box->m_InsertedItem.lock() == item) return box;
    }
    return nullptr;
}

std::shared_ptr<CItemBox> CItemBox::FindDefaultBoxOf(const std::shared_ptr<CItem>& item) {
    std::shared_ptr<CItemBox> found;
    for (const std::weak_ptr<CItemBox>& entry : ItemBoxRegistry()) {
        std::shared_ptr<CItemBox> box = entry.lock();
        if (box && box->m_DefaultItem.lock() == item && box->AcceptsItem(item)) found = box;
    }
    return found;
}

bool CItemBox::IsInsertedInActiveBox(const std::shared_ptr<CItem>& item) {
    if (!item) return false;
    for (const std::weak_ptr<CItemBox>& entry : ItemBoxRegistry()) {
        std::shared_ptr<CItemBox> box = entry.lock();
        if (box && box->IsActive() && box->m_InsertedItem.lock() == item && !item->IsFlying()) return true;
    }
    return false;
}

size_t CItemBox::GetRegistrySize() { return ItemBoxRegistry().size(); }

void CItemBox::ClearRegistry() { ItemBoxRegistry().clear(); }

}  // namespace zk
