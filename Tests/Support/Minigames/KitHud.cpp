// The kit's standard HUD.

#include "Tests/Support/Minigames/KitHud.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Visual/AnimationObject.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Game/ProjectWorld.h"
#include "Tests/Support/Minigames/KitBuilders.h"

#include <gtest/gtest.h>

namespace mgkit {

namespace {

using zk::HierarchyObjectPtr;

// A button of the HUD at the point, 120 x 60.
HierarchyObjectPtr AddButton(const HierarchyObjectPtr& parent, const char* name, const zk::vec2& at) {
    return AddWidget(parent, "CButton", name, at, {120, 60});
}

void Refer(zk::CHUD& owner, const char* field, const HierarchyObjectPtr& target) {
    if (zk::CHierarchyObject* object = zk::CHierarchyObject::From(target)) SetReference(owner, field, *object);
}

void AddSkipControls(zk::CHUD& owner) {
    const HierarchyObjectPtr self = owner.GetObjectSelf();
    const HierarchyObjectPtr parent = AddWidget(self, "CPanel", hud::kSkipParent, {880, 560}, {140, 200});
    const HierarchyObjectPtr skip = AddButton(parent, hud::kSkipButton, {10, 0});
    const HierarchyObjectPtr disabled = AddButton(parent, hud::kDisabledSkipButton, {10, 70});
    const HierarchyObjectPtr bar = AddWidget(parent, "CPanel", hud::kSkipProgressBar, {10, 140}, {0, 10});
    auto progress = MakeAs<zk::CAnimationObject>(parent, "CAnimationObject", hud::kSkipProgress);
    ASSERT_TRUE(progress && bar);
    auto scenario = AddScenario(progress->GetObjectSelf(), hud::kSkipProgressScenario,
                                {{bar, "Width", {{0.0f, 0.0f}, {1.0f, 120.0f}}}});
    ASSERT_TRUE(scenario);
    SetReference(*progress, "Scenario", *scenario);
    Refer(owner, "MG Skip parent", parent);
    Refer(owner, "MG Skip button", skip);
    Refer(owner, "MG Disabled Skip button", disabled);
    SetReference(owner, "Skip Progress Animation", *progress);
}

void AddHelp(zk::CHUD& owner) {
    const HierarchyObjectPtr self = owner.GetObjectSelf();
    const HierarchyObjectPtr left = AddWidget(self, "CPanel", hud::kHelpSnapLeft, {150, 10}, {10, 10});
    const HierarchyObjectPtr right = AddWidget(self, "CPanel", hud::kHelpSnapRight, {870, 10}, {10, 10});
    auto label = AddLabel(self, hud::kHelpLabel, {160, 10}, {700, 60});
    ASSERT_TRUE(label);
    auto scenario =
        AddScenario(self, hud::kHelpScenario, {{label->GetObjectSelf(), "Alpha", {{0.0f, 0.0f}, {0.5f, 1.0f}}}});
    ASSERT_TRUE(scenario);
    Refer(owner, "MG Help Snap To Object Left", left);
    Refer(owner, "MG Help Snap To Object Right", right);
    SetReference(owner, "Help Label", *label);
    SetReference(owner, "Show Help Scenario", *scenario);
}

void AddButtonsAndLabels(zk::CHUD& owner) {
    const HierarchyObjectPtr self = owner.GetObjectSelf();
    Refer(owner, "Menu button", AddButton(self, hud::kMenuButton, {894, 10}));
    Refer(owner, "MG guidelines button", AddButton(self, hud::kGuidelinesButton, {10, 560}));
    Refer(owner, "MG guidelines popup switcher",
          AddWidget(self, "CPopupSwitcher", hud::kGuidelinesSwitcher, {10, 500}, {60, 40}));
    Refer(owner, "MG Switcher button", AddButton(self, hud::kSwitcherButton, {10, 630}));
    Refer(owner, "Cursor context label", AddLabel(self, hud::kContextLabel, {0, 0}, {200, 30})->GetObjectSelf());
    const HierarchyObjectPtr bars = AddWidget(self, "CPanel", hud::kBlackbars, {0, 0}, {1024, 768});
    ASSERT_TRUE(bars);
    if (auto panel = As<zk::CPanel>(bars)) panel->Hide();
    AddScenario(bars, "ShowScenario", {{bars, "Alpha", {{0.0f, 0.0f}, {0.3f, 1.0f}}}});
    AddScenario(bars, "HideScenario", {{bars, "Alpha", {{0.0f, 1.0f}, {0.3f, 0.0f}}}});
    Refer(owner, "Blackbars widget", bars);
}

}  // namespace

void WriteStandardHud(projecttest::FileBuilder& map, const SHudOptions& options) {
    auto scene = projecttest::AddShownScene(map, hud::kScene);
    ASSERT_TRUE(scene);
    auto owner = MakeAs<zk::CHUD>(scene->GetObjectSelf(), "CHUD", hud::kHud);
    ASSERT_TRUE(owner);
    owner->SetPosition({0, 0});
    AddSkipControls(*owner);
    AddHelp(*owner);
    AddButtonsAndLabels(*owner);
    SetField(*owner, "Restore Skip Time", options.restoreSkipTime ? "1" : "0");
    SetField(*owner, "Show Help Time", std::to_string(options.showHelpTime));
}

}  // namespace mgkit
