// The item inventory's declaration, its registry of one live inventory per
// kind, its life-cycle hooks, the stretch between its snap objects and the
// default slot template; what it does with items, the relays of its slots'
// events and the gamepad are in ItemV2InventoryItems.cpp.

#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"

#include "Core/Source/GameObjects/Items/InventoryEventHandler.h"
#include "Core/Source/GameObjects/Items/ItemInvSlotsLayout.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <array>
#include <cmath>
#include <string>

namespace zk {

ZK_RTTI_IMPLEMENT(CItemV2Inventory, CWidget, 0)

namespace {

// One registered inventory per kind, held weakly: a destroyed inventory
// simply stops answering.
constexpr unsigned kItemV2InventoryKinds = 3;

std::array<std::weak_ptr<CItemV2Inventory>, kItemV2InventoryKinds>& ItemV2InventoryRegistry() {
    static std::array<std::weak_ptr<CItemV2Inventory>, kItemV2InventoryKinds> registry;
    return registry;
}

// The default slot template: a plain square out of sight, the IHOS layout
// clones it for every slot it generates.
constexpr const char* kItemV2InventorySlotTemplateName = "_Slot_Template";
constexpr const char* kItemV2InventorySlotTemplateTexture = "_whiteTex.png";
constexpr float kItemV2InventorySlotTemplateSize = 100.0f;
constexpr float kItemV2InventorySlotTemplateAt = -1000.0f;

}  // namespace

bool CItemV2Inventory::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CItemV2Inventory;
    FieldTable<C> fields(type);
    fields.Field("Slot Template", &C::m_SlotTemplate);
    fields.Field("Item Fly FX Template", &C::m_ItemFlyFXTemplate);
    fields.Field("Event Handlers List", &C::m_EventHandlersList);
    fields.Field("Initialized", &C::m_Initialized, kFieldFlag1);
    fields.Field("FirstEnter", &C::m_FirstEnter, kFieldFlag1);
    fields.Field("FirstLoad", &C::m_FirstLoad, kFieldFlag1);
    fields.Field("Slot Layout", &C::m_SlotLayout, kFieldFlag1);
    fields.Field("Snap To Object Left", &C::m_SnapToObjectLeft);
    fields.Field("Snap To Object Right", &C::m_SnapToObjectRight);
    return true;
}

std::shared_ptr<CItemV2Inventory> CItemV2Inventory::GetInstance(unsigned kind) {
    if (kind >= kItemV2InventoryKinds) return nullptr;
    return ItemV2InventoryRegistry()[kind].lock();
}

// The first inventory of a kind wins; a later one stays unregistered, also
// once the first is gone.
void CItemV2Inventory::OnCreate(bool loading) {
    CWidget::OnCreate(loading);
    if (std::shared_ptr<CItemV2Inventory> current = GetInstance(m_Kind)) {
        const std::string currentPath = current->GetPath();
        const std::string newPath = GetPath();
        LogError(__FILE__, __LINE__, "zk::CItemV2Inventory::OnCreate", 0,
                 "Attempt to register second singleton for CItemV2Inventory, current : '%s' new : '%s'",
                 currentPath.c_str(), newPath.c_str());
        return;
    }
    if (m_Kind < kItemV2InventoryKinds) ItemV2InventoryRegistry()[m_Kind] = InventorySelf();
}

void CItemV2Inventory::Uninitialize() {
    CWidget::Uninitialize();
    if (m_Kind < kItemV2InventoryKinds) {
        std::weak_ptr<CItemV2Inventory>& entry = ItemV2InventoryRegistry()[m_Kind];
        if (entry.lock().get() == this) entry.reset();
    }
    m_Handlers.clear();
}

// Hierarchies made only to gather resources stop after the widget's load;
// played ones resolve their handlers and set the layout up once.
void CItemV2Inventory::OnLoad() {
    CWidget::OnLoad();
    if (IsInToolHierarchy()) return;
    m_Handlers.clear();
    for (const reference_ptr<CInventoryEventHandler>& entry : m_EventHandlersList)
        if (std::shared_ptr<CInventoryEventHandler> handler = entry.lock()) m_Handlers.push_back(std::move(handler));
    if (!m_FirstLoad) return;
    SetupLayout();
    m_FirstLoad = false;
}

void CItemV2Inventory::EnterLocation() {
    CWidget::EnterLocation();
    if (!m_FirstEnter) return;
    OnFirstEnter();
    m_FirstEnter = false;
}

void CItemV2Inventory::OnItemArrived(const std::shared_ptr<CItemV2Instance>& /*item*/) {}

// The left edge goes onto the left snap object and the right edge onto the
// right one (whole units); the vertical position stays. An unchanged width
// leaves the position alone too.
void CItemV2Inventory::SetupLayout() {
    std::shared_ptr<CHierarchyObject2D> left = m_SnapToObjectLeft.lock();
    std::shared_ptr<CHierarchyObject2D> right = m_SnapToObjectRight.lock();
    if (!left || !right) return;
    CHierarchyObject* parentObject = CHierarchyObject::From(GetParent());
    std::shared_ptr<CHierarchyObject2D> parent =
        parentObject ? rtti_pointer_cast<CHierarchyObject2D>(parentObject->GetSelf()) : nullptr;
    if (!parent) return;
    const vec2 leftAt = parent->GlobalToLocal(left->GetPositionAbsolute(), false);
    const vec2 rightAt = parent->GlobalToLocal(right->GetPositionAbsolute(), false);
    const float width = std::trunc(std::fabs(rightAt.x - leftAt.x));
    if (width == GetWidth()) return;
    SetWidth(width);
    SetPosition(vec2{GetPivot().x + leftAt.x, GetPosition().y});
}

std::shared_ptr<CWidget> CItemV2Inventory::GetSlotTemplate() {
    if (std::shared_ptr<CWidget> stored = m_SlotTemplate.lock()) return stored;
    std::shared_ptr<CPanel> panel = CreateChildAs<CPanel>(kItemV2InventorySlotTemplateName);
    if (!panel) return nullptr;
    panel->SetWidth(kItemV2InventorySlotTemplateSize);
    panel->SetHeight(kItemV2InventorySlotTemplateSize);
    panel->SetPivotInCenter(true);
    panel->SetNoInput(true);
    panel->SetTextureName(kItemV2InventorySlotTemplateTexture);
    panel->SetColor(color{0.0f, 1.0f, 0.0f, 1.0f});
    panel->SetPosition(vec2{kItemV2InventorySlotTemplateAt, kItemV2InventorySlotTemplateAt});
    m_SlotTemplate = panel;
    return panel;
}

std::shared_ptr<CParticleEffect2D> CItemV2Inventory::GetItemFlyFXTemplate() { return m_ItemFlyFXTemplate.lock(); }

std::shared_ptr<CItemInvSlotsLayout> CItemV2Inventory::GetSlotLayout() const { return m_SlotLayout.lock(); }

// This object is an item inventory: no class test is needed (the relays
// hand it out once per event).
std::shared_ptr<CItemV2Inventory> CItemV2Inventory::InventorySelf() {
    std::shared_ptr<CRttiClass> self = GetSelf();
    return self ? std::shared_ptr<CItemV2Inventory>(self, this) : nullptr;
}

}  // namespace zk
