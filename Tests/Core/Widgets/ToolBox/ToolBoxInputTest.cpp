// The tool box under the real input stack: dragging its handle moves the box
// along its path, and the release settles it towards the nearer end (0.6
// opens, 0.5 closes); a click on the handle of an open box closes it; a
// touch outside an open box (not on the handle, the box or its children)
// closes it through the input manager's listener registry.

#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Tests/Core/Widgets/ToolBox/ToolBoxGame.h"

#include <gtest/gtest.h>

namespace toolboxtest {
namespace {

using Lines = std::vector<std::string>;

class TBInput : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Menu());
        full = game.Box("Full");
        handle = game.Find<CDragWidget>("FullHandle");
        ASSERT_TRUE(full && handle);
    }
    void OpenFull() {
        full->ShowInstantly();
        Journal().clear();
    }
    // A press near the handle's top and the move that starts the drag; the
    // press point.
    vec2 TakeHold() {
        const vec2 from{250.0f, handle->GetPositionAbsolute().y + 5.0f};
        game.Low().MouseMove(from, 0);
        game.Low().MouseDown(from, 0, 0);
        game.Frames(1);
        game.Low().MouseMove({from.x, from.y + kTBDragStartMove}, 0);
        game.Frames(1);
        return from;
    }
    void Touch(const vec2& at) { game.Click(at); }

    ToolBoxGame game;
    std::shared_ptr<CToolBox> full;
    std::shared_ptr<CDragWidget> handle;
};

struct STBReleaseCase {
    float ratio;  // where the handle is let go
    uint8_t state;
    float duration;
    float end;
};

TEST_F(TBInput, TheHandleDragsTheBoxAndTheReleaseSettlesItToTheNearerEnd) {
    const STBReleaseCase cases[] = {{0.6f, CToolBox::kShowing, 0.2f, 1.0f}, {0.5f, CToolBox::kHiding, 0.75f, 0.0f}};
    for (const STBReleaseCase& c : cases) {
        SCOPED_TRACE(c.ratio);
        full->HideInstantly();
        const float hiddenY = full->GetHiddenPosition().y;
        const vec2 start = TakeHold();
        ASSERT_TRUE(handle->IsDragging());
        // The box follows the pointer from the press on.
        EXPECT_EQ(full->GetPosition().y, hiddenY + kTBDragStartMove);
        for (float r : {0.45f, 0.2f, c.ratio}) {
            game.Low().MouseMove({start.x, start.y + 100.0f * r}, 0);
            game.Frames(1);
            EXPECT_FLOAT_EQ(full->GetShowRatio(), r);
            EXPECT_FLOAT_EQ(full->GetPosition().y, hiddenY + 100.0f * r);
            EXPECT_FLOAT_EQ(handle->GetPositionAbsolute().y, full->GetPosition().y + 100.0f);
            EXPECT_EQ(full->GetAnimState(), CToolBox::kStill);
        }
        Journal().clear();
        game.Low().MouseUp({start.x, start.y + 100.0f * c.ratio}, 0, 0);
        game.Frames(1);
        EXPECT_EQ(full->GetAnimState(), c.state);
        EXPECT_FLOAT_EQ(full->GetAnimDuration(), c.duration);
        game.Frames(20);
        EXPECT_EQ(full->GetAnimState(), CToolBox::kStill);
        EXPECT_EQ(full->GetShowRatio(), c.end);
        EXPECT_EQ(Journal(), Lines{c.end == 1.0f ? "Full OnToolBoxShow_1" : "Full OnToolBoxHide_1"});
    }
}

TEST_F(TBInput, ADragStopsARunningSlideWhereItIs) {
    full->StartOpening();
    game.Frames(2);
    ASSERT_GT(full->GetShowRatio(), 0.0f);
    TakeHold();
    EXPECT_EQ(full->GetAnimState(), CToolBox::kStill);
    const float ratio = full->GetShowRatio();
    EXPECT_LT(ratio, 1.0f);
    game.Frames(3);
    EXPECT_EQ(full->GetShowRatio(), ratio);
    EXPECT_EQ(full->GetAnimState(), CToolBox::kStill);
}

TEST_F(TBInput, AClickOnTheHandleTogglesTheBox) {
    OpenFull();
    const vec2 onHandle{250.0f, handle->GetPositionAbsolute().y + 20.0f};
    Touch(onHandle);
    EXPECT_EQ(full->GetAnimState(), CToolBox::kHiding);
    EXPECT_EQ(full->GetAnimDuration(), 1.5f);
    EXPECT_TRUE(full->IsTouchListenerRegistered()) << "a touch on the handle is not outside";
    game.Frames(30);
    EXPECT_EQ(full->GetShowRatio(), 0.0f);
    Touch({250.0f, handle->GetPositionAbsolute().y + 20.0f});
    EXPECT_EQ(full->GetAnimState(), CToolBox::kShowing);
    EXPECT_EQ(full->GetAnimDuration(), 0.5f);
}

TEST_F(TBInput, ATouchOutsideAnOpenBoxClosesItAndEndsTheListening) {
    OpenFull();
    ASSERT_TRUE(full->IsTouchListenerRegistered());
    // On the box and on one of its slots: nothing happens (a click on the
    // handle toggles the box by itself, see above).
    for (const vec2& inside : {vec2{380.0f, 310.0f}, vec2{120.0f, 360.0f}}) {
        Touch(inside);
        EXPECT_EQ(full->GetAnimState(), CToolBox::kStill) << inside.x << ", " << inside.y;
        EXPECT_EQ(full->GetShowRatio(), 1.0f);
    }
    Touch({700.0f, 100.0f});
    EXPECT_FALSE(full->IsTouchListenerRegistered());
    EXPECT_EQ(full->GetAnimState(), CToolBox::kHiding);
    EXPECT_EQ(full->GetAnimDuration(), 1.5f);
    game.Frames(30);
    EXPECT_EQ(full->GetShowRatio(), 0.0f);
    EXPECT_EQ(Journal(), Lines{"Full OnToolBoxHide_1"});
    // Opened again, it listens again.
    OpenFull();
    EXPECT_TRUE(full->IsTouchListenerRegistered());
    Touch({700.0f, 100.0f});
    EXPECT_EQ(full->GetAnimState(), CToolBox::kHiding);
}

}  // namespace
}  // namespace toolboxtest
