// CHONestedGameItem: an item found by playing its nested game.

#include "Core/Source/GameObjects/HOGame/HONestedGameItem.h"

#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_EX(CHONestedGameItem, "CHONestedGameItem", &::zk::SetBaseClassRoutine<CHOGameItem>,
                     &CHONestedGameItem::DeclareFields, 0)

bool CHONestedGameItem::DeclareFields(const ClassTypeInfoPtr& type) {
    (void)type;
    return true;
}

CHONestedGameItem::CHONestedGameItem() noexcept = default;
CHONestedGameItem::~CHONestedGameItem() = default;

void CHONestedGameItem::MouseClick(int32_t, const vec2&) {}
bool CHONestedGameItem::CanBePicked() { return false; }
void CHONestedGameItem::PickAutomatically() {}
bool CHONestedGameItem::StartNestedGame() { return false; }
std::shared_ptr<CHOGame> CHONestedGameItem::GetNestedGame() const { return m_NestedGame.lock(); }

}  // namespace zk
