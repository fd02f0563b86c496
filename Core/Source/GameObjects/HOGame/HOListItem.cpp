// CHOListItem: an entry's items, the change of its look and the sonar.
// HOListItemPresentation.cpp builds the looks.

#include "Core/Source/GameObjects/HOGame/HOListItem.h"

#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOMechanics.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Objects/Transition.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CHOListItem, CWidget, 0)

bool CHOListItem::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHOListItem;
    FieldTable<C> fields(type);
    fields.Field("Item", &C::m_Items, kFieldFlag1);
    DeclareFunction(type, "TransitionEnded", &C::TransitionEnded);
    return true;
}

CHOListItem::CHOListItem() noexcept = default;
CHOListItem::~CHOListItem() = default;

std::shared_ptr<CHOMechanics> CHOListItem::GetSonarOwner(std::shared_ptr<CPanel>& panel) const {
    if (m_Items.empty() || AreAllFound()) return nullptr;
    std::shared_ptr<CHOGameItem> first = m_Items.front().lock();
    std::shared_ptr<CHOGame> game = first ? first->GetGame() : nullptr;
    std::shared_ptr<CHOMechanics> mechanics = game ? game->GetMechanics() : nullptr;
    panel = mechanics ? mechanics->GetSonarPanel() : nullptr;
    return panel ? mechanics : nullptr;
}

void CHOListItem::MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) {
    CWidget::MouseEnter(previous, position);
    std::shared_ptr<CPanel> panel;
    std::shared_ptr<CHOMechanics> mechanics = GetSonarOwner(panel);
    if (!mechanics) return;
    std::shared_ptr<CHOGameItem> first = m_Items.front().lock();
    // The panel shows the first item's icon in the square of its larger
    // side, where it stood.
    const vec2 position0 = panel->GetPosition();
    panel->SetTextureName(first->GetIconTexture());
    const float side = std::max(panel->GetWidth(), panel->GetHeight());
    panel->SetHeightKeepingAspect(side);
    if (panel->GetWidth() > side) panel->SetWidthKeepingAspect(side);
    panel->SetPosition(position0);
    mechanics->FireActions("OnSonarShow");
}

void CHOListItem::MouseLeave(const HierarchyObjectPtr& next, const vec2& position) {
    CWidget::MouseLeave(next, position);
    std::shared_ptr<CPanel> panel;
    if (std::shared_ptr<CHOMechanics> mechanics = GetSonarOwner(panel)) mechanics->FireActions("OnSonarHide");
}

void CHOListItem::AddItem(const std::shared_ptr<CHOGameItem>& item) {
    if (item) m_Items.emplace_back(item);
}

std::vector<std::shared_ptr<CHOGameItem>> CHOListItem::GetItems() const {
    std::vector<std::shared_ptr<CHOGameItem>> items;
    LockReferences(m_Items, items);
    return items;
}

int32_t CHOListItem::CountFound() const {
    int32_t found = 0;
    for (const reference_ptr<CHOGameItem>& reference : m_Items)
        if (std::shared_ptr<CHOGameItem> item = reference.lock(); item && item->m_Found) ++found;
    return found;
}

bool CHOListItem::HasActiveItem() const {
    for (const reference_ptr<CHOGameItem>& reference : m_Items)
        if (std::shared_ptr<CHOGameItem> item = reference.lock(); item && item->CanBePicked() && !item->ZoomClosed)
            return true;
    return false;
}

bool CHOListItem::AreAllFound() const { return CountFound() == static_cast<int32_t>(m_Items.size()); }

void CHOListItem::DeletePresentation(const std::shared_ptr<CHierarchyObject2D>& presentation) {
    // Deferred by the hierarchy while it updates.
    if (CHierarchy* hierarchy = GetHierarchyRaw(); hierarchy && presentation)
        hierarchy->DestroyObject(presentation->GetObjectSelf());
}

void CHOListItem::ApplyAppearance(const SHOAppearance& record) {
    DeletePresentation(m_Presentation.lock());
    m_Presentation = CreatePresentation(record);
}

void CHOListItem::ChangeAppearance(const SHOAppearance& record, const std::shared_ptr<CTransition>& transition) {
    if (!transition) {
        ApplyAppearance(record);
        return;
    }
    std::shared_ptr<CHierarchyObject2D> old = m_Presentation.lock();
    std::shared_ptr<CHierarchyObject2D> fresh = CreatePresentation(record);
    m_Presentation = fresh;
    // The transition shows copies of both looks and hides the looks
    // themselves; the old one can go at once.
    CTransition::Play(transition, rtti_pointer_cast<CHierarchyObject2D>(GetSelf()), old, fresh,
                      rtti_pointer_cast<CHierarchyObject>(GetSelf()), "TransitionEnded");
    DeletePresentation(old);
}

std::shared_ptr<CHierarchyObject2D> CHOListItem::GetPresentation() const { return m_Presentation.lock(); }

}  // namespace zk
