// CHOItemBase: the state bits, the owner and the picking of a hidden object,
// with its field table, and the input hooks that pick it (click, touch, the
// gamepad's "PickHO") and the enlarged hit area of small items.
#include "Core/Source/GameObjects/HO/HOItemBase.h"

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HONames.h"
#include "Core/Source/GameObjects/HO/HOSurvey.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectTapSettings.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHOItemBase, CPanel, 4)

namespace {

// The gamepad input action "PickHO" (its place in the engine's list of
// gamepad input action names).
constexpr int32_t kHoItemPickGamepadAction = 22;
// Click kinds of the widget's click hook.
constexpr int32_t kHoItemLeftClick = 0;
constexpr int32_t kHoItemTouchClick = 3;
// The minimal item size when the project has no tap settings.
constexpr float kHoItemDefaultMinimalSizeCm = 1.0f;

constexpr const char kHoItemInInventoryField[] = "Item in inventory";
constexpr const char kHoItemInstanceOwnerField[] = "InstanceOwner";
constexpr const char kHoItemPriorityField[] = "Item priority";

}  // namespace

CHOItemBase::CHOItemBase() noexcept { m_BoolFields |= kItemActiveBit; }

CHOItemBase::~CHOItemBase() {
    m_InstanceOwner = reference_ptr<CHOInstance>();
    m_HintImage.clear();
}

bool CHOItemBase::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHOItemBase;
    FieldTable<C> fields(type);
    fields.Bit(ho_names::kItemActive, &C::m_BoolFields, kItemActiveBit).Description("Item active");
    fields.Bit(ho_names::kItemFound, &C::m_BoolFields, kItemFoundBit, kFieldFlag1);
    fields.Bit(kHoItemInInventoryField, &C::m_BoolFields, kItemInInventoryBit, kFieldFlag1);
    fields.Field(ho_names::kItemDifficulty, &C::m_ItemDifficulty, kFieldNamedValues)
        .DropDown(nullptr)
        .Description("Difficulty of the HO item");
    fields.Field(ho_names::kHintImage, &C::m_HintImage, kFieldResourceName)
        .FileFilter(kImageFileFilter)
        .Description("Hint image");
    fields.Field(kHoItemInstanceOwnerField, &C::m_InstanceOwner, kFieldFlag1);
    fields.Field(kHoItemPriorityField, &C::m_ItemPriority)
        .Description("Set item priority for sorting (only when sorting by priority enabled).");
    fields.Category("Events");
    for (const char* event : {ho_names::kEventOnHoSceneStarted, ho_names::kTriggerOnHOItemFound})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Category("");
    DeclareFunction(type, "PerformOnFinishedFlightToInventory", &C::PerformOnFinishedFlightToInventory);
    DeclareFunction(type, "PickItem", &C::PickItem);
    DeclareTrigger<void (*)()>(type, ho_names::kTriggerOnHOItemFound);
    DeclareTrigger<void (*)()>(type, ho_names::kTriggerOnHOItemFinishedFlightToInventory);
    return true;
}

std::shared_ptr<CHOInstance> CHOItemBase::GetInstanceOwner() const { return m_InstanceOwner.lock(); }

void CHOItemBase::SetInstanceOwner(const std::shared_ptr<CHOInstance>& instance) {
    m_InstanceOwner = instance ? reference_ptr<CHOInstance>(instance) : reference_ptr<CHOInstance>();
}

// --- Activation ---

namespace {

// The active inventory when it runs the item's owner, else empty.
std::shared_ptr<CHOInventory> InventoryRunningOwnerOf(const CHOItemBase& item) {
    std::shared_ptr<CHOInventory> inventory = CHOInventory::GetActiveInventory();
    if (!inventory) return nullptr;
    std::shared_ptr<CHOInstance> owner = item.GetInstanceOwner();
    return owner && owner == inventory->GetCurrentHoInstance() ? inventory : nullptr;
}

}  // namespace

void CHOItemBase::ActivateItem() {
    if (IsItemActive() || IsItemFound()) return;
    m_BoolFields |= kItemActiveBit;
    std::shared_ptr<CHOInventory> inventory = InventoryRunningOwnerOf(*this);
    if (!inventory) return;
    SetNoInput(false);
    inventory->OnItemActivationChanged(rtti_pointer_cast<CHOItemBase>(GetSelf()));
}

void CHOItemBase::DeactivateItem() {
    if (!IsItemActive() || IsItemFound()) return;
    m_BoolFields &= ~kItemActiveBit;
    std::shared_ptr<CHOInventory> inventory = InventoryRunningOwnerOf(*this);
    if (!inventory) return;
    inventory->OnItemActivationChanged(rtti_pointer_cast<CHOItemBase>(GetSelf()));
    SetNoInput(true);
}

void CHOItemBase::OnInstanceStarted(bool firstTime) {
    SetNoInput(!IsItemActive());
    if (firstTime) FireActions(ho_names::kEventOnHoSceneStarted);
}

// --- Picking ---

void CHOItemBase::PickItem() {
    std::shared_ptr<CHOInstance> owner = GetInstanceOwner();
    std::shared_ptr<CHOInventory> inventory = CHOInventory::GetActiveInventory();
    if (IsItemFound() || !owner || !owner->IsActive() || owner->IsBlockedByBackground() || !inventory) {
        ZK_LOG_ERROR(0, "Ho Item: Trying to pick item which can not be picked");
        return;
    }
    // Held while the triggers and actions run: they may unload the map.
    std::shared_ptr<CHOItemBase> self = rtti_pointer_cast<CHOItemBase>(GetSelf());
    m_BoolFields |= kItemFoundBit;
    FireTrigger(ho_names::kTriggerOnHOItemFound);
    FireActions(ho_names::kTriggerOnHOItemFound);
    OnPicked();
    inventory->HandleFoundItem(self);
}

void CHOItemBase::PerformOnFinishedFlightToInventory() {
    std::shared_ptr<CHOInventory> inventory = CHOInventory::GetActiveInventory();
    // An item arrives once: the inventory counts every arrival as a find.
    if (!inventory || IsItemInInventory()) return;
    std::shared_ptr<CHOItemBase> self = rtti_pointer_cast<CHOItemBase>(GetSelf());
    Hide();
    m_BoolFields |= kItemFoundBit | kItemInInventoryBit;
    inventory->OnItemReachedInventory(self);
    FireTrigger(ho_names::kTriggerOnHOItemFinishedFlightToInventory);
}

void CHOItemBase::ResetItem() {
    Show();
    SetNoInput(true);
    m_BoolFields &= ~(kItemFoundBit | kItemInInventoryBit);
    m_LabelRecord.reset();
    m_LabelSlot = 0;
    m_LabelState = 0;
}

// --- Input ---

void CHOItemBase::OnLoad() {
    CPanel::OnLoad();
    // Deaf until its instance starts or it is activated in a running one.
    SetNoInput(true);
}

void CHOItemBase::MouseClick(int32_t kind, const vec2& position) {
    std::shared_ptr<CRttiClass> keepAlive = GetSelf();
    CPanel::MouseClick(kind, position);
    if (kind != kHoItemLeftClick && kind != kHoItemTouchClick) return;
    if (!IsItemActive()) return;
    if (std::shared_ptr<CHOSurvey> survey = CHOSurvey::GetInstance(); survey && survey->IsBlockingPicks()) return;
    PickItem();
}

void CHOItemBase::GetSupportedGamepadActions(std::vector<int32_t>& actions) {
    if (IsItemActive()) actions.push_back(kHoItemPickGamepadAction);
}

bool CHOItemBase::OnGamepadAction(int32_t action) {
    if (action != kHoItemPickGamepadAction || !IsItemActive()) return false;
    PickItem();
    return true;
}

bool CHOItemBase::HitTest(const vec2& point) {
    float minimalCm = kHoItemDefaultMinimalSizeCm;
    CHierarchyObject* held = CHierarchyObject::From(GetProject());
    std::shared_ptr<CProject> project = held ? rtti_pointer_cast<CProject>(held->GetSelf()) : nullptr;
    if (std::shared_ptr<CProject_TapSettings> taps = project ? project->GetTapSettings() : nullptr)
        minimalCm = taps->m_MinimalHOItemSizeCm;
    const vec2 extension = GetTouchAreaExtension(minimalCm);
    if (extension.x == 0.0f && extension.y == 0.0f) return CPanel::HitTest(point);
    const vec2& offset = GetActiveAreaOffset();
    return HitTestWithOffset(point, vec2{offset.x + extension.x, offset.y + extension.y}, false);
}

// --- The added operations ---

const std::string& CHOItemBase::GetDisplayName() const { return GetName(); }

vec2 CHOItemBase::GetPositionInInventory() { return GetPositionAbsolute(); }

vec2 CHOItemBase::GetHintPoint() {
    const vec2 at = GetPositionAbsolute();
    const vec2 offset = GetHintOffset();
    return vec2{at.x + offset.x, at.y + offset.y};
}

bool CHOItemBase::IsInMiniZoom() const {
    // The ancestor walk is not const; it changes nothing.
    auto* self = const_cast<CHOItemBase*>(this);
    auto* zoom =
        static_cast<CZoomContent*>(CHierarchyObject::From(self->FindAncestor(CZoomContent::GetStaticTypeInfo())));
    return zoom && !zoom->IsHOZoom();
}

}  // namespace zk
