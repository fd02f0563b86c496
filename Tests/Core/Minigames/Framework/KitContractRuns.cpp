// The minigame contract suite on the framework's own minigames: the kit's
// test minigame, and the multi and stage minigames with real test
// minigames as their parts.

#include "Tests/Support/Minigames/KitAdapters.h"

#include <gtest/gtest.h>

namespace mgkit {

INSTANTIATE_TEST_SUITE_P(Framework, KitContract,
                         ::testing::Values(TestMinigameCase(), MultiMinigameCase(), StageMinigameCase()),
                         ContractCaseName);

}  // namespace mgkit
