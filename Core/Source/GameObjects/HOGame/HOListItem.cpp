// CHOListItem: an entry's items, its look and the sonar.

#include "Core/Source/GameObjects/HOGame/HOListItem.h"

#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOMechanics.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Objects/Transition.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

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

void CHOListItem::MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) {
    CWidget::MouseEnter(previous, position);
}
void CHOListItem::MouseLeave(const HierarchyObjectPtr& next, const vec2& position) {
    CWidget::MouseLeave(next, position);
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
std::shared_ptr<CHierarchyObject2D> CHOListItem::CreatePresentation(const SHOAppearance&) { return nullptr; }
void CHOListItem::ApplyAppearance(const SHOAppearance&) {}
void CHOListItem::ChangeAppearance(const SHOAppearance&, const std::shared_ptr<CTransition>&) {}
std::shared_ptr<CHierarchyObject2D> CHOListItem::GetPresentation() const { return m_Presentation.lock(); }

}  // namespace zk
