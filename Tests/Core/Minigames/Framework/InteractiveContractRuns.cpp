// The interactive-object contract suite on the kit's test interactive
// object, with its torch carried on the cursor and following the pointer.

#include "Tests/Support/Minigames/KitInteractiveAdapters.h"

#include <gtest/gtest.h>

namespace mgkit {

INSTANTIATE_TEST_SUITE_P(Framework, KitInteractiveContract,
                         ::testing::Values(TestInteractiveCase(), TestInteractiveFollowCase()), InteractiveCaseName);

}  // namespace mgkit
