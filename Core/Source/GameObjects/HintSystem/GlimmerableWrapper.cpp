// CGlimmerableWrapperImpl for the three families glimmering knows: each
// question locks the weak pointer and forwards to the object's own query.

#include "Core/Source/GameObjects/HintSystem/GlimmerableWrapper.h"

#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/HintSystem/HintLogicObjectHook.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/Widgets/Widget.h"

namespace zk {

namespace {

// The three questions in each family's own words.
bool AskCanGlimmer(CGameObject& object) { return object.CanGlimmer(); }
bool AskCanGlimmer(CItemV2Owner& object) { return object.CanGlimmer(); }
bool AskCanGlimmer(CHintLogicObjectHook& object) { return object.CanGlimmer(); }

bool AskIsInOpenedZoom(CGameObject& object) { return object.IsUsable(); }
bool AskIsInOpenedZoom(CItemV2Owner& object) { return object.IsInOpenZoom(); }
bool AskIsInOpenedZoom(CHintLogicObjectHook& object) { return object.IsInOpenedZoom(); }

bool AskHasBeenUsed(CGameObject& object) { return object.HasBeenUsed(); }
bool AskHasBeenUsed(CItemV2Owner& object) { return object.IsUsed(); }
bool AskHasBeenUsed(CHintLogicObjectHook& object) { return object.HasBeenUsed(); }

}  // namespace

template <class T>
std::shared_ptr<CWidget> CGlimmerableWrapperImpl<T>::GetWidget() {
    std::shared_ptr<T> object = m_Object.lock();
    return object ? rtti_pointer_cast<CWidget>(object->GetSelf()) : nullptr;
}

template <class T>
bool CGlimmerableWrapperImpl<T>::CanGlimmer() {
    std::shared_ptr<T> object = m_Object.lock();
    return object && AskCanGlimmer(*object);
}

template <class T>
bool CGlimmerableWrapperImpl<T>::IsInOpenedZoom() {
    std::shared_ptr<T> object = m_Object.lock();
    return object && AskIsInOpenedZoom(*object);
}

template <class T>
bool CGlimmerableWrapperImpl<T>::HasBeenUsed() {
    std::shared_ptr<T> object = m_Object.lock();
    return object && AskHasBeenUsed(*object);
}

template <class T>
std::shared_ptr<CHierarchyObject> CGlimmerableWrapperImpl<T>::GetObject() {
    return m_Object.lock();
}

template <class T>
bool CGlimmerableWrapperImpl<T>::IsKindOf(const CTypeInfo* type) {
    std::shared_ptr<T> object = m_Object.lock();
    return object && type && object->IsKindOf(type);
}

template class CGlimmerableWrapperImpl<CGameObject>;
template class CGlimmerableWrapperImpl<CItemV2Owner>;
template class CGlimmerableWrapperImpl<CHintLogicObjectHook>;

std::shared_ptr<CGlimmerableWrapper> MakeGlimmerableWrapper(const std::shared_ptr<CHierarchyObject>& object) {
    if (!object) return nullptr;
    if (std::shared_ptr<CGameObject> gameObject = rtti_pointer_cast<CGameObject>(object->GetSelf()))
        return std::make_shared<CGlimmerableWrapperImpl<CGameObject>>(gameObject);
    if (std::shared_ptr<CItemV2Owner> owner = rtti_pointer_cast<CItemV2Owner>(object->GetSelf()))
        return std::make_shared<CGlimmerableWrapperImpl<CItemV2Owner>>(owner);
    if (std::shared_ptr<CHintLogicObjectHook> hook = rtti_pointer_cast<CHintLogicObjectHook>(object->GetSelf()))
        return std::make_shared<CGlimmerableWrapperImpl<CHintLogicObjectHook>>(hook);
    return nullptr;
}

}  // namespace zk
