// The drag widget loaded from both stored forms and driven by the real input
// stack: it lights up while the pointer is over it, while it is pressed or
// dragged, and firing its "OnLightUp" actions once at the next update; it
// stays lit through a drag and turns off, firing "OnTurnOff" once, when the
// drag has ended and the pointer has left. The hooks themselves count only
// Press gestures as presses and change nothing before the update.

#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Widgets/DragWidget.h"
#include "Tests/Core/Widgets/SmallWidgets/SmallWidgetClasses.h"
#include "Tests/Core/Widgets/SmallWidgets/SmallWidgetWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace smallwidgettest {
namespace {

const std::string kLightUp = "action OnLightUp_Drag";
const std::string kTurnOff = "action OnTurnOff_Drag";

void BuildDragScene(CHierarchy& h, const HierarchyObjectPtr& scene) {
    std::shared_ptr<CHierarchyObject2D> drag = AddWidget(h, "CDragWidget", "Drag", scene, {100, 100});
    ASSERT_TRUE(drag);
    for (const char* event : {"OnLightUp", "OnTurnOff"})
        ASSERT_TRUE(AddRecordAction(std::static_pointer_cast<CHierarchyObject>(drag), event));
}

class DragWidgetTest : public SmallWidgetWorld {};

TEST_F(DragWidgetTest, ItLightsUpUnderThePointerAndTurnsOffWhenItLeaves) {
    for (EStoredForm form : {EStoredForm::kMapFile, EStoredForm::kBinaryTwin}) {
        SCOPED_TRACE(FormName(form));
        ASSERT_TRUE(Load(BuildDragScene, form));
        auto drag = Find<CDragWidget>("Drag");
        ASSERT_TRUE(drag);
        MoveTo({400, 400});
        EXPECT_FALSE(drag->IsLit());
        MoveTo({150, 150});
        EXPECT_TRUE(drag->IsPointerOver());
        EXPECT_TRUE(drag->IsLit());
        MoveTo({160, 150});
        EXPECT_EQ(Journal(), (std::vector<std::string>{kLightUp})) << "once per change";
        MoveTo({400, 400});
        EXPECT_FALSE(drag->IsLit());
        EXPECT_EQ(Journal(), (std::vector<std::string>{kLightUp, kTurnOff}));
    }
}

TEST_F(DragWidgetTest, ItStaysLitThroughADragAndTurnsOffOnceAfterIt) {
    ASSERT_TRUE(Load(BuildDragScene, EStoredForm::kMapFile));
    auto drag = Find<CDragWidget>("Drag");
    ASSERT_TRUE(drag);
    MoveTo({400, 400});
    Press({150, 150});
    EXPECT_TRUE(drag->IsLit());
    for (float x = 170; x <= 300; x += 20) {
        MoveTo({x, 150});
        EXPECT_TRUE(drag->IsLit()) << x;
    }
    EXPECT_TRUE(drag->IsDragging());
    Release({290, 150});
    EXPECT_FALSE(drag->IsDragging());
    EXPECT_FALSE(drag->IsPressed());
    // The widget went with the pointer: 140 to the right.
    EXPECT_EQ(drag->GetPosition(), (vec2{240, 100}));
    EXPECT_TRUE(drag->IsLit()) << "the pointer is still over it";
    EXPECT_EQ(Journal(), (std::vector<std::string>{kLightUp}));
    MoveTo({600, 500});
    EXPECT_FALSE(drag->IsLit());
    MoveTo({610, 500});
    EXPECT_EQ(Journal(), (std::vector<std::string>{kLightUp, kTurnOff}));
}

TEST_F(DragWidgetTest, TheHooksSetTheStateAndTheUpdateFiresTheChange) {
    ASSERT_TRUE(Load(BuildDragScene, EStoredForm::kBinaryTwin));
    auto drag = Find<CDragWidget>("Drag");
    ASSERT_TRUE(drag);
    std::set<int> kinds;
    drag->GetExpectedGestures(kinds);
    EXPECT_EQ(kinds, (std::set<int>{EGestureType::Tap, EGestureType::Drag, EGestureType::Press}));

    SGestureEventInfo tap;
    tap.GestureType = EGestureType::Tap;
    drag->GestureStart(&tap);
    EXPECT_FALSE(drag->IsPressed()) << "only a Press gesture presses";
    SGestureEventInfo press;
    press.GestureType = EGestureType::Press;
    drag->GestureStart(&press);
    EXPECT_TRUE(drag->IsPressed());
    EXPECT_FALSE(drag->IsLit()) << "nothing before the update";
    EXPECT_TRUE(Journal().empty());
    Update();
    EXPECT_TRUE(drag->IsLit());
    drag->GestureEnd(&tap);
    EXPECT_TRUE(drag->IsPressed());
    SDragGestureEventInfo dragInfo;
    drag->DragStart(&dragInfo);
    drag->GestureCancel(&press);
    EXPECT_FALSE(drag->IsPressed());
    Update();
    EXPECT_TRUE(drag->IsLit()) << "dragging keeps it lit";
    drag->DragCancel(&dragInfo);
    // Pressed and released between two updates: no change is seen.
    drag->GestureStart(&press);
    drag->GestureEnd(&press);
    EXPECT_FALSE(drag->IsDragging());
    Update();
    Update();
    EXPECT_FALSE(drag->IsLit());
    EXPECT_EQ(Journal(), (std::vector<std::string>{kLightUp, kTurnOff}));
}

}  // namespace
}  // namespace smallwidgettest
