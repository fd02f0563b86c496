#include "Core/Source/GameObjects/GameObject.h"

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/GameObjects/CurrentItemSlot.h"
#include "Core/Source/GameObjects/InventoryItemUse.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/HierarchyAndObjects/InstanceRegistry.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CGameObject, CLogicObject, 0)

bool CGameObject::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CGameObject;
    FieldTable<C> fields(type);
    fields.Bit("No glimmering", &C::m_BoolFields, kNoGlimmeringBit, 0);
    // Run-time state, like the first-enter bit.
    fields.Bit("Has Been Used", &C::m_BoolFields, kHasBeenUsedBit, 0).Flags(kFieldFlag1);

    DeclareFunction(type, "Activate", &C::Activate, kFunctionTextCallable);
    DeclareFunction(type, "Deactivate", &C::Deactivate, kFunctionTextCallable);
    DeclareFunction(type, "FadeOut", &C::FadeOutOverFadeTime, kFunctionTextCallable);
    DeclareFunction(type, "FadeIn", &C::FadeInOverFadeTime, kFunctionTextCallable);
    DeclareFunction(type, "IsActive", &C::IsActive, 0);
    DeclareFunction(type, "GetGlimmeringEnabled", &C::IsGlimmeringEnabled, 0);
    DeclareFunction(type, "SetGlimmeringEnabled", &C::SetGlimmeringEnabled, 0);
    DeclareFunction(type, "SetActive", &C::SetActive, 0);

    DeclareTrigger<void (*)()>(type, "OnActivated");
    DeclareTrigger<void (*)()>(type, "OnDeactivated");
    return true;
}

const std::string& CGameObject::EmptyText() {
    static const std::string empty;
    return empty;
}

bool CGameObject::IsActive() { return IsVisible() && IsInputEnabled() && IsEnabled(); }

void CGameObject::Activate() {
    SetNoInput(false);
    FireTrigger("OnActivated");
}

void CGameObject::Deactivate() {
    SetNoInput(true);
    FireTrigger("OnDeactivated");
}

void CGameObject::SetActive(bool active) {
    if (active)
        Activate();
    else
        Deactivate();
}

bool CGameObject::CanGlimmer() { return IsActive() && IsGlimmeringEnabled(); }

bool CGameObject::HasBeenUsed() { return (m_BoolFields & kHasBeenUsedBit) != 0; }

void CGameObject::MarkAsUsed() { m_BoolFields |= kHasBeenUsedBit; }

void CGameObject::SetGlimmeringEnabled(bool enabled) {
    if (enabled)
        m_BoolFields &= ~kNoGlimmeringBit;
    else
        m_BoolFields |= kNoGlimmeringBit;
}

void CGameObject::FadeInOverFadeTime() { FadeIn(m_FadeTime); }

void CGameObject::FadeOutOverFadeTime() { FadeOut(m_FadeTime); }

void CGameObject::RefreshHintState() { OnContentChanged(); }

const std::string& CGameObject::GetHintText() { return EmptyText(); }

const std::string& CGameObject::GetSwitcherHintText() { return EmptyText(); }

const std::string& CGameObject::GetPickUpHintText() { return EmptyText(); }

void CGameObject::StopHintEffects() {
    std::shared_ptr<CProject> project = HierarchyObjectAs<CProject>(GetProject());
    if (!project) return;
    CProjectParticipants::ForEach([&](CProjectParticipant& participant) { participant.StopHintEffects(*project); });
}

void CGameObject::TryUseItem(const std::shared_ptr<CWidget>& item) {
    if (item) UseItem(item);
}

bool CGameObject::Interact(const std::shared_ptr<CWidget>& item) {
    if (!item) {
        // The widget's click answers nothing: the click was given.
        MouseClick(0, vec2{0.0f, 0.0f});
        return true;
    }
    std::shared_ptr<CInstanceRegistry> registry = GetProjectRegistryOf(GetHierarchyRaw());
    std::shared_ptr<IInventoryItemUse> inventory = registry ? registry->Find<IInventoryItemUse>() : nullptr;
    return inventory && inventory->UseItemOnTarget(item, rtti_pointer_cast<CGameObject>(GetSelf()));
}

bool CGameObject::UseItem(const std::shared_ptr<CWidget>& item) {
    if (!item) return false;
    // The actions may destroy the object; it lives until the use ends.
    const std::shared_ptr<CRttiClass> keepAlive = GetSelf();
    // A simulated use (the hint's question) changes nothing on screen.
    if (!CActionLogic::IsFakeFireMode()) CComment::HideAll();
    std::shared_ptr<CInstanceRegistry> registry = GetProjectRegistryOf(GetHierarchyRaw());
    std::shared_ptr<ICurrentItemSlot> slot = registry ? registry->Find<ICurrentItemSlot>() : nullptr;
    if (slot) slot->BeginItemUse(item);
    const bool fired = FireActions("OnUseItem");
    if (slot) slot->EndItemUse(item);
    return fired;
}

bool CGameObject::GetActionsForEvent(const std::string& event, std::vector<std::shared_ptr<CActionLogic>>& out) {
    out.clear();
    ClassTypeInfoPtr type = GetClassTypeInfo();
    std::shared_ptr<CClassField> field = type ? type->FindPrefixedField(event, "Events") : nullptr;
    if (!field) return false;
    std::shared_ptr<IHierarchyObjectCollection> objects = CollectFieldObjects(GetObjectSelf(), field);
    for (int i = 0; i < objects->GetCount(); ++i)
        if (std::shared_ptr<CActionLogic> action = HierarchyObjectAs<CActionLogic>(objects->GetObject(i)))
            out.push_back(action);
    return true;
}

}  // namespace zk
