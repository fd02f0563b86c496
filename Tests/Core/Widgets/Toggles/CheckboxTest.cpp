// The check box through the real input stack: inside a group checking one
// box unchecks the other first and a checked box stays checked; a right
// click fires the widget's events without toggling; a touch toggles through
// the Press gesture; the six layers follow enabled, checked, hover and
// press; the gamepad selects and checks.

#include "Core/Source/Audio/Project_MechanicsSounds.h"
#include "Core/Source/Widgets/Checkbox.h"
#include "Core/Source/Widgets/RadioGroup.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Core/Widgets/Toggles/ToggleTestClasses.h"
#include "Tests/Core/Widgets/Toggles/ToggleWorld.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

namespace toggletest {
namespace {

using Names = std::vector<std::string>;

const std::pair<const char*, const char*> kLayers[] = {
    {"Bkg Disabled Texture", "bkg_off.png"},        {"Bkg Enabled Texture", "bkg_on.png"},
    {"Over Or Press Texture", "over_or_press.png"}, {"Over And Press Texture", "over_and_press.png"},
    {"Mark Disabled Texture", "mark_off.png"},      {"Mark Enabled Texture", "mark_on.png"}};

std::shared_ptr<CCheckbox> AddBox(CHierarchy& hierarchy, const HierarchyObjectPtr& parent, const std::string& name,
                                  const vec2& at, bool checked) {
    auto box =
        std::dynamic_pointer_cast<CCheckbox>(hierarchy.CreateObject(CCheckbox::GetStaticTypeInfo(), name, parent));
    if (!box) return nullptr;
    Place(box, at);
    for (const auto& [field, texture] : kLayers) SetField(*box, field, texture);
    if (checked) SetField(*box, "Checked", "true");
    for (const char* trigger : {"OnCheck", "OnUncheck", "OnCheckboxToggled"}) EXPECT_TRUE(ListenTo(box, trigger));
    for (const char* event : {"OnCheck", "OnUncheck", "OnMouseEnter", "OnMouseLeave"})
        EXPECT_TRUE(AddRecordAction(box, event));
    return box;
}

// "Group" holds A (checked, at 0,0) and B (at 150,0); "Free" (at 400,0)
// belongs to no group.
void BuildBoxes(CHierarchy& hierarchy, const HierarchyObjectPtr& scene) {
    HierarchyObjectPtr group = hierarchy.CreateObject(CRadioGroup::GetStaticTypeInfo(), "Group", scene);
    Place(group, {0, 0});
    AddBox(hierarchy, group, "A", {0, 0}, true);
    AddBox(hierarchy, group, "B", {150, 0}, false);
    AddBox(hierarchy, scene, "Free", {400, 0}, false);
}

class TGCheckbox : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.Load(BuildBoxes));
        Journal().clear();
    }
    std::shared_ptr<CCheckbox> Box(const std::string& name) { return world.Find<CCheckbox>(name); }

    ToggleWorld world;
};

TEST_F(TGCheckbox, LoadingKeepsCheckedBoxesOfAGroupAsSaved) {
    auto group = world.Find<CRadioGroup>("Group");
    ASSERT_TRUE(group);
    ASSERT_EQ(group->GetCheckboxes().size(), 2u);
    EXPECT_EQ(group->GetCheckboxes()[0].lock(), Box("A"));
    EXPECT_EQ(Box("B")->GetRadioGroup(), group);
    EXPECT_FALSE(Box("Free")->GetRadioGroup());
    EXPECT_TRUE(Box("A")->IsChecked());
}

TEST_F(TGCheckbox, InAGroupTheCheckedBoxStaysAndAnotherUnchecksItFirst) {
    world.Click({50, 50});
    EXPECT_TRUE(Box("A")->IsChecked());
    EXPECT_EQ(Journal(), (Names{"action OnMouseEnter_A"})) << "clicking the checked box does nothing";
    Journal().clear();
    world.Click({200, 50});
    EXPECT_FALSE(Box("A")->IsChecked());
    EXPECT_TRUE(Box("B")->IsChecked());
    EXPECT_EQ(Journal(),
              (Names{"action OnMouseLeave_A", "action OnMouseEnter_B", "action OnUncheck_A", "A.OnUncheck",
                     "A.OnCheckboxToggled(false)", "action OnCheck_B", "B.OnCheck", "B.OnCheckboxToggled(true)"}));
}

TEST_F(TGCheckbox, ARightClickFiresTheWidgetsEventsWithoutToggling) {
    auto free = Box("Free");
    for (const char* trigger : {"OnMouseRightClick", "OnMouseClick", "OnMouseLeftClick"})
        ASSERT_TRUE(ListenTo(free, trigger));
    world.MoveTo({450, 50});
    Journal().clear();
    world.Click({450, 50}, 1);
    EXPECT_FALSE(free->IsChecked());
    EXPECT_EQ(Journal(), (Names{"Free.OnMouseClick", "Free.OnMouseRightClick"}));
    Journal().clear();
    world.Click({450, 50});
    EXPECT_TRUE(free->IsChecked());
    EXPECT_EQ(Journal(), (Names{"Free.OnMouseClick", "Free.OnMouseLeftClick", "action OnCheck_Free", "Free.OnCheck",
                                "Free.OnCheckboxToggled(true)"}));
    Journal().clear();
    world.Click({450, 50});
    EXPECT_FALSE(free->IsChecked()) << "outside a group the player unchecks";
}

TEST_F(TGCheckbox, ATouchTogglesOnceThroughThePressGesture) {
    auto free = Box("Free");
    std::set<int> kinds;
    free->GetExpectedGestures(kinds);
    EXPECT_EQ(kinds, (std::set<int>{8}));
    world.Tap({450, 50});
    EXPECT_TRUE(free->IsChecked());
    EXPECT_FALSE(free->IsHeld());
    world.Tap({450, 50});
    EXPECT_FALSE(free->IsChecked());
}

TEST_F(TGCheckbox, TheLayersFollowEnabledCheckedHoverAndPress) {
    auto free = Box("Free");
    // Shown layers in the order background disabled, background enabled,
    // over-or-press, over-and-press, mark disabled, mark enabled.
    struct Case {
        bool enabled, checked, over, held;
        const char* shown;
    } cases[] = {
        {true, false, false, false, "010000"},  {true, true, false, false, "010001"},
        {true, false, true, false, "011000"},   {true, true, true, false, "011101"},
        {true, false, false, true, "011000"},   {true, true, false, true, "011001"},
        {false, false, false, false, "100000"}, {false, true, false, false, "100010"},
    };
    for (const Case& c : cases) {
        free->SetEnabled(true);
        world.MoveTo({-20, -20});
        free->SetChecked(c.checked);
        if (c.over) world.MoveTo({450, 50});
        if (c.held) free->MouseButtonDown(1);
        free->SetEnabled(c.enabled);
        const std::shared_ptr<IGfxImage2D> images[] = {free->GetBkgDisabledImage(),  free->GetBkgEnabledImage(),
                                                       free->GetOverOrPressImage(),  free->GetOverAndPressImage(),
                                                       free->GetMarkDisabledImage(), free->GetMarkEnabledImage()};
        std::string shown;
        for (const auto& image : images) shown += image && image->IsVisible() ? '1' : '0';
        EXPECT_EQ(shown, c.shown) << "enabled " << c.enabled << " checked " << c.checked << " over " << c.over
                                  << " held " << c.held;
        if (c.held) free->MouseButtonUp(1);
    }
    EXPECT_TRUE(Journal().size() > 0);
    for (const std::string& heard : Journal()) EXPECT_EQ(heard.find("Check"), std::string::npos) << heard;
}

TEST_F(TGCheckbox, BecomingDisabledOrHiddenDropsHoverAndPress) {
    auto free = Box("Free");
    for (bool hide : {false, true}) {
        world.MoveTo({450, 50});
        free->MouseButtonDown(1);
        ASSERT_TRUE(free->IsPointerOver() && free->IsHeld());
        if (hide) {
            free->SetVisible(false);
        } else {
            free->SetEnabled(false);
        }
        EXPECT_FALSE(free->IsPointerOver());
        EXPECT_FALSE(free->IsHeld());
        EXPECT_FALSE(free->GetOverOrPressImage()->IsVisible());
        EXPECT_FALSE(free->GetBkgEnabledImage()->IsVisible());
        EXPECT_EQ(free->GetBkgDisabledImage()->IsVisible(), !hide);
        free->SetEnabled(true);
        free->SetVisible(true);
        world.MoveTo({-20, -20});
    }
}

TEST_F(TGCheckbox, TheGamepadSelectsAndChecks) {
    auto b = Box("B");
    ASSERT_TRUE(ListenTo(b, "OnClick"));
    std::vector<int32_t> actions;
    b->GetSupportedGamepadActions(actions);
    EXPECT_EQ(actions, (std::vector<int32_t>{1, 2, 6}));
    EXPECT_TRUE(b->OnGamepadAction(1));
    EXPECT_TRUE(b->IsPointerOver());
    EXPECT_TRUE(b->GetOverOrPressImage()->IsVisible());
    EXPECT_TRUE(b->OnGamepadAction(6));
    EXPECT_TRUE(b->IsChecked());
    EXPECT_FALSE(Box("A")->IsChecked());
    EXPECT_TRUE(b->OnGamepadAction(2));
    EXPECT_FALSE(b->IsPointerOver());
    EXPECT_FALSE(b->OnGamepadAction(3)) << "Press is not the box's";
    EXPECT_EQ(Journal(), (Names{"action OnMouseEnter_B", "action OnUncheck_A", "A.OnUncheck",
                                "A.OnCheckboxToggled(false)", "action OnCheck_B", "B.OnCheck",
                                "B.OnCheckboxToggled(true)", "B.OnClick", "action OnMouseLeave_B"}));
}

TEST_F(TGCheckbox, SettingTheStateQuietlyOrWithEvents) {
    auto free = Box("Free");
    free->SetChecked(true);
    EXPECT_TRUE(free->IsChecked());
    EXPECT_TRUE(free->GetMarkEnabledImage()->IsVisible());
    free->SetCheckedNotify(true);
    EXPECT_TRUE(Journal().empty());
    free->SetCheckedNotify(false);
    EXPECT_FALSE(free->IsChecked());
    EXPECT_EQ(Journal(), (Names{"action OnUncheck_Free", "Free.OnUncheck", "Free.OnCheckboxToggled(false)"}));
    // A checked box of a group cannot be unchecked by toggling.
    auto a = Box("A");
    a->SetCheckedNotify(false);
    EXPECT_TRUE(a->IsChecked());
    a->Uncheck();
    EXPECT_FALSE(a->IsChecked()) << "but directly it can";
}

TEST_F(TGCheckbox, ImagesTakeSizeBlendModeAndTextureChanges) {
    auto free = Box("Free");
    const auto& image = free->GetBkgEnabledImage();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetAlphaMode(), 1) << "the box's default blend mode";
    EXPECT_EQ(image->GetTextureName(), "bkg_on.png");
    SetField(*free, "Width", "40");
    EXPECT_EQ(image->GetWidth(), 40.0f);
    SetField(*free, "Alpha Blend Mode", "2");
    EXPECT_EQ(free->GetMarkEnabledImage()->GetAlphaMode(), 2);
    // Outside editor mode a texture change waits for the next load.
    SetField(*free, "Bkg Enabled Texture", "");
    EXPECT_TRUE(free->GetBkgEnabledImage());
    free->LoadImages();
    EXPECT_FALSE(free->GetBkgEnabledImage());
    EXPECT_EQ(free->GetGfx().size(), 5u);
}

// The project's mechanics-sound list with the check box's two sounds, in a
// hierarchy of its own.
struct CheckboxSounds {
    CheckboxSounds() {
        HierarchyObjectPtr made =
            list->CreateObject(CProject_MechanicsSounds::GetStaticTypeInfo(), "MechanicsSounds", list->GetRoot());
        HierarchyObjectPtr group =
            made ? list->CreateObject("CGroup", CProject_MechanicsSounds::kListName, made) : HierarchyObjectPtr();
        for (const char* name : {"Checkbox_Click", "Checkbox_Over"})
            if (group) EXPECT_TRUE(list->CreateObject("CMechanicsSound", name, group)) << name;
    }
    ~CheckboxSounds() { list->Finalize(); }
    std::vector<std::string> Played(const zk::TestSupport::LogCapture& log) const {
        std::vector<std::string> played;
        for (const std::string& message : log.Messages('m'))
            if (message.rfind("Playing mechanics sound ", 0) == 0) played.push_back(message.substr(24));
        return played;
    }

    std::shared_ptr<CHierarchy> list = ZarnelTest::MakeHierarchy("MechanicsSounds");
};

TEST_F(TGCheckbox, WithTheFlagSetHoverAndLeftClickPlayTheirMechanicsSounds) {
    CheckboxSounds sounds;
    ASSERT_TRUE(CProject_MechanicsSounds::GetInstance());
    auto free = Box("Free");
    auto b = Box("B");
    SetField(*free, "Plays mechanics sounds", "1");
    ASSERT_TRUE(free->PlaysMechanicsSounds());
    zk::TestSupport::LogCapture log;
    world.MoveTo({450, 50});
    world.Click({450, 50}, 1);
    world.Click({450, 50});
    world.Click({200, 50});  // a box without the flag
    EXPECT_EQ(sounds.Played(log), (Names{"Checkbox_Over", "Checkbox_Click"}));
    EXPECT_TRUE(b->IsChecked());
}

TEST(TGCheckboxEditor, InEditorModeTextureChangesRebuildTheLayers) {
    ToggleWorld world;
    ASSERT_TRUE(world.Load(BuildBoxes, true));
    auto free = world.Find<CCheckbox>("Free");
    ASSERT_TRUE(free);
    SetField(*free, "Mark Enabled Texture", "");
    EXPECT_FALSE(free->GetMarkEnabledImage());
    SetField(*free, "Mark Enabled Texture", "mark_on.png");
    ASSERT_TRUE(free->GetMarkEnabledImage());
    EXPECT_EQ(free->GetMarkEnabledImage()->GetTextureName(), "mark_on.png");
    EXPECT_EQ(free->GetGfx().size(), 6u);
}

}  // namespace
}  // namespace toggletest
