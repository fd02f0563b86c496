#include "Tests/Core/GameObjects/HintSystem/HyTestClasses.h"

#include "Include/RTTI/ClassRegistration.h"

namespace hysystem {

ZK_RTTI_IMPLEMENT(CHyPuzzle, zk::CGameObject, 0)
ZK_RTTI_IMPLEMENT(CHyHook, zk::CHintLogicObjectHook, 0)

bool CHyPuzzle::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::FieldTable<CHyPuzzle> fields(type);
    fields.Field("Solvable", &CHyPuzzle::m_Solvable);
    fields.Field("Relevant", &CHyPuzzle::m_Relevant);
    fields.Field("Collectable", &CHyPuzzle::m_Collectable);
    return true;
}

bool CHyHook::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::FieldTable<CHyHook> fields(type);
    fields.Field("Useful", &CHyHook::m_Useful);
    return true;
}

}  // namespace hysystem
