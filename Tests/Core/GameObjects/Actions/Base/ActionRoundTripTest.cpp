// The action and condition classes through the registry, the engine's writer
// and its loader.

#include "Tests/Support/Game/ActionWorld.h"

#include <gtest/gtest.h>

namespace abtest {
namespace {

TEST(ActionRoundTrip, TheBaseClassesComeBackAsTheConstructorLeavesThem) {
    for (const char* name :
         {"CActionLogic", "CCondition", "CGroupCondition", "CCustomCondition", "CCheckCustomCondition"})
        actiontest::ExpectClassRoundTrip(name);
}

}  // namespace
}  // namespace abtest
