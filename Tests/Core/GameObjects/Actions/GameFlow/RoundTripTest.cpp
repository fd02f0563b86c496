// Every class of the wing and the dialogs it opens through the registry: made
// by name, written and read back (text and binary), equal to what the
// constructor leaves.

#include "Tests/Support/Game/ActionWorld.h"

#include <gtest/gtest.h>

namespace gfatest {
namespace {

TEST(GameFlowRoundTrip, EveryClassComesBackAsTheConstructorLeftIt) {
    for (const char* name :
         {"CFastForwardAction", "CSetDifficultyAction", "CSetDifficultyLevelAction", "CPushGameProgressAction",
          "CUnlockGameContentAction", "CPlayGameAction", "CPlayGameContentAction", "CCheckExtrasUnlockedAction",
          "CCheckBonusChapterUnlockedAction", "COpenURLAction", "CPlayGameContentDialog", "CPlayGameDifficultyDialog",
          "CExtrasUnlockedDialog", "CBonusChapterUnlockedDialog"}) {
        SCOPED_TRACE(name);
        actiontest::ExpectClassRoundTrip(name);
    }
}

}  // namespace
}  // namespace gfatest
