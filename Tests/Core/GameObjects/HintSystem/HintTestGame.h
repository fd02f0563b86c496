#pragma once
// What the hint system's game worlds share: a map game played through a
// pointer of its own on the low-level input queue, which can be saved and
// played again from its save.

#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Game/MapGame.h"

#include <memory>
#include <string>

namespace hinttestgame {

class HintGame : public projecttest::MapGame {
public:
    explicit HintGame(const Layout& layout);
    // Closes the project, then takes the pointer off the input queue.
    ~HintGame();
    HintGame(const HintGame&) = delete;
    HintGame& operator=(const HintGame&) = delete;

    std::shared_ptr<ZarnelTest::PointerInputSource> source;

protected:
    // The pointer becomes the input queue's low-level source.
    void UsePointer(std::shared_ptr<ZarnelTest::PointerInputSource> pointer);
    // The game saved, the project opened again (ReopenProject) and the node
    // entered.
    ::testing::AssertionResult RestartFromSave(const std::string& node, double step = 0.05);
};

}  // namespace hinttestgame
