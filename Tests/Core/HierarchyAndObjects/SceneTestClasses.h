#pragma once
// Scene classes of the hierarchy tests. Each one writes what happens to it
// into one shared journal, so a test can check the order of hooks, updates,
// events and actions across objects.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/VisibleObject.h"
#include "Tests/Support/Core/HierarchyBuilding.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace scenetest {

using namespace zk;

std::vector<std::string>& Journal();

// A plain scene object whose update can run a step of the test (add,
// remove or destroy objects while its parent walks the child list). It
// declares the events "OnClick" and "OnUse" and the condition list "Hide
// Conditions".
class CTestLamp : public CHierarchyObject {
    ZK_RTTI_CLASS(CTestLamp)

public:
    void Update(float timeStep) override;
    void OnCreate(bool loading) override;
    void OnParentMoved(const HierarchyObjectPtr& moved, int32_t depth) override;
    void EnterLocation() override { Journal().push_back("enter " + GetName()); }
    void LeaveLocation() override { Journal().push_back("leave " + GetName()); }

    bool IsBusy(float& remainingTime) override {
        if (busyFor < 0.0f) return false;
        remainingTime = busyFor;
        return true;
    }

    std::function<void()> onUpdate;
    float busyFor = -1.0f;  // below 0: not busy
    bool createdWhileLoading = false;
    bool journalUpdates = true;
};

// A visible object that journals its visibility hook.
class CTestShade : public CVisibleObject {
    ZK_RTTI_CLASS(CTestShade)

public:
    void OnVisibilityChange() override { Journal().push_back("hook " + GetName()); }
};

// Hears a trigger: journals its own name.
class CTestListener : public CHierarchyObject {
    ZK_RTTI_CLASS(CTestListener)

public:
    void Hear() { Journal().push_back("heard " + GetName()); }
};

// An action that journals its name with the current event, answers as set,
// and may fire an event of another object while it runs.
class CTestAction : public CActionLogic {
    ZK_RTTI_CLASS(CTestAction)

public:
    bool result = true;
    std::function<void()> whileFiring;

protected:
    bool DoFireAction() override;
};

// A condition that answers as set and journals each evaluation.
class CTestCondition : public CCondition {
    ZK_RTTI_CLASS(CTestCondition)

public:
    bool answer = true;

protected:
    bool CheckCondition() override {
        Journal().push_back("check " + GetName());
        return answer;
    }
};

// Creates a hierarchy through the engine root (the way the engine does).
using ZarnelTest::MakeHierarchy;

template <class T>
std::shared_ptr<T> As(const HierarchyObjectPtr& object) {
    return rtti_pointer_cast<T>(std::static_pointer_cast<CRttiClass>(object));
}

}  // namespace scenetest
