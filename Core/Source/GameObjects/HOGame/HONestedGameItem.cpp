// CHONestedGameItem: an item found by playing its nested game.

#include "Core/Source/GameObjects/HOGame/HONestedGameItem.h"

#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {
namespace {

constexpr const char* kNestedEndTrigger = "OnEnd";
constexpr const char* kNestedEndMethod = "OnNestedGameEnd";

}  // namespace

ZK_RTTI_IMPLEMENT_EX(CHONestedGameItem, "CHONestedGameItem", &::zk::SetBaseClassRoutine<CHOGameItem>,
                     &CHONestedGameItem::DeclareFields, 0)

bool CHONestedGameItem::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHONestedGameItem;
    FieldTable<C> fields(type);
    fields.Field("Nested game", &C::m_NestedGame)
        .Description("Reference to HO game which should be passed to pick this HO item");
    DeclareFunction(type, kNestedEndMethod, &C::OnNestedGameEnd);
    return true;
}

CHONestedGameItem::CHONestedGameItem() noexcept = default;
CHONestedGameItem::~CHONestedGameItem() = default;

void CHONestedGameItem::MouseClick(int32_t kind, const vec2&) {
    // No widget click handling and no list entry needed: the nested game
    // is the way to find this item.
    if (kind != kLeftClick && kind != kTouchClick) return;
    if (!CanBePicked()) return;
    if (!StartNestedGame()) MarkFound(false);
}

bool CHONestedGameItem::CanBePicked() {
    if (!CHOGameItem::CanBePicked()) return false;
    // While the nested game runs the item waits for its end.
    std::shared_ptr<CHOGame> nested = GetNestedGame();
    return !nested || !nested->GetCurrentInstance();
}

void CHONestedGameItem::PickAutomatically() {
    if (!StartNestedGame()) {
        MarkFound(true);
        return;
    }
    // The nested game plays itself out; its end finds this item.
    if (std::shared_ptr<CHOGame> nested = GetNestedGame()) nested->FindAllItems();
}

bool CHONestedGameItem::StartNestedGame() {
    std::shared_ptr<CHOGame> nested = GetNestedGame();
    if (!nested) return false;
    const std::shared_ptr<CRttiClass> self = GetSelf();
    if (!nested->ConnectUniqueTriggerTo(kNestedEndTrigger, self, kNestedEndMethod)) return false;
    // A game with nothing left to play would never end: the item is then
    // found directly instead of waiting.
    if (!nested->GetNextInstance()) {
        nested->DisconnectTrigger(kNestedEndTrigger, self, kNestedEndMethod);
        return false;
    }
    nested->StartNextInstance();
    return true;
}

std::shared_ptr<CHOGame> CHONestedGameItem::GetNestedGame() const { return m_NestedGame.lock(); }

}  // namespace zk
