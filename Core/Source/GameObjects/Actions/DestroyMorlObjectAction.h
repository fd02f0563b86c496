#pragma once
// CDestroyMorlObjectAction: declares its "Target" for the data that names
// it, but firing it does nothing and fails, so "OnFired" never follows.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CDestroyMorlObjectAction : public CActionLogic {
    ZK_RTTI_CLASS(CDestroyMorlObjectAction)

public:
    CDestroyMorlObjectAction() = default;

    reference_ptr<CHierarchyObject> m_Target;  // "Target"
};

}  // namespace zk
