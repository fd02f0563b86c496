// The widget's hit test as a table, with real one-bit masks in a temporary
// game folder: strict edges, "Active Area Offset" widening and narrowing
// (0.1 still asks the mask, 0.11 does not), edit mode, "No Input", and a
// missing mask file.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/HitMap.h"
#include "Tests/Core/Widgets/Base/WidgetBaseTestClasses.h"
#include "Tests/Core/Widgets/Base/WidgetGameFolder.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

namespace widgetbase {
namespace {

// The widget stands at (100, 50), 40 x 20; its mask is 4 x 2 pixels with the
// left half set, so local x below 20 is a hit. Data names files without
// their folder.
constexpr float kLeft = 100.0f;
constexpr float kTop = 50.0f;

class WidgetHitTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.WriteMask("masks/left.bmp", 4, 2, [](int x, int) { return x < 2; });
        ASSERT_TRUE(game.Mount());
        CHitMap::ClearCache();
    }
    void TearDown() override {
        for (const auto& map : maps) map->Finalize();
        CHitMap::ClearCache();
    }
    std::shared_ptr<CWidget> MakeWidget(bool editor) {
        maps.push_back(ZarnelTest::MakeHierarchy(editor ? "HitTestEditor" : "HitTest", editor));
        auto widget = CWidget::Cast(maps.back()->CreateObject("CWidget", "Shape", nullptr));
        if (!widget) return nullptr;
        widget->SetPosition(vec2{kLeft, kTop});
        widget->SetWidth(40.0f);
        widget->SetHeight(20.0f);
        return widget;
    }

    ScopedGameFolder game;
    std::vector<std::shared_ptr<CHierarchy>> maps;
};

struct HitCase {
    const char* what;
    vec2 local;  // measured from the widget's top-left corner
    vec2 offset;
    const char* mask;
    bool editor;
    bool hit;
};

TEST_F(WidgetHitTest, TableOfPoints) {
    const HitCase cases[] = {
        {"set pixel", {5, 10}, {0, 0}, "left.bmp", false, true},
        {"clear pixel", {30, 10}, {0, 0}, "left.bmp", false, false},
        {"left edge", {0, 10}, {0, 0}, "", false, false},
        {"right edge", {40, 10}, {0, 0}, "", false, false},
        {"top edge", {5, 0}, {0, 0}, "", false, false},
        {"bottom edge", {5, 20}, {0, 0}, "", false, false},
        {"just inside", {0.01f, 19.99f}, {0, 0}, "", false, true},
        {"offset 0.1 asks the mask", {30, 10}, {0.1f, 0}, "left.bmp", false, false},
        {"offset 0.1 in y asks the mask", {30, 10}, {0, 0.1f}, "left.bmp", false, false},
        {"offset 0.11 does not", {30, 10}, {0.11f, 0}, "left.bmp", false, true},
        {"offset 0.11 in y does not", {30, 10}, {0, 0.11f}, "left.bmp", false, true},
        {"widened rectangle", {-4, 10}, {5, 0}, "left.bmp", false, true},
        {"widened edge", {-5, 10}, {5, 0}, "", false, false},
        {"narrowed rectangle", {2, 10}, {-5, 0}, "", false, false},
        {"widened with 0.1: u clamped into the left column", {-0.05f, 10}, {0.1f, 0}, "left.bmp", false, true},
        {"widened with 0.1: right border", {40.05f, 10}, {0.1f, 0}, "left.bmp", false, false},
        {"edit mode ignores the offset", {-4, 10}, {5, 0}, "", true, false},
        {"edit mode still asks the mask", {30, 10}, {5, 0}, "left.bmp", true, false},
        {"missing mask: the rectangle decides", {30, 10}, {0, 0}, "none.bmp", false, true},
    };
    ZK_NS::TestSupport::LogCapture log;
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto widget = MakeWidget(c.editor);
        ASSERT_TRUE(widget);
        widget->SetActiveAreaOffset(c.offset);
        widget->SetHitmapFile(c.mask);
        EXPECT_EQ(widget->HitTest(vec2{kLeft + c.local.x, kTop + c.local.y}), c.hit);
        EXPECT_EQ(widget->CanHaveChildren(vec2{kLeft + c.local.x, kTop + c.local.y}), c.hit);
    }
    // The missing mask is not an error.
    EXPECT_TRUE(log.Messages('e').empty());
    EXPECT_TRUE(log.Messages('w').empty());
}

TEST_F(WidgetHitTest, NoInputCoversEveryPointOutsideEditMode) {
    for (const bool editor : {false, true}) {
        auto widget = MakeWidget(editor);
        ASSERT_TRUE(widget);
        widget->SetHitmapFile("left.bmp");
        widget->SetNoInput(true);
        EXPECT_TRUE(widget->IsEnabled());
        EXPECT_FALSE(widget->IsInputEnabled());
        EXPECT_EQ(widget->CanHaveChildren(vec2{-500.0f, 900.0f}), !editor) << editor;
        EXPECT_EQ(widget->CanHaveChildren(vec2{kLeft + 30.0f, kTop + 10.0f}), !editor) << editor;
        // Its own shape is unchanged.
        EXPECT_FALSE(widget->HitTest(vec2{-500.0f, 900.0f}));
        EXPECT_TRUE(widget->HitTest(vec2{kLeft + 5.0f, kTop + 10.0f}));
    }
}

TEST_F(WidgetHitTest, AMissingMaskIsTriedAgainAtTheNextTest) {
    auto widget = MakeWidget(false);
    ASSERT_TRUE(widget);
    widget->SetHitmapFile("late.bmp");
    const vec2 clearPixel{kLeft + 30.0f, kTop + 10.0f};
    EXPECT_TRUE(widget->HitTest(clearPixel));
    EXPECT_FALSE(widget->GetHitmap());
    game.WriteMask("masks/late.bmp", 4, 2, [](int x, int) { return x < 2; });
    ASSERT_TRUE(game.Mount());
    EXPECT_FALSE(widget->HitTest(clearPixel));
    ASSERT_TRUE(widget->GetHitmap());
    EXPECT_EQ(widget->GetHitmap()->GetWidth(), 4);
    // Widgets naming one file share one mask.
    auto other = MakeWidget(false);
    other->SetHitmapFile("late.bmp");
    other->LoadHitmap();
    EXPECT_EQ(other->GetHitmap(), widget->GetHitmap());
    // A name that no longer exists drops the mask.
    other->SetHitmapFile("gone.bmp");
    other->LoadHitmap();
    EXPECT_FALSE(other->GetHitmap());
}

TEST_F(WidgetHitTest, ARotatedWidgetTestsInItsOwnFrame) {
    auto widget = MakeWidget(false);
    ASSERT_TRUE(widget);
    widget->SetRotation(1.5707964f);  // a quarter turn about the top-left corner
    widget->SetHitmapFile("left.bmp");
    // Local (5, 10) and (30, 10) on the scene after the turn.
    const vec2 setPixel = widget->LocalToGlobal(vec2{5.0f, 10.0f}, true);
    const vec2 clearPixel = widget->LocalToGlobal(vec2{30.0f, 10.0f}, true);
    EXPECT_TRUE(widget->HitTest(setPixel));
    EXPECT_FALSE(widget->HitTest(clearPixel));
    // Where the clear pixel stood before the turn is now off the widget.
    EXPECT_FALSE(widget->HitTest(vec2{kLeft + 30.0f, kTop + 10.0f}));
}

}  // namespace
}  // namespace widgetbase
