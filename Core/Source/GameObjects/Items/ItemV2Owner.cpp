// The item owner's declaration, its life-cycle hooks, what it answers about
// its item and what it does when the item's widget reports; the moves of
// the item protocol are in ItemV2OwnerMoves.cpp.

#include "Core/Source/GameObjects/Items/ItemV2Owner.h"

#include "Core/Source/GameObjects/Items/ItemV2Appearance.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CItemV2Owner, CWidget, 0)

namespace {

CFieldRef g_itemV2OwnerActiveField;

// The owner's events, in the order the editor lists them.
constexpr const char* kItemV2OwnerEvents[] = {"OnItemWidgetPicked",
                                              "OnItemWidgetDropped",
                                              "OnItemInserted",
                                              "OnItemUsed",
                                              "OnItemUseFailed",
                                              "OnItemDestroyed",
                                              "OnItemRedefined",
                                              "OnItemTransfered",
                                              "OnItemTransferedToInventory",
                                              "OnItemWidgetAnimationEnd",
                                              "OnItemWidgetAnimationStart"};

bool IsItemV2OwnerSizeField(const std::shared_ptr<CClassField>& field, const std::shared_ptr<CClassField>& known) {
    return field && known && field.get() == known.get();
}

}  // namespace

bool CItemV2Owner::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CItemV2Owner;
    FieldTable<C> fields(type);
    FieldDeclaration active = fields.Field("Active", &C::m_Active);
    if (CClassField* field = active.Get()) g_itemV2OwnerActiveField.Assign(field->GetSelf());
    fields.Field("Over Cursor Name", &C::m_OverCursorName, kFieldNamedValues);
    fields.Field("Show Cursor Context", &C::m_ShowCursorContext);
    fields.Field("Force Dock In Center", &C::m_ForceDockInCenter);
    fields.Field("Item Instance", &C::m_ItemInstance);
    fields.Field("Item Widget", &C::m_ItemWidget);
    fields.Bit("Used", &C::m_BoolFields, kUsedBit);
    fields.Field("Default Size", &C::m_DefaultSize);
    for (const char* event : kItemV2OwnerEvents)
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    DeclareFunction(type, "SetActive", &C::SetActive);
    DeclareFunction(type, "IsActive", &C::IsActive);
    DeclareFunction(type, "IsVisibleAndActive", &C::IsVisibleAndActive);
    return true;
}

void CItemV2Owner::OnCreate(bool loading) {
    CWidget::OnCreate(loading);
    // The tools collect what a hierarchy uses: the sounds an owner may play
    // count among its resources.
    if (IsInToolHierarchy()) {
        RegisterMechanicsSound("Item_Finding");
        RegisterMechanicsSound("Item_Static_Finding");
    }
    if (loading) return;
    SetPivotInCenter(true);
    m_DefaultSize = vec2{GetWidth(), GetHeight()};
}

void CItemV2Owner::OnLoad() {
    CWidget::OnLoad();
    if (m_DefaultSize.x < 0.0f || m_DefaultSize.y < 0.0f) m_DefaultSize = vec2{GetWidth(), GetHeight()};
}

void CItemV2Owner::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CWidget::OnPropertyChange(field);
    if (g_itemV2OwnerActiveField.Is(field)) {
        if (std::shared_ptr<CItemV2Widget> widget = GetItemWidget()) {
            widget->ApplyHover();
            widget->SetNoInput(!IsActive());
        }
    } else if (IsItemV2OwnerSizeField(field, GetWidthField())) {
        m_DefaultSize.x = GetWidth();
    } else if (IsItemV2OwnerSizeField(field, GetHeightField())) {
        m_DefaultSize.y = GetHeight();
    }
}

void CItemV2Owner::SetActive(bool active) {
    if (active == m_Active) return;
    m_Active = active;
    FirePropertyChange(g_itemV2OwnerActiveField.Get());
}

bool CItemV2Owner::HasItem() { return GetItemWidget() != nullptr; }

std::shared_ptr<CWidget> CItemV2Owner::GetItem() { return GetItemWidget(); }

bool CItemV2Owner::UseItem(const std::shared_ptr<CWidget>& item) {
    std::shared_ptr<CItemV2Widget> widget = rtti_pointer_cast<CItemV2Widget>(item);
    std::shared_ptr<CItemV2Instance> instance = widget ? widget->GetInstance() : nullptr;
    if (!instance || !AcceptsItemUse(instance)) return false;
    instance->MarkUsed();
    return true;
}

bool CItemV2Owner::AcceptsItemUse(const std::shared_ptr<CItemV2Instance>& item) {
    return item && item == GetItemInstance();
}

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

bool CItemV2Owner::IsInOpenZoom() {
    std::shared_ptr<CZoomContent> content = FindZoomContent();
    return content && content == CZoomScene::GetOpenedZoomContent() && content->IsActive();
}

std::shared_ptr<CItemV2Instance> CItemV2Owner::GetItemInstance() { return m_ItemInstance.lock(); }

std::shared_ptr<CItemV2Widget> CItemV2Owner::GetItemWidget() { return m_ItemWidget.lock(); }

std::shared_ptr<CItemV2Def> CItemV2Owner::GetItemDefinition() {
    std::shared_ptr<CItemV2Instance> held = GetItemInstance();
    return held ? held->GetDefinition() : nullptr;
}

void CItemV2Owner::OnItemWidgetPicked(const std::shared_ptr<CItemV2Widget>&) {
    if (std::shared_ptr<CItemV2Def> definition = GetItemDefinition()) definition->PlayPickSound();
    FireActions("OnItemWidgetPicked");
}

void CItemV2Owner::OnItemWidgetDropped(const std::shared_ptr<CItemV2Widget>&) { FireActions("OnItemWidgetDropped"); }

void CItemV2Owner::OnItemUsed(const std::shared_ptr<CItemV2Widget>&, bool success, bool) {
    FireActions(success ? "OnItemUsed" : "OnItemUseFailed");
}

void CItemV2Owner::OnItemWidgetAnimationEnd(const std::shared_ptr<CItemV2Widget>& widget) {
    if (!widget) return;
    Dock(widget);
    if (std::shared_ptr<CItemV2Def> definition = GetItemDefinition()) definition->PlayInsertSound();
    FireActions("OnItemWidgetAnimationEnd");
}

void CItemV2Owner::OnItemWidgetAnimationStart(const std::shared_ptr<CItemV2Widget>& widget) {
    if (widget) FireActions("OnItemWidgetAnimationStart");
}

void CItemV2Owner::OnItemDestroyed(const std::shared_ptr<CItemV2Instance>& item) {
    if (!item || item != GetItemInstance()) return;
    ForgetItem();
    item->SetOwner(nullptr);
    FireActions("OnItemDestroyed");
}

void CItemV2Owner::OnItemTransfered(const std::shared_ptr<CItemV2Instance>&) { FireActions("OnItemTransfered"); }

void CItemV2Owner::OnItemInserted(const std::shared_ptr<CItemV2Instance>&) { FireActions("OnItemInserted"); }

// The widget rests in the owner: shown, owner-sized at scale 1, with the
// owner's active area and the look of the owner's kind, at the dock point,
// its fly effect over and its hover feedback brought up to date.
void CItemV2Owner::Dock(const std::shared_ptr<CItemV2Widget>& widget) {
    widget->SetAppearanceVisible(true);
    widget->SetScale(vec2{1.0f, 1.0f});
    widget->SetWidth(GetWidth());
    widget->SetHeight(GetHeight());
    widget->SetActiveAreaOffset(GetActiveAreaOffset());
    // With the default look as fallback, so a kind without a look of its own
    // does not leave the dragged look on a docked item.
    widget->SelectAppearance(GetAppearanceKind(), true);
    widget->SetPosition(GetDockPoint());
    widget->StopFlyEffect();
    widget->ApplyHover();
}

vec2 CItemV2Owner::GetDockPoint() {
    if (!m_ForceDockInCenter) return vec2{0.0f, 0.0f};
    const vec2& pivot = GetPivot();
    return vec2{GetWidth() / 2.0f - pivot.x, GetHeight() / 2.0f - pivot.y};
}

void CItemV2Owner::FitToItem() {
    std::shared_ptr<CItemV2Def> definition = GetItemDefinition();
    if (!definition) return;
    std::shared_ptr<CItemV2Appearance> look = definition->GetAppearance(GetAppearanceKind(), true);
    if (look && look->OverridesOwnerSize()) {
        const ItemOwnerSize& size = look->GetOwnerSize();
        ResizeKeepingPivot(vec2{static_cast<float>(size.first), static_cast<float>(size.second)});
    } else if (definition->OverridesOwnerSize()) {
        const ItemOwnerSize& size = definition->GetOwnerSize();
        ResizeKeepingPivot(vec2{static_cast<float>(size.first), static_cast<float>(size.second)});
    } else if (GetWidth() != m_DefaultSize.x || GetHeight() != m_DefaultSize.y) {
        ResizeKeepingPivot(m_DefaultSize);
    }
}

// The pivot keeps its place relative to the size, the owner its position,
// and "Default Size" what it was (the size setters would follow the size).
void CItemV2Owner::ResizeKeepingPivot(const vec2& size) {
    const vec2 position = GetPosition();
    const vec2 pivot = GetPivot();
    const vec2 defaultSize = m_DefaultSize;
    const float width = GetWidth();
    const float height = GetHeight();
    const vec2 relative{width == 0.0f ? 0.5f : pivot.x / width, height == 0.0f ? 0.5f : pivot.y / height};
    SetWidth(size.x);
    SetHeight(size.y);
    m_DefaultSize = defaultSize;
    if (!IsPivotInCenter()) SetPivot(vec2{relative.x * size.x, relative.y * size.y});
    SetPosition(position);
}

}  // namespace zk
