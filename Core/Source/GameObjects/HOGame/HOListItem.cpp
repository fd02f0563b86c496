// CHOListItem: an entry's items, its look and the sonar.

#include "Core/Source/GameObjects/HOGame/HOListItem.h"

#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOMechanics.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Objects/Transition.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHOListItem, CWidget, 0)

bool CHOListItem::DeclareFields(const ClassTypeInfoPtr& type) {
    (void)type;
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
void CHOListItem::AddItem(const std::shared_ptr<CHOGameItem>&) {}
std::vector<std::shared_ptr<CHOGameItem>> CHOListItem::GetItems() const { return {}; }
int32_t CHOListItem::CountFound() const { return 0; }
bool CHOListItem::HasActiveItem() const { return false; }
bool CHOListItem::AreAllFound() const { return false; }
std::shared_ptr<CHierarchyObject2D> CHOListItem::CreatePresentation(const SHOAppearance&) { return nullptr; }
void CHOListItem::ApplyAppearance(const SHOAppearance&) {}
void CHOListItem::ChangeAppearance(const SHOAppearance&, const std::shared_ptr<CTransition>&) {}
std::shared_ptr<CHierarchyObject2D> CHOListItem::GetPresentation() const { return nullptr; }

}  // namespace zk
