#pragma once
// CXliveIsGuestUserCondition: whether the signed-in player is a guest.
// Without a platform user service no player is one: never fulfilled.
//
// Classes: CXliveIsGuestUserCondition

#include "Core/Source/GameObjects/Conditions/Condition.h"

namespace zk {

class CXliveIsGuestUserCondition : public CCondition {
    ZK_RTTI_CLASS(CXliveIsGuestUserCondition)

public:
    CXliveIsGuestUserCondition() = default;

    bool CheckCondition() override { return false; }
};

}  // namespace zk
