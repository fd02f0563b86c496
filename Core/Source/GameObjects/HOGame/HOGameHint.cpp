// CHOGameHint: the hint of one HO game item.

#include "Core/Source/GameObjects/HOGame/HOGameHint.h"

#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOListItem.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Include/RTTI/ClassRegistration.h"

#include <vector>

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

HierarchyObjectPtr CHOGameHint::GetHookedObject() {
    std::shared_ptr<CHOGameItem> item = GetPickedItem();
    return item ? item->GetObjectSelf() : HierarchyObjectPtr();
}

std::string CHOGameHint::GetHookName() {
    std::shared_ptr<CHOGameItem> item = GetPickedItem();
    return item ? item->GetName() : std::string();
}

std::string CHOGameHint::GetHookPath() {
    std::shared_ptr<CHOGameItem> item = GetPickedItem();
    return item ? item->GetPath() : std::string();
}

bool CHOGameHint::CheckUseHint() {
    CHierarchyObject* projectObject = CHierarchyObject::From(GetProject());
    std::shared_ptr<CProject> project = projectObject ? rtti_pointer_cast<CProject>(projectObject->GetSelf()) : nullptr;
    std::shared_ptr<CHierarchy> own = GetOwnerHierarchy();
    const bool inCurrent = project && own && project->GetCurrentHierarchy() == own;
    std::shared_ptr<CHOGameItem> item = GetPickedItem();
    if (!item || !item->CanBePicked()) return false;
    // In the scene being played the player can find only what the list
    // shows; seen from elsewhere the item still counts as to be found.
    if (inCurrent) return item->GetListItem() != nullptr;
    return true;
}

bool CHOGameHint::ExecuteHint() {
    std::shared_ptr<CHOGameItem> item = GetPickedItem();
    if (!item) return false;
    item->PickAutomatically();
    return true;
}

bool CHOGameHint::ShowUseHint() {
    std::shared_ptr<CHintSystem> system = CHintSystem::GetInstance();
    std::shared_ptr<CHOGameItem> item = GetPickedItem();
    if (!system || !item) return false;
    system->ShowHintEffects({item->GetPositionAbsolute()});
    return true;
}

std::shared_ptr<CHOGame> CHOGameHint::GetHintGame() const {
    std::shared_ptr<CHOGameItem> item = GetPickedItem();
    return item ? item->GetGame() : nullptr;
}

std::shared_ptr<CHOGameItem> CHOGameHint::GetPickedItem() const { return m_PickedItem.lock(); }

}  // namespace zk
