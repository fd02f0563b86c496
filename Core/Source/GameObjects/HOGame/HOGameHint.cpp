// CHOGameHint: the hint of one HO game item.

#include "Core/Source/GameObjects/HOGame/HOGameHint.h"

#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHOGameHint, CHintLogicObjectHook, 0)

bool CHOGameHint::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHOGameHint;
    FieldTable<C> fields(type);
    fields.Field("Picked Item", &C::m_PickedItem, kFieldFlag1);
    return true;
}

CHOGameHint::CHOGameHint() noexcept = default;
CHOGameHint::~CHOGameHint() = default;

HierarchyObjectPtr CHOGameHint::GetHookedObject() { return nullptr; }
std::string CHOGameHint::GetHookName() { return std::string(); }
std::string CHOGameHint::GetHookPath() { return std::string(); }
bool CHOGameHint::CheckUseHint() { return false; }
bool CHOGameHint::ExecuteHint() { return false; }
bool CHOGameHint::ShowUseHint() { return false; }
std::shared_ptr<CHOGame> CHOGameHint::GetHintGame() const { return nullptr; }
std::shared_ptr<CHOGameItem> CHOGameHint::GetPickedItem() const { return m_PickedItem.lock(); }

}  // namespace zk
