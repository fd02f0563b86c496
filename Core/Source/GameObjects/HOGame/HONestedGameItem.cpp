// CHONestedGameItem: an item found by playing its nested game.

#include "Core/Source/GameObjects/HOGame/HONestedGameItem.h"

#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT_EX(CHONestedGameItem, "CHONestedGameItem", &::zk::SetBaseClassRoutine<CHOGameItem>,
                     &CHONestedGameItem::DeclareFields, 0)

bool CHONestedGameItem::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHONestedGameItem;
    FieldTable<C> fields(type);
    fields.Field("Nested game", &C::m_NestedGame)
        .Description("Reference to HO game which should be passed to pick this HO item");
    DeclareFunction(type, "OnNestedGameEnd", &C::OnNestedGameEnd);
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
