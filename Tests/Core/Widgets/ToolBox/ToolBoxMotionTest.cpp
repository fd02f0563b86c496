// The tool box's slides on a loaded menu: every box settles hidden after
// loading (after the shown event of arranging its slots); a full opening
// takes 0.5 s and a full closing 1.5 s, a box with two of its four slots
// visible opens in 0.25 s; the show and hide actions from the menu file
// open and close it (at once with "Instant"); a slot that appears opens the
// box while one that goes leaves it open; fast-forward closes it. Bad input:
// a box of height 0 keeps its ratio and never divides; a slot root outside
// its box is reported and still drives it.

#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Tests/Core/Widgets/ToolBox/ToolBoxGame.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace toolboxtest {
namespace {

using Lines = std::vector<std::string>;
using zk::TestSupport::LogCapture;

// Fires the first action under an object of the menu, as its owner's event
// would.
bool FireActionUnder(ToolBoxGame& game, const std::string& owner) {
    auto object = game.Find<CHierarchyObject>(owner);
    if (!object || object->GetChildren().empty()) {
        ADD_FAILURE() << "no action under " << owner;
        return false;
    }
    auto action = rtti_pointer_cast<CActionLogic>(object->GetChildren()[0]->GetSelf());
    if (!action) {
        ADD_FAILURE() << owner << " holds no action";
        return false;
    }
    return action->FireAction();
}

// Frames until the box stands still; -1 past the limit.
int FramesUntilStill(ToolBoxGame& game, CToolBox& box, int limit = 100) {
    for (int frames = 0; frames <= limit; ++frames) {
        if (box.GetAnimState() == CToolBox::kStill) return frames;
        game.Frames(1);
    }
    return -1;
}

TEST(TBLoading, EveryBoxSettlesHiddenAfterTheShownEventOfArrangingItsSlots) {
    ToolBoxGame game;
    ASSERT_TRUE(game.Menu());
    struct SLoadedBox {
        const char* name;
        float x;
        float height;
    };
    for (const SLoadedBox& expected : {SLoadedBox{"Full", 100, 100}, SLoadedBox{"Half", 500, 100},
                                       SLoadedBox{"Flat", 800, 0}, SLoadedBox{"Stray", 1000, 0}}) {
        SCOPED_TRACE(expected.name);
        std::shared_ptr<CToolBox> box = game.Box(expected.name);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->GetShowRatio(), 0.0f);
        EXPECT_EQ(box->GetAnimState(), CToolBox::kStill);
        EXPECT_EQ(box->GetHeight(), expected.height);
        // Shown where it was saved, hidden one height above.
        EXPECT_EQ(box->GetShownPosition().x, expected.x);
        EXPECT_EQ(box->GetShownPosition().y, kBoxTop);
        EXPECT_EQ(box->GetHiddenPosition().y, kBoxTop - expected.height);
        EXPECT_EQ(box->GetPosition().y, kBoxTop - expected.height);
        const std::string name = expected.name;
        Lines events;
        for (const std::string& line : game.LoadJournal())
            if (line.rfind(name + " ", 0) == 0) events.push_back(line);
        EXPECT_EQ(events, (Lines{name + " OnToolBoxShow_1", name + " OnToolBoxHide_1"}));
    }
    // The visible slots stack under each other and the handle under them.
    std::shared_ptr<CToolBox> full = game.Box("Full");
    EXPECT_EQ(game.Find<CPanel>("FullSlot0")->GetPosition().y, 0.0f);
    EXPECT_EQ(game.Find<CPanel>("FullSlot1")->GetPosition().y, kSlotHeight);
    EXPECT_EQ(game.Find<CDragWidget>("FullHandle")->GetPosition().y, 2 * kSlotHeight);
    EXPECT_EQ(game.Find<CDragWidget>("FullHandle")->GetPositionAbsolute().y, kBoxTop);
    EXPECT_EQ(full->GetVisibleSlotCount(), 2);
    EXPECT_EQ(game.Box("Half")->GetVisibleSlotCount(), 2);
    EXPECT_EQ(game.Box("Half")->GetAnimTimeFactor(), 0.5f);
    float remaining = 0.0f;
    EXPECT_FALSE(full->IsBusy(remaining));
}

struct STBSlideCase {
    const char* what;
    const char* box;
    std::function<void(ToolBoxGame&)> start;
    uint8_t state;
    float duration;
    int frames;  // of a 16th of a second, the starting frame included
    float end;
    const char* arrival;
};

TEST(TBSlides, OpeningsAndClosingsTakeTheirTimesWithTheSlotShare) {
    const STBSlideCase cases[] = {
        {"a click on the handle opens a full box in 0.5 s", "Full",
         [](ToolBoxGame& game) {
             game.Click({250.0f, kBoxTop + 20.0f});
         },
         CToolBox::kShowing, 0.5f, 8, 1.0f, "Full OnToolBoxShow_1"},
        {"the show action opens two of four slots in 0.25 s", "Half",
         [](ToolBoxGame& game) { game.Click(ToolBoxGame::Button(3)); }, CToolBox::kShowing, 0.25f, 4, 1.0f,
         "Half OnToolBoxShow_1"},
        {"the hide action closes an open full box in 1.5 s", "Full",
         [](ToolBoxGame& game) {
             ASSERT_TRUE(FireActionUnder(game, "SnapFull"));
             Journal().clear();
             ASSERT_TRUE(FireActionUnder(game, "CloseFull"));
             game.Frames(1);
         },
         CToolBox::kHiding, 1.5f, 24, 0.0f, "Full OnToolBoxHide_1"},
    };
    for (const STBSlideCase& c : cases) {
        SCOPED_TRACE(c.what);
        ToolBoxGame game;
        std::shared_ptr<CToolBox> box = game.Box(c.box);
        ASSERT_TRUE(box);
        c.start(game);
        ASSERT_EQ(box->GetAnimState(), c.state);
        EXPECT_EQ(box->GetAnimDuration(), c.duration);
        EXPECT_EQ(box->GetAnimElapsed(), kTBFrame);
        EXPECT_TRUE(Journal().empty());
        // Half-way in time is half-way on the path: the ease is symmetric.
        game.Frames(c.frames / 2 - 1);
        EXPECT_EQ(box->GetShowRatio(), 0.5f);
        game.Frames(c.frames / 2 - 1);
        EXPECT_EQ(box->GetAnimState(), c.state) << "one frame before the end";
        EXPECT_NE(box->GetShowRatio(), c.end);
        game.Frames(1);
        EXPECT_EQ(box->GetAnimState(), CToolBox::kStill);
        EXPECT_EQ(box->GetShowRatio(), c.end);
        EXPECT_EQ(box->GetPosition(), c.end == 1.0f ? box->GetShownPosition() : box->GetHiddenPosition());
        EXPECT_EQ(Journal(), Lines{c.arrival});
    }
}

TEST(TBSlides, ThePartLeftSetsTheLength) {
    ToolBoxGame game;
    std::shared_ptr<CToolBox> box = game.Box("Full");
    const vec2 hidden = box->GetHiddenPosition();
    // From 0.4 an opening takes 0.6 of 0.5 s and a closing 0.4 of 1.5 s.
    box->SetSlidePosition(hidden + vec2{0.0f, 40.0f});
    EXPECT_FLOAT_EQ(box->GetShowRatio(), 0.4f);
    box->StartOpening();
    EXPECT_FLOAT_EQ(box->GetAnimDuration(), 0.3f);
    box->StartClosing();
    EXPECT_FLOAT_EQ(box->GetAnimDuration(), 0.6f);
    // Points off the path project onto it and clamp at its ends.
    box->SetSlidePosition(hidden + vec2{500.0f, 75.0f});
    EXPECT_FLOAT_EQ(box->GetShowRatio(), 0.75f);
    EXPECT_EQ(box->GetPosition().x, hidden.x);
    box->SetSlidePosition(hidden + vec2{0.0f, 900.0f});
    EXPECT_EQ(box->GetShowRatio(), 1.0f);
    box->SetSlidePosition(hidden + vec2{0.0f, -900.0f});
    EXPECT_EQ(box->GetShowRatio(), 0.0f);
    // The handle travels with the box.
    EXPECT_EQ(game.Find<CDragWidget>("FullHandle")->GetPositionAbsolute().y, box->GetPosition().y + 100.0f);
}

TEST(TBActions, ShowAndHideActionsFromTheMenuFileOpenAndCloseTheBox) {
    ToolBoxGame game;
    std::shared_ptr<CToolBox> full = game.Box("Full");
    projecttest::TriggerLog triggers;
    ASSERT_TRUE(triggers.Listen(full, {"OnToolBoxShow", "OnToolBoxHide"}));
    // Instant show: at the shown end at once, with the event.
    ASSERT_TRUE(FireActionUnder(game, "SnapFull"));
    EXPECT_EQ(full->GetShowRatio(), 1.0f);
    EXPECT_EQ(full->GetPosition(), full->GetShownPosition());
    EXPECT_EQ(triggers.Heard(), Lines{"Full.OnToolBoxShow"});
    EXPECT_EQ(Journal(), Lines{"Full OnToolBoxShow_1"});
    // A show without "Instant" on an open box does nothing, and succeeds.
    ASSERT_TRUE(FireActionUnder(game, "OpenFull"));
    EXPECT_EQ(full->GetAnimState(), CToolBox::kStill);
    // Half-way through a hide, an instant show stops it and shows the box.
    ASSERT_TRUE(FireActionUnder(game, "CloseFull"));
    EXPECT_EQ(full->GetAnimState(), CToolBox::kHiding);
    game.Frames(12);
    EXPECT_EQ(full->GetShowRatio(), 0.5f);
    ASSERT_TRUE(FireActionUnder(game, "SnapFull"));
    EXPECT_EQ(full->GetAnimState(), CToolBox::kStill);
    EXPECT_EQ(full->GetShowRatio(), 1.0f);
    game.Frames(3);
    EXPECT_EQ(full->GetShowRatio(), 1.0f);
    EXPECT_EQ(triggers.Heard(), (Lines{"Full.OnToolBoxShow", "Full.OnToolBoxShow"}));
    // An instant hide keeps the touch listener.
    auto hideAction =
        rtti_pointer_cast<CHideToolBoxAction>(game.Find<CHierarchyObject>("CloseFull")->GetChildren()[0]->GetSelf());
    ASSERT_TRUE(hideAction);
    FieldPtr instant = hideAction->GetClassTypeInfo()->FindField("Instant");
    ASSERT_TRUE(instant && instant->FromString(hideAction.get(), "1", 0));
    ASSERT_TRUE(hideAction->FireAction());
    EXPECT_EQ(full->GetShowRatio(), 0.0f);
    EXPECT_EQ(full->GetPosition(), full->GetHiddenPosition());
    EXPECT_TRUE(full->IsTouchListenerRegistered());
    EXPECT_EQ(triggers.Heard().back(), "Full.OnToolBoxHide");
    // Without a target the action fails and nothing moves.
    Journal().clear();
    EXPECT_FALSE(FireActionUnder(game, "Dangling"));
    EXPECT_TRUE(Journal().empty());
    // Clicked through the real input, the button's action opens the box.
    game.Click(ToolBoxGame::Button(0));
    EXPECT_EQ(full->GetAnimState(), CToolBox::kShowing);
    EXPECT_EQ(FramesUntilStill(game, *full), 7);
    EXPECT_EQ(full->GetShowRatio(), 1.0f);
}

TEST(TBSlots, ASlotThatAppearsOpensTheBoxAndOneThatGoesLeavesItOpen) {
    ToolBoxGame game;
    std::shared_ptr<CToolBox> half = game.Box("Half");
    const float bottom = half->GetPosition().y + half->GetHeight();
    game.Find<CPanel>("HalfSlot2")->Show();
    // Hidden, it grew about its bottom edge and stays out of sight.
    EXPECT_EQ(half->GetHeight(), 3 * kSlotHeight);
    EXPECT_EQ(half->GetPosition().y + half->GetHeight(), bottom);
    EXPECT_EQ(game.Find<CPanel>("HalfSlot2")->GetPosition().y, 2 * kSlotHeight);
    EXPECT_EQ(half->GetShownPosition().y, kBoxTop);
    EXPECT_EQ(half->GetVisibleSlotCount(), 3);
    // Three of four: 0.75 of the full 0.5 s.
    EXPECT_EQ(half->GetAnimState(), CToolBox::kShowing);
    EXPECT_EQ(half->GetAnimDuration(), 0.375f);
    EXPECT_EQ(FramesUntilStill(game, *half), 6);
    EXPECT_EQ(half->GetShowRatio(), 1.0f);
    Journal().clear();
    game.Find<CPanel>("HalfSlot1")->Hide();
    EXPECT_EQ(half->GetShowRatio(), 1.0f);
    EXPECT_EQ(half->GetAnimState(), CToolBox::kStill);
    EXPECT_EQ(half->GetHeight(), 2 * kSlotHeight);
    EXPECT_EQ(half->GetPosition().y, kBoxTop);
    EXPECT_EQ(game.Find<CPanel>("HalfSlot2")->GetPosition().y, kSlotHeight);
    // Arranging jumps to the nearer end first, with that end's event.
    EXPECT_EQ(Journal(), Lines{"Half OnToolBoxShow_1"});
}

TEST(TBSlots, FastForwardClosesAnOpenBoxAndAnOpenBoxIsBusy) {
    ToolBoxGame game;
    std::shared_ptr<CToolBox> full = game.Box("Full");
    ASSERT_TRUE(FireActionUnder(game, "SnapFull"));
    float remaining = 0.0f;
    EXPECT_TRUE(full->IsBusy(remaining));
    Journal().clear();
    full->FastForward();
    EXPECT_EQ(full->GetShowRatio(), 0.0f);
    EXPECT_EQ(full->GetPosition(), full->GetHiddenPosition());
    EXPECT_EQ(Journal(), Lines{"Full OnToolBoxHide_1"});
    EXPECT_FALSE(full->IsBusy(remaining));
    full->FastForward();
    EXPECT_EQ(Journal().size(), 1u) << "a closed box has nothing to fast-forward";
}

TEST(TBBadInput, ABoxOfHeightZeroKeepsItsRatioAndNeverDivides) {
    ToolBoxGame game;
    std::shared_ptr<CToolBox> flat = game.Box("Flat");
    ASSERT_EQ(flat->GetHeight(), 0.0f);
    ASSERT_EQ(flat->GetShownPosition(), flat->GetHiddenPosition());
    flat->SetSlidePosition({800.0f, 900.0f});
    EXPECT_EQ(flat->GetShowRatio(), 0.0f);
    EXPECT_EQ(flat->GetPosition(), flat->GetHiddenPosition());
    flat->StartOpening();
    for (int i = 0; i < 7; ++i) {
        game.Frames(1);
        EXPECT_TRUE(std::isfinite(flat->GetShowRatio()));
        EXPECT_TRUE(std::isfinite(flat->GetPosition().y));
        EXPECT_EQ(flat->GetShowRatio(), 0.0f);
    }
    game.Frames(1);
    EXPECT_EQ(flat->GetAnimState(), CToolBox::kStill);
    EXPECT_EQ(flat->GetShowRatio(), 1.0f) << "the end of the slide is exact";
    EXPECT_EQ(flat->GetPosition(), flat->GetShownPosition());
}

TEST(TBBadInput, ASlotRootOutsideTheBoxIsReportedAndStillDrivesIt) {
    LogCapture log;
    ToolBoxGame game;
    std::shared_ptr<CToolBox> stray = game.Box("Stray");
    ASSERT_TRUE(stray);
    EXPECT_EQ(log.Count("ToolBox Slot 0 is not child of " + stray->GetPath()), 1u);
    EXPECT_TRUE(log.Has('e', "ToolBox Slot 0 is not child of " + stray->GetPath()));
    EXPECT_EQ(log.Count("ToolBox Slot 0 is not child of " + game.Box("Full")->GetPath()), 0u);
    game.Find<CPanel>("StraySlot")->Show();
    EXPECT_EQ(stray->GetHeight(), kSlotHeight);
    EXPECT_EQ(stray->GetAnimState(), CToolBox::kShowing);
    EXPECT_EQ(stray->GetAnimDuration(), 0.5f);
    // Stacked at the box's top, wherever the slot lives; the box then grew
    // upwards about its bottom edge, so the slot stands where the open box's
    // top will be.
    EXPECT_EQ(game.Find<CPanel>("StraySlot")->GetPosition().y, kBoxTop);
    EXPECT_EQ(stray->GetShownPosition().y, kBoxTop);
    EXPECT_EQ(stray->GetPosition().y, kBoxTop - kSlotHeight);
    EXPECT_EQ(FramesUntilStill(game, *stray), 8);
    EXPECT_EQ(stray->GetShowRatio(), 1.0f);
}

}  // namespace
}  // namespace toolboxtest
