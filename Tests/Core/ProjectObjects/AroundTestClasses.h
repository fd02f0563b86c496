#pragma once
// A reflected object for the tests of the settings objects and nodes around
// the game: it counts the calls of its reflected "Count" (which triggers are
// connected to) and of "SwitchToTarget" (as a switcher answers it).

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

namespace projecttest {

class CCallCounter : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CCallCounter)
public:
    CCallCounter() = default;
    void Count() { ++counted; }
    void SwitchToTarget() { ++switched; }
    int counted = 0;
    int switched = 0;
};

}  // namespace projecttest
