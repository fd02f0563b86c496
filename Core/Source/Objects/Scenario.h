#pragma once
// Classes: CScenario, CScenarioEx
// CScenario: a timeline whose tracks animate properties of scene objects.
// CScenarioEx keeps its keys as objects of their own, where the plain
// scenario folds them into its tracks' data.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

namespace zk {

class CScenario : public CHierarchyObject {
    ZK_RTTI_CLASS(CScenario)

public:
    CScenario() = default;
    // Whether it is playing now; kinds that play override it.
    virtual bool IsPlaying() const { return false; }
};

class CScenarioEx : public CScenario {
    ZK_RTTI_CLASS(CScenarioEx)

public:
    CScenarioEx() = default;
};

}  // namespace zk
