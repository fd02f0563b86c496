#pragma once
// Fixture classes of the object-state action tests: objects that declare the
// reflected methods the actions call by name and record each call with the
// name of the calling object, and objects that count what is asked of them.

#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Widgets/Widget.h"

#include <string>
#include <vector>

namespace zk {
struct SEventCallInfo;
}

namespace objectstatetest {

// A plain widget (no logic object) with the events "OnTest", "OnOther" and
// "OnUse", under which the tests hang the actions they fire.
class COsaFixtureHolder : public zk::CWidget {
    ZK_RTTI_CLASS(COsaFixtureHolder)
public:
    COsaFixtureHolder() noexcept = default;
};

// A widget with reflected "Activate", "Deactivate" and "Solve" taking no
// declared argument.
class COsaFixtureTarget : public zk::CWidget {
    ZK_RTTI_CLASS(COsaFixtureTarget)
public:
    COsaFixtureTarget() noexcept = default;
    void Activate(const zk::SEventCallInfo& info);
    void Deactivate(const zk::SEventCallInfo& info);
    void Solve(const zk::SEventCallInfo& info);

    // "<method> from <sender name>", in call order.
    std::vector<std::string> calls;
};

// A widget whose reflected "Activate", "Deactivate" and "Solve" each take an
// argument: the actions must not call them.
class COsaFixtureArgumentTarget : public zk::CWidget {
    ZK_RTTI_CLASS(COsaFixtureArgumentTarget)
public:
    COsaFixtureArgumentTarget() noexcept = default;
    void Activate(int value) { calls.push_back("Activate " + std::to_string(value)); }
    void Deactivate(int value) { calls.push_back("Deactivate " + std::to_string(value)); }
    void Solve(int value) { calls.push_back("Solve " + std::to_string(value)); }

    std::vector<std::string> calls;
};

// A game object that also registers its own "Activate" and "Deactivate":
// the actions must take the game object's operations, not these.
class COsaFixtureGameTarget : public zk::CGameObject {
    ZK_RTTI_CLASS(COsaFixtureGameTarget)
public:
    COsaFixtureGameTarget() noexcept = default;
    void ReflectedActivate(const zk::SEventCallInfo&) { calls.push_back("reflected Activate"); }
    void ReflectedDeactivate(const zk::SEventCallInfo&) { calls.push_back("reflected Deactivate"); }

    std::vector<std::string> calls;
};

// A hierarchy switcher that counts the calls of its save-time mark.
class COsaFixtureSwitcher : public zk::CHierarchySwitcher {
    ZK_RTTI_CLASS(COsaFixtureSwitcher)
public:
    COsaFixtureSwitcher() noexcept = default;
    bool SetSwitchOnSaveFlag() override {
        ++markCalls;
        return CHierarchySwitcher::SetSwitchOnSaveFlag();
    }

    int markCalls = 0;
};

// A widget that counts the moves in its parent's child order asked of it:
// those made and those its parent refused at the edge of the list.
class COsaFixtureMover : public zk::CWidget {
    ZK_RTTI_CLASS(COsaFixtureMover)
public:
    COsaFixtureMover() noexcept = default;
    bool MoveUp() override { return Count(CWidget::MoveUp()); }
    bool MoveDown() override { return Count(CWidget::MoveDown()); }

    int made = 0;
    int refused = 0;

private:
    bool Count(bool moved) {
        ++(moved ? made : refused);
        return moved;
    }
};

}  // namespace objectstatetest
