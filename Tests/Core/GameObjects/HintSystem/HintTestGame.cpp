// The hint system's game worlds' shared game: its pointer and its restart
// from a save.

#include "Tests/Core/GameObjects/HintSystem/HintTestGame.h"

#include "Core/Source/Input/NewInput.h"
#include "Core/Source/ProjectObjects/Project.h"

#include <gtest/gtest.h>

#include <utility>

namespace hinttestgame {

HintGame::HintGame(const Layout& layout) : MapGame(layout) {}

HintGame::~HintGame() {
    Close();
    if (world.input) world.input->SetLowLevelInputSource(nullptr);
}

void HintGame::UsePointer(std::shared_ptr<ZarnelTest::PointerInputSource> pointer) {
    source = std::move(pointer);
    if (world.input) world.input->SetLowLevelInputSource(source);
}

::testing::AssertionResult HintGame::RestartFromSave(const std::string& node, double step) {
    if (!project || !project->SaveCurrentGame(false)) return ::testing::AssertionFailure() << "not saved";
    if (!ReopenProject(step)) return ::testing::AssertionFailure() << "no project";
    return Enter(node);
}

}  // namespace hinttestgame
