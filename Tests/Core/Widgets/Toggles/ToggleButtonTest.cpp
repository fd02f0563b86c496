// The toggle button through the real input stack: inside a group a member
// that is in stays in under the mouse and the Press gesture while the
// gamepad's Press puts it out; a free button switches once per press; the
// look follows the state, and in editor mode the "Toggled" field shows.

#include "Core/Source/Widgets/RadioGroup.h"
#include "Core/Source/Widgets/ToggleButton.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Core/Widgets/Toggles/ToggleTestClasses.h"
#include "Tests/Core/Widgets/Toggles/ToggleWorld.h"

#include <gtest/gtest.h>

namespace toggletest {
namespace {

using Names = std::vector<std::string>;

constexpr int32_t kToggleGamepadPress = 3;

// "Group" holds First (in, at 0,0) and Second (out, at 150,0); "Free"
// (out, at 400,0) and "NoDown" (without down texture, at 550,0) belong to
// no group.
void BuildMenu(CHierarchy& hierarchy, const HierarchyObjectPtr& scene) {
    HierarchyObjectPtr group = hierarchy.CreateObject(CRadioGroup::GetStaticTypeInfo(), "Group", scene);
    Place(group, {0, 0});
    EXPECT_TRUE(AddRecordAction(std::dynamic_pointer_cast<CHierarchyObject>(group), "OnSelectionChanged"));
    AddToggle(hierarchy, group, "First", {0, 0}, true);
    AddToggle(hierarchy, group, "Second", {150, 0}, false);
    AddToggle(hierarchy, scene, "Free", {400, 0}, false);
    AddToggle(hierarchy, scene, "NoDown", {550, 0}, false, "");
}

const Names kFirstOut{"First.OnButtonToggled", "First.OnCheckboxToggled(false)", "action OnPressedOut_First"};

class TGToggleButton : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.Load(BuildMenu));
        Journal().clear();
    }
    std::shared_ptr<CToggleButton> Toggle(const std::string& name) { return world.Find<CToggleButton>(name); }
    // Which of the three state images shows: "up", "over", "down" or "" (a
    // count of shown images other than one gives "several").
    static std::string Shown(const CToggleButton& toggle) {
        std::string shown;
        int count = 0;
        const std::pair<const char*, std::shared_ptr<IGfxImage2D>> images[] = {
            {"up", toggle.GetUpImage()}, {"over", toggle.GetOverImage()}, {"down", toggle.GetDownImage()}};
        for (const auto& [name, image] : images)
            if (image && image->IsVisible()) shown = name, ++count;
        return count > 1 ? "several" : shown;
    }

    ToggleWorld world;
};

TEST_F(TGToggleButton, AMemberThatIsInStaysInUnderMouseAndPressButTheGamepadPutsItOut) {
    auto first = Toggle("First");
    world.Click({50, 50});
    world.Tap({50, 50});
    EXPECT_TRUE(first->IsToggled());
    EXPECT_TRUE(Journal().empty()) << "not even a selection change";
    EXPECT_TRUE(first->OnGamepadAction(kToggleGamepadPress));
    EXPECT_FALSE(first->IsToggled());
    EXPECT_EQ(Journal(), kFirstOut);
}

TEST_F(TGToggleButton, PressingAnotherMemberSelectsItOnTheButtonDown) {
    auto second = Toggle("Second");
    world.Press({200, 50});
    EXPECT_TRUE(second->IsToggled()) << "before the release";
    EXPECT_FALSE(Toggle("First")->IsToggled());
    Names expected = kFirstOut;
    for (const char* heard : {"Second.OnButtonToggled", "Second.OnCheckboxToggled(true)", "action OnPressedIn_Second",
                              "action OnSelectionChanged_Group"})
        expected.push_back(heard);
    EXPECT_EQ(Journal(), expected);
    world.Release({200, 50});
    EXPECT_TRUE(second->IsToggled());
    EXPECT_EQ(Journal().size(), expected.size());
    Journal().clear();
    world.Tap({50, 50});
    EXPECT_TRUE(Toggle("First")->IsToggled()) << "a Press gesture selects as well";
    EXPECT_EQ(Journal().back(), "action OnSelectionChanged_Group");
}

TEST_F(TGToggleButton, AFreeButtonSwitchesOncePerClickTapOrGamepadPress) {
    auto free = Toggle("Free");
    struct Step {
        const char* what;
        std::function<void()> act;
        bool in;
    } steps[] = {
        {"left click",
         [&] {
             world.Click({450, 50});
         },
         true},
        {"right click",
         [&] {
             world.Click({450, 50}, 1);
         },
         true},
        {"tap",
         [&] {
             world.Tap({450, 50});
         },
         false},
        {"gamepad press", [&] { free->OnGamepadAction(kToggleGamepadPress); }, true},
        {"gamepad select", [&] { free->OnGamepadAction(1); }, true},
    };
    for (const Step& step : steps) {
        const bool before = free->IsToggled();
        Journal().clear();
        step.act();
        EXPECT_EQ(free->IsToggled(), step.in) << step.what;
        EXPECT_EQ(Journal().size(), before == step.in ? 0u : 3u) << step.what;
    }
}

TEST_F(TGToggleButton, TheLookFollowsToggledPressedAndPointer) {
    auto free = Toggle("Free");
    struct Case {
        bool in, over, pressed;
        const char* shown;
    } cases[] = {
        {false, false, false, "up"}, {false, true, false, "over"}, {false, true, true, "down"},
        {false, false, true, "up"},  {true, false, false, "down"}, {true, true, false, "down"},
        {true, false, true, "down"}, {true, true, true, "down"},
    };
    for (const Case& c : cases) {
        world.MoveTo({-20, -20});
        free->SetToggledSilently(c.in);
        world.MoveTo(c.over ? vec2{450, 50} : vec2{-20, -20});
        SetField(*free, "Pressed", c.pressed ? "1" : "0");
        EXPECT_EQ(free->IsPointerOver(), c.over);
        EXPECT_EQ(Shown(*free), c.shown) << "in " << c.in << " over " << c.over << " pressed " << c.pressed;
    }
    EXPECT_TRUE(Journal().empty()) << "silent changes fire nothing";
}

TEST_F(TGToggleButton, WithoutDownTextureAButtonThatIsInShowsTheFirstExistingImage) {
    auto noDown = Toggle("NoDown");
    ASSERT_FALSE(noDown->GetDownImage());
    EXPECT_TRUE(noDown->ToggleIn());
    EXPECT_EQ(Shown(*noDown), "up");
}

TEST_F(TGToggleButton, SwitchingToTheCurrentStateFiresNothingButTheSilentFormRefreshes) {
    auto first = Toggle("First");
    EXPECT_FALSE(first->ToggleIn());
    first->SetToggled(true);
    EXPECT_FALSE(Toggle("Second")->ToggleOut());
    EXPECT_TRUE(Journal().empty());
    first->GetDownImage()->SetVisible(false);
    first->ToggleInSilently();
    EXPECT_EQ(Shown(*first), "down");
    first->ToggleSilently();
    EXPECT_FALSE(first->IsToggled());
    EXPECT_FALSE(first->IsPressed());
    first->ToggleSilently();
    EXPECT_TRUE(first->IsToggled());
    EXPECT_TRUE(first->IsPressed());
    first->SetToggledSilently(false);
    EXPECT_FALSE(first->IsToggled());
    EXPECT_EQ(Shown(*first), "up");
    EXPECT_TRUE(Journal().empty());
    first->Toggle();
    EXPECT_TRUE(first->IsToggled());
    EXPECT_EQ(Journal().size(), 3u);
}

TEST_F(TGToggleButton, OutsideEditorModeTheFieldAloneDoesNotChangeTheLook) {
    auto free = Toggle("Free");
    SetField(*free, "Toggled", "true");
    EXPECT_TRUE(free->IsToggled());
    EXPECT_FALSE(free->IsPressed());
    EXPECT_EQ(Shown(*free), "up");
    EXPECT_TRUE(Journal().empty());
}

TEST(TGToggleEditor, InEditorModeTheToggledFieldShowsAtOnce) {
    ToggleWorld world;
    ASSERT_TRUE(world.Load(BuildMenu, true));
    auto free = world.Find<CToggleButton>("Free");
    ASSERT_TRUE(free && world.hierarchy->IsEditorMode());
    Journal().clear();
    SetField(*free, "Toggled", "true");
    EXPECT_TRUE(free->IsPressed());
    EXPECT_TRUE(free->IsPointerOver());
    EXPECT_TRUE(free->GetDownImage()->IsVisible());
    SetField(*free, "Toggled", "false");
    EXPECT_FALSE(free->IsPressed());
    EXPECT_FALSE(free->IsPointerOver());
    EXPECT_TRUE(free->GetUpImage()->IsVisible());
    EXPECT_FALSE(free->GetDownImage()->IsVisible());
    EXPECT_TRUE(Journal().empty());
}

}  // namespace
}  // namespace toggletest
