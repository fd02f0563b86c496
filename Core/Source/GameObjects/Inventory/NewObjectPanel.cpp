// CNewObjectPanel: its fields, showing a found item, the delivery into the
// bar, the cursor over the item area, the restoration after a load and the
// fast-forward.
#include "Core/Source/GameObjects/Inventory/NewObjectPanel.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/ActiveWidgetsFilter.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Label.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <algorithm>
#include <cstdio>

namespace zk {

ZK_RTTI_IMPLEMENT(CNewObjectPanel, CPanel, 0)

namespace {

CFieldRef g_newObjectPanelUncollectedField;

// The fast-forward of a location being left (the map switch's second
// pass) runs with bit 4 of the hierarchy's fast-forward mode and without
// bit 1: the items on the panel then stay where they are, saved with it.
constexpr int kLeavingFastForwardBit = 4;
constexpr int kExtrasFastForwardBit = 1;

// Old files stored the uncollected items one per field.
constexpr int kLegacyUncollectedFields = 8;

bool IsSameObject(const MORL_GUID* a, const MORL_GUID* b) { return a && b && *a == *b; }

}  // namespace

bool CNewObjectPanel::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CNewObjectPanel;
    FieldTable<C> fields(type);
    fields.Field("Item slot", &C::m_ItemSlot)
        .Description("Select the container which will serve as a slot for the Item.");
    fields.Field("Allow multiple objects", &C::m_AllowMultipleObjects)
        .Description("Indicates that the slot can contain more than one Item.");
    fields.Field("Item name label", &C::m_ItemNameLabel).Description("Select the label for item name.");
    fields.Field("Fade In Scenario", &C::m_FadeInScenario);
    fields.Field("Fade Out Scenario", &C::m_FadeOutScenario);
    FieldDeclaration uncollected = fields.Field("Uncollected", &C::m_Uncollected, kFieldFlag1);
    if (CClassField* field = uncollected.Get()) g_newObjectPanelUncollectedField.Assign(field->GetSelf());
    DeclareFunction(type, "DropToInventory", &C::DropToInventory);
    DeclareFunction(type, "OnEnterItemArea", &C::OnEnterItemArea);
    DeclareFunction(type, "OnLeaveItemArea", &C::OnLeaveItemArea);
    DeclareTrigger<void (*)()>(type, "OnPanelShow");
    DeclareTrigger<void (*)()>(type, "OnPanelHide");
    return true;
}

CNewObjectPanel::~CNewObjectPanel() = default;

// --- Showing an item ---

bool CNewObjectPanel::AddNewObject(const std::shared_ptr<CItem>& item, const SItemCollectRequest& request) {
    std::shared_ptr<CPanel> slot = m_ItemSlot.lock();
    if (!slot || !item || !item->IsCollectable()) return false;
    if (IsPending(item.get())) return false;
    if (!m_Pending.empty() && !m_AllowMultipleObjects) return false;
    m_Pending.push_back(SPendingEntry{item, request});
    item->SetCompositeState(0);

    const std::string picture =
        (request.flags & SItemCollectRequest::kFlightTexture) ? request.text : item->GetOnPanelImage();
    // The slot keeps its place on the screen while its pivot moves to the
    // item's centre.
    const vec2 place = slot->GetPositionAbsolute();
    slot->SetTextureName(picture);
    slot->SetWidth(item->GetWidth());
    slot->SetHeight(item->GetHeight());
    slot->SetPivot(vec2{item->GetWidth() * 0.5f, item->GetHeight() * 0.5f});
    slot->SetPositionAbsolute(place);
    slot->SetColor(item->GetColor());

    if (std::shared_ptr<CScenario> fadeOut = m_FadeOutScenario.lock(); fadeOut && fadeOut->IsPlaying())
        fadeOut->FastForward();
    if (std::shared_ptr<CScenario> fadeIn = m_FadeInScenario.lock()) fadeIn->Play();
    m_Shown = true;
    if (std::shared_ptr<CLabel> label = m_ItemNameLabel.lock()) label->SetCaption(item->GetBaseName());
    m_Uncollected.emplace_back(item);
    if (std::shared_ptr<CInventory> inventory = CInventory::GetInstance()) inventory->DropItemInHand(false, false);
    FireTrigger("OnPanelShow");
    PlayMechanicsSound("Item_Finding_Window_Opening");
    return true;
}

bool CNewObjectPanel::IsPending(const CItem* item) const {
    return std::any_of(m_Pending.begin(), m_Pending.end(),
                       [item](const SPendingEntry& entry) { return entry.item.lock().get() == item; });
}

bool CNewObjectPanel::HasPendingItems() {
    if (m_Pending.empty()) return false;
    const CHierarchy* hierarchy = GetHierarchyRaw();
    const int mode = hierarchy ? hierarchy->GetFastForwardMode() : 0;
    return !((mode & kLeavingFastForwardBit) && !(mode & kExtrasFastForwardBit));
}

// --- The delivery ---

void CNewObjectPanel::DropToInventory() {
    m_Shown = false;
    if (IActiveWidgetsFilter* filter = GetInputWidgetsFilter()) filter->ClearFilter(FilterNewObjectPanel);
    FireTrigger("OnPanelHide");
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    if (m_Pending.empty() || !inventory) return;

    std::shared_ptr<CPanel> slot = m_ItemSlot.lock();
    const vec2 start = slot ? slot->GetPositionAbsolute() : vec2{kDefaultFlightStartX, kDefaultFlightStartY};
    for (size_t i = 0; i < m_Pending.size();) {
        std::shared_ptr<CItem> item = m_Pending[i].item.lock();
        if (!item) {
            // An item destroyed while it waited has nothing left to deliver;
            // kept, it would hold the panel busy for ever.
            m_Pending.erase(m_Pending.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!inventory->AddItem(item)) {
            ++i;
            continue;
        }
        const SItemCollectRequest request = m_Pending[i].request;
        m_Pending.erase(m_Pending.begin() + static_cast<std::ptrdiff_t>(i));
        RemoveUncollected(*item);
        inventory->FlyItemFromPosition(item, start, request);
    }

    OnLeaveItemArea();
    if (slot) slot->SetTextureName(std::string());
    if (std::shared_ptr<CScenario> fadeIn = m_FadeInScenario.lock(); fadeIn && fadeIn->IsPlaying())
        fadeIn->FastForward();
    if (std::shared_ptr<CScenario> fadeOut = m_FadeOutScenario.lock()) fadeOut->Play();
    PlayMechanicsSound("Item_Finding_Window_Closing");
}

void CNewObjectPanel::RemoveUncollected(const CItem& item) {
    const MORL_GUID* id = item.GetGuid();
    const auto found = std::find_if(m_Uncollected.begin(), m_Uncollected.end(), [id](const reference_ptr<CItem>& ref) {
        std::shared_ptr<CItem> listed = ref.lock();
        return listed && IsSameObject(listed->GetGuid(), id);
    });
    if (found != m_Uncollected.end()) m_Uncollected.erase(found);
}

// --- The item area ---

void CNewObjectPanel::OnEnterItemArea() {
    if (!HasPendingItems()) return;
    if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->SetCursor(kItemAreaCursorLayer, kItemAreaCursor);
}

void CNewObjectPanel::OnLeaveItemArea() {
    if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->SetCursor(kItemAreaCursorLayer, std::string());
}

bool CNewObjectPanel::GetItemNameFont(std::string& font) {
    std::shared_ptr<CLabel> label = m_ItemNameLabel.lock();
    if (!label) return false;
    font = label->GetFont();
    return true;
}

// --- The chain's operations ---

bool CNewObjectPanel::IsBusy(float& remainingTime) {
    const CHierarchy* hierarchy = GetHierarchyRaw();
    if (!hierarchy || !hierarchy->IsFastForwarding()) m_RefusedInFastForward = false;
    // Items the bar refused during this fast-forward stay on the panel; they
    // must not hold the fast-forward up until its pass limit.
    if (HasPendingItems() && !m_RefusedInFastForward) return true;
    return CPanel::IsBusy(remainingTime);
}

void CNewObjectPanel::FastForward() {
    CPanel::FastForward();
    if (!HasPendingItems()) return;
    DropToInventory();
    SetAlpha(0.0f);
    SetVisible(false);
    m_RefusedInFastForward = !m_Pending.empty();
}

std::shared_ptr<CClassField> CNewObjectPanel::FindLegacyField(const std::string& name, const std::string& group,
                                                              bool& wholeValue) {
    if (group.empty()) {
        char legacy[32];
        for (int index = 0; index < kLegacyUncollectedFields; ++index) {
            std::snprintf(legacy, sizeof(legacy), "Uncollected%d", index);
            if (name != legacy) continue;
            wholeValue = false;
            return g_newObjectPanelUncollectedField.Get();
        }
    }
    return CPanel::FindLegacyField(name, group, wholeValue);
}

void CNewObjectPanel::EnterLocation() {
    CPanel::EnterLocation();
    if (m_Shown)
        if (IActiveWidgetsFilter* filter = GetInputWidgetsFilter())
            filter->AddActiveClass(kSlotInputClass, FilterNewObjectPanel);
    if (m_RestoreOnEnter && CInventory::GetInstance()) RestoreUncollected();
}

void CNewObjectPanel::RestoreUncollected() {
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    if (std::shared_ptr<CScenario> fadeIn = m_FadeInScenario.lock(); fadeIn && fadeIn->IsPlaying())
        fadeIn->FastForward();
    SetVisible(false);
    // A copy: the items' flight events may run anything, this panel's list
    // included.
    const std::vector<reference_ptr<CItem>> listed = m_Uncollected;
    std::vector<reference_ptr<CItem>> refused;
    m_Uncollected.clear();
    for (const reference_ptr<CItem>& entry : listed) {
        std::shared_ptr<CItem> item = entry.lock();
        if (!item) continue;
        if (!inventory->AddItem(item)) {
            // Kept for the next entry rather than lost.
            refused.push_back(entry);
            continue;
        }
        item->OnFlightStart();
        item->OnFlightEnd();
    }
    m_Uncollected.insert(m_Uncollected.begin(), refused.begin(), refused.end());
    m_RestoreOnEnter = !m_Uncollected.empty();
}

void CNewObjectPanel::OnCreate(bool loading) {
    CPanel::OnCreate(loading);
    const CHierarchy* hierarchy = GetHierarchyRaw();
    if (!hierarchy || !hierarchy->IsToolHierarchy()) return;
    RegisterMechanicsSound("Item_Finding_Window_Opening");
    RegisterMechanicsSound("Item_Finding_Window_Closing");
}

void CNewObjectPanel::OnLoad() {
    CPanel::OnLoad();
    const CHierarchy* hierarchy = GetHierarchyRaw();
    if (hierarchy && hierarchy->IsToolHierarchy()) return;
    m_RestoreOnEnter = true;
    std::shared_ptr<CPanel> slot = m_ItemSlot.lock();
    if (!slot) return;
    for (CHierarchyObject* child : slot->GetChildren())
        if (std::shared_ptr<CItem> item = rtti_pointer_cast<CItem>(child->GetSelf()); item && !IsPending(item.get()))
            m_Pending.push_back(SPendingEntry{item, SItemCollectRequest{}});
}

void CNewObjectPanel::DeclareTriggers() { CPanel::DeclareTriggers(); }

}  // namespace zk
