// The cursor animation in a played game (real map files through the real
// project): the engine's cursor service, the widgets' active filter, the
// inventory with an item in hand and the second item system's hover switch;
// the animation is a real scenario whose "OnEnd" ends it.

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/Actions/Animation/PlayCursorAnimationAction.h"
#include "Core/Source/GameObjects/Actions/ReflectedMethodCall.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/Input/ActiveWidgetsFilter.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Core/GameObjects/Actions/Animation/AnimActionWorld.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

namespace animactiontest {
namespace {

using Lines = std::vector<std::string>;
using projecttest::TriggerLog;

IActiveWidgetsFilter* CursorTestFilter() {
    std::shared_ptr<IInput> input = GetInput();
    std::shared_ptr<CWidgetsInputManager> manager = input ? input->GetWidgetsInputManager() : nullptr;
    return manager ? manager->GetActiveWidgetsFilter() : nullptr;
}

// "Level1Scene" holds the inventory "Inventory", the item "Key", the widgets
// "Sprite", "Button", "Follower" (hidden, at (500, 400)), "ItemCursor",
// "Raised" (given render layer 3 once loaded) and "Plain" (the default layer), the scenario
// "Run" (2 s) and the cursor animation "Act" on "Run" with "Follower",
// following the cursor, blocking the item drop and the screen, its
// "Affected Objects" "Raised", a deleted object and "Plain".
void LayOutCursorLevel(projecttest::MapGameLayout& layout, const std::string& target) {
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    projecttest::FileBuilder file;
    CHierarchy& h = *file.Get();
    auto scene = file.Add<CNonWideScene2D>("Level1Scene");
    file.Add<CInventory>("Inventory", scene);
    file.Add<CItem>("Key", scene);
    auto sprite = Make<CHierarchyObject>(h, scene, "CWidget", "Sprite");
    Make<CWidget>(h, scene, "Button");
    auto follower = Make<CWidget>(h, scene, "Follower");
    follower->SetVisible(false);
    follower->SetPosition(vec2{500.0f, 400.0f});
    Make<CWidget>(h, scene, "ItemCursor");
    auto raised = Make<CHierarchyObject2D>(h, scene, "CWidget", "Raised");
    auto plain = Make<CHierarchyObject2D>(h, scene, "CWidget", "Plain");
    auto gone = Make<CHierarchyObject2D>(h, scene, "CWidget", "Gone");
    auto run = AddTurnScenario(h, scene, "Run", sprite);
    auto idle = Make<CHierarchyObject>(h, scene, "CPanel", "StillPanel");
    auto action = Make<CPlayCursorAnimationAction>(h, scene, "Act");
    ASSERT_TRUE(follower && raised && plain && gone && run && idle && action);
    LinkTo(*action, "Target", Child(scene, target));
    LinkTo(*action, "Cursor Following widget", follower);
    SetText(*action, "Follow the cursor", "1");
    SetText(*action, "Block Item Drop", "1");
    std::shared_ptr<IProperty> affected = action->FindProperty("Affected Objects", "");
    ASSERT_TRUE(affected && affected->Resize(3));
    EXPECT_TRUE(affected->SetItemGuid(0, *raised->GetGuid()));
    EXPECT_TRUE(affected->SetItemGuid(1, *gone->GetGuid()));
    EXPECT_TRUE(affected->SetItemGuid(2, *plain->GetGuid()));
    h.DestroyObject(*gone->GetGuid());
    file.Save(layout.folder, "level1.morlmap");
}

class CursorAnimation : public ::testing::Test {
protected:
    void Start(const std::string& target = "Run") {
        game = std::make_unique<projecttest::MapGame>(
            [target](projecttest::MapGameLayout& layout) { LayOutCursorLevel(layout, target); });
        ASSERT_TRUE(game->Enter("Level1"));
        action = game->In<CPlayCursorAnimationAction>("Act");
        run = game->In<CScenario>("Run");
        button = game->In<CWidget>("Button");
        follower = game->In<CWidget>("Follower");
        itemCursor = game->In<CWidget>("ItemCursor");
        raised = game->In<CHierarchyObject2D>("Raised");
        plain = game->In<CHierarchyObject2D>("Plain");
        key = game->In<CItem>("Key");
        inventory = CInventory::GetInstance();
        cursor = GetCursor();
        filter = CursorTestFilter();
        ASSERT_TRUE(action && run && button && follower && itemCursor && raised && plain && key);
        ASSERT_TRUE(inventory && cursor && filter);
        // The render layer is not stored with the object: set once loaded.
        raised->SetRenderLayer(3);
        ASSERT_TRUE(heard.Listen(action, {"OnFired"}));
        AnimJournal().clear();
    }
    // Frames until the scenario's two seconds are over.
    void PlayThrough() { game->Frames(50, 0.05); }
    void ExpectIdle() {
        EXPECT_FALSE(action->IsPlaying());
        EXPECT_TRUE(cursor->IsCursorVisible(PCA::kCursorRequestKey));
        EXPECT_TRUE(filter->IsWidgetActive(button));
        EXPECT_EQ(raised->GetRenderLayer(), 3);
        EXPECT_EQ(plain->GetRenderLayer(), CHierarchyObject2D::kDefaultRenderLayer);
        EXPECT_FALSE(follower->IsVisibleLocal());
        EXPECT_TRUE(zk::CItemV2Widget::GetKeepLookWhileHeld());
        EXPECT_TRUE(inventory->IsItemDropEnabled());
        EXPECT_FALSE(inventory->IsCursorAnimationStarted());
        EXPECT_EQ(action->GetSavedItemCursorState(), 5);
    }

    using PCA = CPlayCursorAnimationAction;
    std::unique_ptr<projecttest::MapGame> game;
    TriggerLog heard;
    std::shared_ptr<PCA> action;
    std::shared_ptr<CScenario> run;
    std::shared_ptr<CWidget> button, follower, itemCursor;
    std::shared_ptr<CHierarchyObject2D> raised, plain;
    std::shared_ptr<CItem> key;
    std::shared_ptr<CInventory> inventory;
    std::shared_ptr<ICursor> cursor;
    IActiveWidgetsFilter* filter = nullptr;
};

TEST_F(CursorAnimation, TakesOverTheCursorWhilePlayingAndGivesEverythingBackAtTheEnd) {
    Start();
    ExpectIdle();
    EXPECT_TRUE(action->FireAction());
    EXPECT_EQ(heard.Heard(), Lines{"Act.OnFired"});
    EXPECT_TRUE(run->IsPlaying());
    EXPECT_TRUE(action->IsPlaying());
    EXPECT_FALSE(cursor->IsCursorVisible(PCA::kCursorRequestKey));
    EXPECT_FALSE(filter->IsWidgetActive(button)) << "widget input is blocked";
    EXPECT_EQ(raised->GetRenderLayer(), 12);
    EXPECT_EQ(plain->GetRenderLayer(), 12);
    EXPECT_EQ(action->GetSavedRenderLayers(), (std::vector<int>{3, 7, 7})) << "the deleted entry keeps 7";
    EXPECT_TRUE(follower->IsVisibleLocal());
    const vec2 pointer = GetInput()->GetPointerPosition();
    EXPECT_EQ(follower->GetPositionAbsolute(), pointer) << "no item in hand: the widget sits at the pointer";
    EXPECT_FALSE(zk::CItemV2Widget::GetKeepLookWhileHeld());
    EXPECT_FALSE(inventory->IsItemDropEnabled());

    // A second fire while it plays is refused and changes nothing.
    raised->SetRenderLayer(5);
    EXPECT_FALSE(action->FireAction());
    EXPECT_EQ(heard.Heard(), Lines{"Act.OnFired"});
    EXPECT_EQ(action->GetSavedRenderLayers(), (std::vector<int>{3, 7, 7}));
    EXPECT_EQ(raised->GetRenderLayer(), 5);
    raised->SetRenderLayer(12);

    // The widget keeps following while it plays.
    follower->SetPositionAbsolute(vec2{10.0f, 20.0f});
    game->Frames(1);
    EXPECT_EQ(follower->GetPositionAbsolute(), GetInput()->GetPointerPosition());

    PlayThrough();
    EXPECT_FALSE(run->IsPlaying());
    EXPECT_EQ(AnimJournal(), (Lines{"fire OnPlay_Run", "fire OnEnd_Run"}));
    ExpectIdle();

    // Idle again: a new fire starts it once more.
    EXPECT_TRUE(action->FireAction());
    EXPECT_TRUE(action->IsPlaying());
    PlayThrough();
    ExpectIdle();
}

struct SItemInHandCase {
    const char* name;
    int state;         // the inventory's item-cursor state when the animation starts
    bool dropped;      // the item in hand is dropped at the end
    bool highlighted;  // the item cursor gets a highlighter at the end
    bool cursorShown;  // the item cursor is shown at the end
};

class CursorAnimationWithItemInHand : public CursorAnimation, public ::testing::WithParamInterface<SItemInHandCase> {};

TEST_P(CursorAnimationWithItemInHand, HoldsTheItemAndRestoresItsCursorState) {
    const SItemInHandCase& c = GetParam();
    Start();
    inventory->EnsureDragItemPanel();
    itemCursor = inventory->GetDragItemPanel();
    ASSERT_TRUE(itemCursor);
    inventory->SetItemCursorState(c.state);
    // A static item: grabbed straight into the hand (a bar item is taken
    // from its slot instead).
    key->m_Collectable = false;
    inventory->GrabItemToHand(key);
    ASSERT_EQ(inventory->GetItemInHand(), key);
    EXPECT_TRUE(action->FireAction());
    EXPECT_FALSE(itemCursor->IsVisibleLocal());
    EXPECT_EQ(action->GetSavedItemCursorState(), c.state);
    EXPECT_TRUE(inventory->IsCursorAnimationStarted());
    inventory->HandleItemDragEnd(nullptr);
    EXPECT_EQ(inventory->GetItemInHand(), key) << "a release does not drop the item while the animation holds it";
    EXPECT_EQ(follower->GetPositionAbsolute() == GetInput()->GetPointerPosition(), c.state == 1)
        << "with an item in hand the widget follows only in state 1";

    PlayThrough();
    EXPECT_FALSE(action->IsPlaying());
    EXPECT_EQ(inventory->GetItemInHand() == nullptr, c.dropped);
    EXPECT_EQ(itemCursor->IsVisibleLocal(), c.cursorShown);
    EXPECT_EQ(itemCursor->HasHighlighter(), c.highlighted);
    EXPECT_EQ(action->GetSavedItemCursorState(), 5);
    EXPECT_FALSE(inventory->IsCursorAnimationStarted());
    EXPECT_TRUE(cursor->IsCursorVisible(PCA::kCursorRequestKey));
}

// A dropped item leaves the hand empty, and the empty hand hides the item
// cursor the animation had shown again.
const SItemInHandCase kItemInHandCases[] = {
    {"DraggedIsDropped", 0, true, false, false},       {"IconFollowsAndStays", 1, false, false, true},
    {"GrabbedIsDropped", 2, true, false, false},       {"AimedIsHighlighted", 3, false, true, true},
    {"AtAnAnchorStaysHidden", 4, false, false, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, CursorAnimationWithItemInHand, ::testing::ValuesIn(kItemInHandCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CursorAnimation, ShowCursorWhenIdleRunsItsRestoringSteps) {
    Start();
    cursor->SetCursorVisible(PCA::kCursorRequestKey, false);
    filter->AddBlockedClass("CWidget", PCA::kInputBlockId);
    zk::CItemV2Widget::SetKeepLookWhileHeld(false);
    follower->Show();
    ASSERT_FALSE(cursor->IsCursorVisible(PCA::kCursorRequestKey));
    // Reached as a trigger reaches it: the reflected method by name.
    EXPECT_TRUE(CallReflectedWithSender(action, "ShowCursor", nullptr));
    ExpectIdle();
    EXPECT_EQ(raised->GetRenderLayer(), 3) << "no saved layers: the objects stay as they are";
}

TEST_F(CursorAnimation, ATargetThatDoesNotPlayIsRefusedAndTouchesNothing) {
    for (const char* target : {"StillPanel", "Sprite"}) {
        SCOPED_TRACE(target);
        Start(target);
        EXPECT_FALSE(action->FireAction());
        EXPECT_TRUE(heard.Heard().empty());
        ExpectIdle();
        EXPECT_EQ(raised->GetRenderLayer(), 3);
        heard.Clear();
        game.reset();
    }
}

TEST_F(CursorAnimation, ReversedWithoutBlocksPlaysBackwardAndLeavesInputAndDropAlone) {
    Start();
    SetText(*action, "Reverse Animation", "1");
    SetText(*action, "Block screen", "0");
    SetText(*action, "Block Item Drop", "0");
    EXPECT_TRUE(action->FireAction());
    EXPECT_TRUE(run->IsPlaying());
    EXPECT_FALSE(run->IsForward());
    EXPECT_EQ(AnimJournal(), Lines{"fire OnPlayBackward_Run"});
    EXPECT_FALSE(cursor->IsCursorVisible(PCA::kCursorRequestKey));
    EXPECT_TRUE(filter->IsWidgetActive(button));
    EXPECT_TRUE(inventory->IsItemDropEnabled());
    PlayThrough();
    EXPECT_FALSE(action->IsPlaying());
    EXPECT_TRUE(cursor->IsCursorVisible(PCA::kCursorRequestKey));
}

TEST_F(CursorAnimation, TheSimulationOnlyFakePlaysTheScenario) {
    Start();
    CActionLogic::SetFakeFireMode(true);
    CActionLogic::ResetFakeFireState();
    const bool answer = action->FireAction();
    CActionLogic::SetFakeFireMode(false);
    EXPECT_TRUE(answer);
    EXPECT_EQ(AnimJournal(), (Lines{"fake OnPlay_Run", "fake OnEnd_Run"}));
    EXPECT_FALSE(run->IsPlaying());
    EXPECT_TRUE(heard.Heard().empty());
    ExpectIdle();
}

}  // namespace
}  // namespace animactiontest
