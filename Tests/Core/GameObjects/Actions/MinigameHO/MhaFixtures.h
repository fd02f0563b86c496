#pragma once
// Test classes of the minigame and hidden-object action tests: a holder with
// the event lists the tests fire, and a minigame that counts its starts and
// resets (a game with a reset of its own).

#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Game/ActionWorld.h"

#include <memory>
#include <string>

namespace mhatest {

class CMhaHolder : public zk::CWidget {
    ZK_RTTI_CLASS(CMhaHolder)
public:
    CMhaHolder() noexcept = default;
};

class CMhaCountingGame : public zk::CBaseMinigame {
    ZK_RTTI_CLASS(CMhaCountingGame)
public:
    CMhaCountingGame() noexcept = default;
    void ResetGame() override { ++resets; }

    int starts = 0;
    int resets = 0;

protected:
    void StartGame() override { ++starts; }
};

// Fires the holder's list; whether an action of it answered true.
bool FireOn(const actiontest::ActionWorld& world, const std::string& holder, const std::string& event);

}  // namespace mhatest
