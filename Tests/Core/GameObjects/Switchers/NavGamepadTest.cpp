// The gamepad actions the switcher kinds offer in a played project: the
// back action for back switchers and back cursors, the close-up action for
// the hidden-object and minigame switchers, the plain switch otherwise; none
// while inactive or with unmet conditions; an offered action switches.

#include "Tests/Core/GameObjects/Switchers/NavWorld.h"

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/RTTI/Property.h"

#include <gtest/gtest.h>

#include <vector>

namespace navtest {
namespace {

using zk::CHierarchySwitcher;

std::vector<int32_t> Offered(CHierarchySwitcher& switcher) {
    std::vector<int32_t> actions;
    switcher.GetSupportedGamepadActions(actions);
    return actions;
}

TEST(NavGamepad, EachKindOffersItsSwitchAction) {
    NavGame game;
    ASSERT_TRUE(game.Enter("Level1"));
    const std::pair<const char*, std::vector<int32_t>> rows[] = {
        {"ToHo", {CHierarchySwitcher::kGamepadSwitchCloseUp}},
        {"ToPuzzle", {CHierarchySwitcher::kGamepadSwitchCloseUp}},
        {"ToLevel2", {CHierarchySwitcher::kGamepadSwitch}},
        {"ToExtras", {CHierarchySwitcher::kGamepadSwitch}},
        {"LoneBack", {CHierarchySwitcher::kGamepadSwitchBack}},
        // Its condition never holds.
        {"Blocked", {}},
    };
    for (const auto& [name, actions] : rows) {
        auto switcher = game.Switcher(name);
        ASSERT_TRUE(switcher) << name;
        EXPECT_EQ(Offered(*switcher), actions) << name;
    }
    auto location = game.Switcher("ToLevel2");
    location->FindProperty("Cursor", "")->SetString("Nav Back");
    EXPECT_EQ(Offered(*location), (std::vector<int32_t>{CHierarchySwitcher::kGamepadSwitchBack}))
        << "a location switcher with the back cursor";
    // Without a game to play the HO switcher is inactive.
    auto scene = projecttest::FindAs<zk::CHOInstance>(game.MapOf("HoRoom"), "HoScene");
    ASSERT_TRUE(scene);
    scene->FindProperty("LaunchOnEnter", "Launch on enter location")->SetBool(false);
    EXPECT_TRUE(Offered(*game.Switcher("ToHo")).empty());

    auto puzzle = game.Switcher("ToPuzzle");
    EXPECT_TRUE(puzzle->OnGamepadAction(CHierarchySwitcher::kGamepadSwitchCloseUp));
    game.Frames(1);
    EXPECT_EQ(game.CurrentNodeName(), "Puzzle");
}

}  // namespace
}  // namespace navtest
