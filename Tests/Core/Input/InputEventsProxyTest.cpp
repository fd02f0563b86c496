// One widget's proxy: hooks once per transition, and its destruction sends
// whatever leave, release and cancel the widget is still owed.

#include "Tests/Core/Input/InputProbe.h"

#include "Core/Source/Input/ActiveWidgetsFilter.h"
#include "Core/Source/Input/InputEventsProxy.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Input/WidgetsInputManager.h"

#include <gtest/gtest.h>

namespace {

using namespace zk;
using inputtest::JournalOf;

class InputEventsProxyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scene.loaded);
        SetInput(input);
        input->GetWidgetsInputManager()->SetHierarchy(scene.hierarchy);
        a = scene.Probe("A");
        b = scene.Probe("B");
        ASSERT_TRUE(a && b);
        ProbeJournal().clear();
    }
    void TearDown() override { SetInput(nullptr); }

    IActiveWidgetsFilter* Filter() { return input->GetWidgetsInputManager()->GetActiveWidgetsFilter(); }

    inputtest::ProbeScene scene;
    std::shared_ptr<CNewInput> input = CNewInput::Create();
    std::shared_ptr<CInputProbe> a;
    std::shared_ptr<CInputProbe> b;
};

TEST_F(InputEventsProxyTest, EachTransitionSendsItsHookOnce) {
    auto proxy = std::make_shared<CInputEventsProxy>(a, 1);
    const vec2 at{10, 10};
    proxy->MoveOver(at);        // not over yet
    proxy->Leave(nullptr, at);  // not over yet
    proxy->Enter(nullptr, at);
    proxy->Enter(nullptr, at);
    proxy->ButtonDown(0, at);
    proxy->ButtonDown(0, at);
    proxy->Click(0, at);  // still down
    proxy->ButtonDown(5, at);
    proxy->ButtonUp(0, at);
    proxy->Click(0, at);
    proxy->TapClick(at);
    EXPECT_EQ(ProbeJournal(), (std::vector<std::string>{"A enter -", "A down 1", "A up 1", "A click 0", "A click 3"}));
    EXPECT_FALSE(proxy->IsFinished());  // still hovered
    proxy->Leave(b, at);
    EXPECT_TRUE(proxy->IsFinished());
}

TEST_F(InputEventsProxyTest, DestroyingAProxySendsTheMissingLeaveUpAndCancels) {
    const uint8_t layerBefore = a->GetRenderLayer();
    auto proxy = std::make_shared<CInputEventsProxy>(a, 1);
    proxy->Enter(nullptr, {10, 10});
    proxy->ButtonDown(0, {10, 10});
    proxy->ButtonDown(2, {10, 10});
    SDragGestureEventInfo drag;
    drag.State = EGestureState::Started;
    drag.Position = {10, 10};
    proxy->DispatchGesture(&drag);
    EXPECT_EQ(a->GetRenderLayer(), 13);
    drag.State = EGestureState::Updated;
    drag.Position = {160, 60};  // the widget's corner over B
    proxy->DispatchGesture(&drag);
    SGestureEventInfo longPress;
    longPress.GestureType = EGestureType::LongPress;
    longPress.State = EGestureState::Started;
    proxy->DispatchGesture(&longPress);
    SPinchGestureEventInfo pinch;
    pinch.GestureType = EGestureType::Pinch;
    pinch.State = EGestureState::Started;
    proxy->DispatchGesture(&pinch);
    ProbeJournal().clear();
    proxy.reset();
    EXPECT_EQ(ProbeJournal(), (std::vector<std::string>{"A leave -", "A up 1", "A up 3", "B itemdragleave A",
                                                        "A dragcancel s6", "A zoomcancel", "A gesturecancel k7"}));
    EXPECT_EQ(a->GetRenderLayer(), layerBefore);
    EXPECT_TRUE(Filter()->IsWidgetActive(a));
}

TEST_F(InputEventsProxyTest, DestroyingAGrabbingProxyCancelsTheGrabEvenWhenKept) {
    auto proxy = std::make_shared<CInputEventsProxy>(a, 1);
    a->keepGrab = true;
    SGrabGestureEventInfo grab;
    grab.State = EGestureState::Started;
    proxy->DispatchGesture(&grab);
    grab.State = EGestureState::Ended;
    proxy->DispatchGesture(&grab);
    EXPECT_TRUE(proxy->IsGestureActive(EGestureType::Grab));
    EXPECT_FALSE(Filter()->IsWidgetActive(a));
    ProbeJournal().clear();
    proxy.reset();
    EXPECT_EQ(ProbeJournal(), (std::vector<std::string>{"A grabcancel"}));
    EXPECT_TRUE(Filter()->IsWidgetActive(a));
}

TEST_F(InputEventsProxyTest, AWidgetThatLeftItsHierarchyIsForgottenSilently) {
    auto proxy = std::make_shared<CInputEventsProxy>(a, 1);
    proxy->Enter(nullptr, {10, 10});
    proxy->ButtonDown(0, {10, 10});
    scene.hierarchy->DestroyObject(std::static_pointer_cast<IHierarchyObject>(a));
    ProbeJournal().clear();
    EXPECT_TRUE(proxy->IsFinished());
    EXPECT_EQ(proxy->GetWidget(), nullptr);
    proxy->Leave(nullptr, {});
    proxy.reset();
    EXPECT_TRUE(ProbeJournal().empty());
}

TEST_F(InputEventsProxyTest, UpdatesEndsAndCancelsOfInactiveKindsAreIgnored) {
    auto proxy = std::make_shared<CInputEventsProxy>(a, 1);
    SDragGestureEventInfo drag;
    for (int state : {int(EGestureState::Updated), int(EGestureState::Ended), int(EGestureState::Cancelled), 9, -3}) {
        drag.State = state;
        proxy->DispatchGesture(&drag);
    }
    SGestureEventInfo odd;
    odd.GestureType = 40;
    odd.State = EGestureState::Started;
    proxy->DispatchGesture(&odd);
    EXPECT_FALSE(proxy->IsGestureActive(40));
    EXPECT_FALSE(proxy->IsButtonDown(7));
    EXPECT_TRUE(ProbeJournal().empty());
    EXPECT_TRUE(proxy->IsFinished());
}

}  // namespace
