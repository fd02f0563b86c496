#pragma once
// Classes: CScenarioTarget2D, CScenarioWitness
// The objects the scenario tests animate and listen with: a 2D object that
// also has a vec3 and an int property, and a witness whose reflected
// functions, connected to a scenario's triggers, log what they heard, so
// that the triggers and the actions the scenario fires land in one log in
// the order they happen.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"

#include <cstdint>
#include <string>

namespace scenariotest {

using namespace zk;

class CScenarioTarget2D : public CHierarchyObject2D {
    ZK_RTTI_CLASS(CScenarioTarget2D)

public:
    CScenarioTarget2D() noexcept = default;

    vec3 m_Depth;         // "Depth"
    int32_t m_Steps = 0;  // "Steps"
};

class CScenarioWitness : public CHierarchyObject {
    ZK_RTTI_CLASS(CScenarioWitness)

public:
    CScenarioWitness() noexcept = default;

    // Log "trigger OnEnd" and "trigger OnLoop".
    void HeardEnd();
    void HeardLoop();
};

}  // namespace scenariotest
