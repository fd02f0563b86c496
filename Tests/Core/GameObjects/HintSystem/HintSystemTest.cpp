// The hint system on its own: one is made on first use and kept until
// replaced; a system without a game's hint logic finds nothing, and the
// seeded search falls back to the plain one; the buttons are held weakly;
// a hint hook's own answers are false until a game's hook overrides them.

#include "Core/Source/GameObjects/HintSystem/HintLogicObjectHook.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace projecttest {
namespace {

// Finds one collect step on the plain search and counts the searches.
class OneStepSearch : public zk::CHintSystem {
public:
    bool SearchHintForFastForward(std::vector<std::shared_ptr<zk::SHintData>>& actions) override {
        ++plainSearches;
        actions.push_back(std::make_shared<zk::SHintData>());
        return true;
    }
    int plainSearches = 0;
};

TEST(HintSystem, OneIsMadeOnFirstUseAndKeptUntilReplaced) {
    zk::CHintSystem::SetInstance(nullptr);
    std::shared_ptr<zk::CHintSystem> made = zk::CHintSystem::GetInstance();
    ASSERT_TRUE(made);
    EXPECT_EQ(zk::CHintSystem::GetInstance(), made);
    auto own = std::make_shared<OneStepSearch>();
    zk::CHintSystem::SetInstance(own);
    EXPECT_EQ(zk::CHintSystem::GetInstance(), own);
    zk::CHintSystem::SetInstance(nullptr);
    std::shared_ptr<zk::CHintSystem> again = zk::CHintSystem::GetInstance();
    EXPECT_TRUE(again);
    EXPECT_NE(again, own);
    zk::CHintSystem::SetInstance(nullptr);
}

TEST(HintSystem, WithoutHintLogicNothingIsFoundAndTheSeededSearchIsThePlainOne) {
    zk::CHintSystem plain;
    std::vector<std::shared_ptr<zk::SHintData>> actions;
    EXPECT_FALSE(plain.SearchHintForFastForward(actions));
    EXPECT_FALSE(plain.SearchHintWithCustomSeed(actions));
    EXPECT_TRUE(actions.empty());

    OneStepSearch own;
    EXPECT_TRUE(own.SearchHintWithCustomSeed(actions));
    EXPECT_EQ(own.plainSearches, 1);
    EXPECT_EQ(actions.size(), 1u);
}

TEST(HintSystem, TheButtonsAreHeldWeakly) {
    zk::CHintSystem hints;
    auto button = std::make_shared<zk::CHintLogicObjectHook>();
    auto second = std::make_shared<zk::CHintLogicObjectHook>();
    hints.SetHintButtons(button, second);
    EXPECT_EQ(hints.GetHintButton(), button);
    EXPECT_EQ(hints.GetSecondButton(), second);
    button.reset();
    EXPECT_FALSE(hints.GetHintButton()) << "a button gone is no button";
    EXPECT_EQ(hints.GetSecondButton(), second);
}

TEST(HintLogicObjectHook, TheBaseHookPerformsNothing) {
    zk::CHintLogicObjectHook hook;
    auto object = std::make_shared<zk::CHintLogicObjectHook>();
    EXPECT_FALSE(hook.ExecuteHint());
    EXPECT_FALSE(hook.ExecuteHintWith(object));
    EXPECT_FALSE(hook.ExecuteHintOn(object));
}

}  // namespace
}  // namespace projecttest
