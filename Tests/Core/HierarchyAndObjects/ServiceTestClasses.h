#pragma once
// Scene classes of the hierarchy-service tests. Each writes what happens to
// it into one shared journal, so a test can check the order of calls across
// objects.

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Core/HierarchyBuilding.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace servicetest {

using namespace zk;

std::vector<std::string>& Journal();

// A plain scene object: busy for a set time until fast-forwarded, with
// optionally delayed resources and key handling.
class CServiceLamp : public CHierarchyObject {
    ZK_RTTI_CLASS(CServiceLamp)

public:
    bool IsBusy(float& remainingTime) override;
    void FastForward() override;
    void Update(float timeStep) override;
    void EnterLocation() override { Journal().push_back("enter " + GetName()); }
    void LeaveLocation() override { Journal().push_back("leave " + GetName()); }
    void LoadResources() override { Journal().push_back("load " + GetName()); }
    void OnLoadResources() override { Journal().push_back("onload " + GetName()); }
    void UnloadResources() override { Journal().push_back("unload " + GetName()); }
    bool IsResourceDelayed() const override { return delayed; }
    bool KeyboardKeyDown(int32_t key) override;

    float busyFor = -1.0f;     // below 0: not busy
    bool busyForever = false;  // stays busy whatever FastForward does
    int fastForwards = 0;
    bool delayed = false;
    int32_t handledKey = -1;  // the key it answers true for
    std::function<void()> onFastForward;
    bool journalUpdates = false;
};

// A widget whose shape is its 2D bounds.
class CServiceButton : public CWidget {
    ZK_RTTI_CLASS(CServiceButton)

public:
    bool KeyboardChar(const SKeyboardChar& character) override;
    uint32_t handledChar = 0;
};

// A dialog that journals its hooks and events.
class CServiceDialog : public CDialog {
    ZK_RTTI_CLASS(CServiceDialog)

public:
    void OnAccept() override { Journal().push_back("accept " + GetName()); }
    void OnCancel() override { Journal().push_back("cancel " + GetName()); }
    void LeaveLocation() override { Journal().push_back("leave " + GetName()); }
};

using ZarnelTest::MakeHierarchy;

template <class T>
std::shared_ptr<T> As(const HierarchyObjectPtr& object) {
    return rtti_pointer_cast<T>(std::static_pointer_cast<CRttiClass>(object));
}

template <class T>
std::shared_ptr<T> Make(const std::shared_ptr<CHierarchy>& hierarchy, const std::string& name,
                        const HierarchyObjectPtr& parent) {
    return As<T>(hierarchy->CreateObject(T::GetStaticTypeInfo(), name, parent));
}

// A widget of the given rectangle (corner at x, y) under the parent.
std::shared_ptr<CServiceButton> MakeButton(const std::shared_ptr<CHierarchy>& hierarchy, const std::string& name,
                                           const HierarchyObjectPtr& parent, float x, float y, float width,
                                           float height);

}  // namespace servicetest
