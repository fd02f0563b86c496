#include "Core/Source/GameObjects/Items/ItemV2Owner.h"

#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CItemV2Owner, CWidget, 0)

namespace {

CFieldRef g_itemV2OwnerActiveField;

}  // namespace

bool CItemV2Owner::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CItemV2Owner;
    FieldTable<C> fields(type);
    FieldDeclaration active = fields.Field("Active", &C::m_Active);
    active.Description("The owner takes part in item interaction; while off its item ignores input.");
    if (CClassField* field = active.Get()) g_itemV2OwnerActiveField.Assign(field->GetSelf());
    fields.Field("Item Instance", &C::m_ItemInstance);
    fields.Field("Item Widget", &C::m_ItemWidget);
    for (const char* event : {"OnItemInserted", "OnItemDestroyed", "OnItemRedefined"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    DeclareFunction(type, "SetActive", &C::SetActive);
    DeclareFunction(type, "IsActive", &C::IsActive);
    DeclareFunction(type, "IsVisibleAndActive", &C::IsVisibleAndActive);
    return true;
}

void CItemV2Owner::SetActive(bool active) {
    if (active == m_Active) return;
    m_Active = active;
    FirePropertyChange(g_itemV2OwnerActiveField.Get());
}

void CItemV2Owner::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CWidget::OnPropertyChange(field);
    if (!g_itemV2OwnerActiveField.Is(field)) return;
    if (std::shared_ptr<CItemV2Widget> widget = GetItemWidget()) widget->SetNoInput(!IsActive());
}

std::shared_ptr<CWidget> CItemV2Owner::GetItem() { return GetItemWidget(); }

bool CItemV2Owner::CanAcceptItem(const std::shared_ptr<CItemV2Instance>& item, bool ignoreHeldItem,
                                 bool ignoreItemOwner) {
    if (!item) return false;
    std::shared_ptr<CItemV2Instance> held = GetItemInstance();
    if (!ignoreHeldItem && held && held != item) return false;
    std::shared_ptr<CItemV2Owner> owner = item->GetOwner();
    if (!ignoreItemOwner && owner && owner.get() != this) return false;
    return true;
}

bool CItemV2Owner::CanInsertItem(const std::shared_ptr<CItemV2Instance>& item) {
    return CanAcceptItem(item, false, false);
}

bool CItemV2Owner::InsertItem(const std::shared_ptr<CItemV2Instance>& item, bool) {
    if (!CanInsertItem(item)) return false;
    auto self = rtti_pointer_cast<CItemV2Owner>(GetSelf());
    item->MoveTo(self);
    item->SetOwner(self);
    m_ItemInstance = item;
    if (std::shared_ptr<CItemV2Widget> widget = item->GetWidget(true)) {
        m_ItemWidget = widget;
        widget->MoveTo(self, true);
        widget->SetNoInput(!IsActive());
        widget->SetPosition(vec2{0.0f, 0.0f});
    }
    FireActions("OnItemInserted");
    return true;
}

bool CItemV2Owner::Redefine(const std::shared_ptr<CItemV2Def>& definition) {
    std::shared_ptr<CItemV2Instance> held = GetItemInstance();
    if (!definition || !held) return false;
    std::shared_ptr<CItemV2Instance> temporary = definition->CreateInstance();
    if (!temporary) return false;
    if (!CanAcceptItem(temporary, true, false)) {
        DestroyItemV2Instance(temporary);
        return false;
    }
    held->SetOwner(nullptr);
    const bool swapped = temporary->SwapDefinitionWith(held);
    held->SetOwner(rtti_pointer_cast<CItemV2Owner>(GetSelf()));
    DestroyItemV2Instance(temporary);
    FireActions("OnItemRedefined");
    return swapped;
}

void CItemV2Owner::OnItemDestroyed(const std::shared_ptr<CItemV2Instance>& item) {
    if (item && item == GetItemInstance()) {
        m_ItemInstance.reset();
        m_ItemWidget.reset();
    }
    FireActions("OnItemDestroyed");
}

std::shared_ptr<CItemV2Instance> CItemV2Owner::GetItemInstance() { return m_ItemInstance.lock(); }

std::shared_ptr<CItemV2Widget> CItemV2Owner::GetItemWidget() { return m_ItemWidget.lock(); }

std::shared_ptr<CItemV2Def> CItemV2Owner::GetItemDefinition() {
    std::shared_ptr<CItemV2Instance> held = GetItemInstance();
    return held ? held->GetDefinition() : nullptr;
}

}  // namespace zk

namespace zk {

void CItemV2Owner::OnCreate(bool /*loading*/) {}
void CItemV2Owner::OnLoad() {}
bool CItemV2Owner::HasItem() { return false; }
bool CItemV2Owner::UseItem(const std::shared_ptr<CWidget>& /*item*/) { return false; }
void CItemV2Owner::OnItemWidgetPicked(const std::shared_ptr<CItemV2Widget>& /*widget*/) {}
void CItemV2Owner::OnItemWidgetDropped(const std::shared_ptr<CItemV2Widget>& /*widget*/) {}
void CItemV2Owner::OnItemUsed(const std::shared_ptr<CItemV2Widget>& /*widget*/, bool /*success*/,
                              bool /*gameProgression*/) {}
void CItemV2Owner::OnItemWidgetAnimationEnd(const std::shared_ptr<CItemV2Widget>& /*widget*/) {}
void CItemV2Owner::OnItemWidgetAnimationStart(const std::shared_ptr<CItemV2Widget>& /*widget*/) {}
void CItemV2Owner::OnItemTransfered(const std::shared_ptr<CItemV2Instance>& /*item*/) {}
void CItemV2Owner::OnItemInserted(const std::shared_ptr<CItemV2Instance>& /*item*/) {}
bool CItemV2Owner::AcceptsItemUse(const std::shared_ptr<CItemV2Instance>& /*item*/) { return false; }
bool CItemV2Owner::TransferItem(const std::shared_ptr<CItemV2Instance>& /*item*/,
                                const std::shared_ptr<CItemV2Owner>& /*target*/, bool /*animate*/, bool /*allowSwap*/) {
    return false;
}
bool CItemV2Owner::TransferToInventory(bool /*animate*/) { return false; }
bool CItemV2Owner::IsInOpenZoom() { return false; }
vec2 CItemV2Owner::GetDockPoint() { return vec2{}; }
void CItemV2Owner::FitToItem() {}
void CItemV2Owner::ResizeKeepingPivot(const vec2& /*size*/) {}

}  // namespace zk
