// Low-level calls become widget and listener hooks in a hierarchy loaded from
// a file: hover, press, release, click, taps, drags over other widgets,
// click-to-pick and fast grabs, touch gestures, keys, characters, the wheel
// and gamepads; the active widgets filter restricts targets and kinds.

#include "Tests/Core/Input/InputProbe.h"
#include "Tests/Core/Input/InputTestSupport.h"

#include "Core/Source/Input/InputEventsProxy.h"
#include "Core/Source/Input/InputPositionsTransformer.h"
#include "ZarnelKernel/Source/Platform/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace {

using namespace zk;
using inputtest::JournalOf;

// Whether the lines appear in this order (each matched by prefix).
::testing::AssertionResult InOrder(const std::vector<std::string>& journal, const std::vector<std::string>& expected) {
    size_t at = 0;
    for (const std::string& want : expected) {
        while (at < journal.size() && journal[at].compare(0, want.size(), want) != 0) ++at;
        if (at == journal.size()) {
            std::string all;
            for (const std::string& line : journal) all += "\n  " + line;
            return ::testing::AssertionFailure() << "missing \"" << want << "\" in order; journal:" << all;
        }
        ++at;
    }
    return ::testing::AssertionSuccess();
}

size_t Count(const std::vector<std::string>& journal, const std::string& prefix) {
    return std::count_if(journal.begin(), journal.end(),
                         [&](const std::string& line) { return line.compare(0, prefix.size(), prefix) == 0; });
}

std::vector<std::string> WithoutOver(std::vector<std::string> lines) {
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const std::string& l) { return l.find(" over") != std::string::npos; }),
                lines.end());
    return lines;
}

class WidgetDeliveryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scene.loaded);
        input = CNewInput::Create();
        SetInput(input);
        source->cursor = {-50, -50};
        input->SetLowLevelInputSource(source);
        manager = input->GetWidgetsInputManager();
        a = scene.Probe("A");
        b = scene.Probe("B");
        listener = scene.Listener();
        ASSERT_TRUE(a && b && listener);
        manager->AddInputListener(listener, {});
        Frame();
        ProbeJournal().clear();
    }
    void TearDown() override {
        SetInput(nullptr);
        manager.reset();
        input.reset();
    }

    CLowLevelInput& Low() { return *input->GetLowLevelInput(); }
    void Frame() { input->ProcessQueuedEvents(scene.hierarchy); }
    void Move(const vec2& p) {
        Low().MouseMove(p, 0);
        Frame();
    }
    void ClickAt(const vec2& p, int button = 0) {
        Low().MouseDown(p, button, 0);
        Low().MouseUp(p, button, 0);
        Frame();
    }

    inputtest::ProbeScene scene;
    std::shared_ptr<inputtest::ScriptedSource> source = std::make_shared<inputtest::ScriptedSource>();
    std::shared_ptr<CNewInput> input;
    std::shared_ptr<CWidgetsInputManager> manager;
    std::shared_ptr<CInputProbe> a;
    std::shared_ptr<CInputProbe> b;
    std::shared_ptr<CListenerProbe> listener;
};

TEST_F(WidgetDeliveryTest, HoverEntersMovesOverAndLeavesOncePerTransition) {
    struct Step {
        vec2 at;
        std::vector<std::string> journal;
    };
    const Step steps[] = {
        {{50, 50}, {"A enter -", "L pointermove A"}},
        {{60, 50}, {"A over", "L pointermove A"}},
        {{150, 50}, {"A leave B", "B enter A", "L pointermove B"}},
        {{350, 50}, {"B leave -", "L pointermove -"}},
        {{360, 50}, {"L pointermove -"}},
    };
    for (const Step& step : steps) {
        ProbeJournal().clear();
        Move(step.at);
        EXPECT_EQ(ProbeJournal(), step.journal) << step.at.x;
    }
}

TEST_F(WidgetDeliveryTest, PressAndReleaseClickByButton) {
    listener->recordMoves = false;
    struct Case {
        int button;
        std::vector<std::string> widget;
        std::vector<std::string> listenerLines;
    };
    const Case cases[] = {
        {0,
         {"A enter -", "A down 1", "A up 1", "A click 0"},
         {"L pointerdown A 1", "L pointerup A 1", "L pointerclick A 1"}},
        {1, {"A down 2", "A up 2", "A click 1"}, {"L pointerdown A 2", "L pointerup A 2", "L pointerclick A 2"}},
        {2, {"A down 3", "A up 3", "A click 2"}, {"L pointerdown A 3", "L pointerup A 3", "L pointerclick A 3"}},
    };
    for (const Case& c : cases) {
        ProbeJournal().clear();
        ClickAt({50, 50}, c.button);
        EXPECT_EQ(WithoutOver(JournalOf("A ")), c.widget) << c.button;
        EXPECT_EQ(JournalOf("L "), c.listenerLines) << c.button;
    }
}

TEST_F(WidgetDeliveryTest, ReleaseOverAnotherWidgetClicksNothing) {
    listener->recordMoves = false;
    Low().MouseDown({50, 50}, 0, 0);
    Frame();
    Move({150, 50});
    Low().MouseUp({150, 50}, 0, 0);
    Frame();
    EXPECT_EQ(WithoutOver(JournalOf("A ")), (std::vector<std::string>{"A enter -", "A down 1", "A leave B", "A up 1"}));
    EXPECT_TRUE(JournalOf("B ").empty());
    EXPECT_EQ(JournalOf("L "),
              (std::vector<std::string>{"L pointerdown A 1", "L pointerup A 1", "L pointerclick - 1"}));
}

TEST_F(WidgetDeliveryTest, DragLiftsTheWidgetAndReportsTheWidgetsUnderIt) {
    a->expected = {0, 1};
    const uint8_t layerBefore = a->GetRenderLayer();
    Low().MouseDown({5, 5}, 0, 0);
    Frame();
    Move({30, 5});  // past the tap's tolerance: the drag begins
    ASSERT_TRUE(InOrder(ProbeJournal(), {"A dragstart"}));
    EXPECT_EQ(a->GetRenderLayer(), 13);
    EXPECT_FALSE(manager->GetActiveWidgetsFilter()->IsWidgetActive(a));  // hidden from hit tests
    Move({80, 30});
    Move({160, 30});  // the widget's corner is now over B
    Move({170, 30});
    Low().MouseUp({170, 30}, 0, 0);
    Frame();
    const std::vector<std::string>& j = ProbeJournal();
    EXPECT_TRUE(InOrder(j, {"A down 1", "A dragstart", "A dragupdate", "B itemdragenter A", "B itemdragover A",
                            "A up 1", "A dragend B", "B itemdropped A"}));
    EXPECT_EQ(Count(j, "A click"), 0u);
    EXPECT_EQ(Count(j, "B enter"), 0u);
    EXPECT_EQ(Count(j, "B itemdragleave"), 0u);
    EXPECT_EQ(a->layerSeenAtDragStart, 13);
    EXPECT_EQ(a->GetRenderLayer(), layerBefore);
    EXPECT_TRUE(manager->GetActiveWidgetsFilter()->IsWidgetActive(a));
    EXPECT_NEAR(a->GetPositionAbsolute().x, 165.0f, 0.01f);  // keeps its place under the pointer
}

TEST_F(WidgetDeliveryTest, DragStartHandlerMayLeaveTheLayerAlone) {
    a->expected = {0, 1};
    a->dragLayer = -1;
    const uint8_t layerBefore = a->GetRenderLayer();
    Low().MouseDown({5, 5}, 0, 0);
    Frame();
    Move({30, 5});
    EXPECT_EQ(a->GetRenderLayer(), layerBefore);
    Low().MouseUp({30, 5}, 0, 0);
    Frame();
    EXPECT_TRUE(InOrder(ProbeJournal(), {"A dragstart", "A dragend"}));
    EXPECT_EQ(a->GetRenderLayer(), layerBefore);
}

TEST_F(WidgetDeliveryTest, ClickPicksUpAGrabbableWidgetAndTheNextClickDropsIt) {
    a->expected = {0, 1, 2};
    ClickAt({50, 50});
    EXPECT_TRUE(InOrder(ProbeJournal(), {"A down 1", "A up 1", "A grabstart"}));
    EXPECT_EQ(Count(ProbeJournal(), "A click"), 0u);
    ProbeJournal().clear();
    Move({150, 60});
    EXPECT_EQ(JournalOf("A "), (std::vector<std::string>{"A grabupdate"}));
    EXPECT_EQ(JournalOf("L "), (std::vector<std::string>{"L gupdate A k2"}));  // the grab, not a pointer move
    EXPECT_NEAR(a->GetPositionAbsolute().x, 100.0f, 0.01f);
    ClickAt({150, 60});
    EXPECT_TRUE(InOrder(ProbeJournal(), {"A grabupdate", "A down 1", "A up 1", "A grabend"}));
    ProbeJournal().clear();
    Move({250, 60});  // dropped: the pointer hovers again
    EXPECT_EQ(Count(ProbeJournal(), "A grabupdate"), 0u);
}

TEST_F(WidgetDeliveryTest, KeptGrabStaysActiveUntilAnotherEnd) {
    a->expected = {0, 1, 2};
    a->keepGrab = true;
    ClickAt({50, 50});
    ClickAt({50, 50});
    EXPECT_EQ(Count(ProbeJournal(), "A grabend"), 1u);
    a->keepGrab = false;
    ClickAt({50, 50});
    EXPECT_EQ(Count(ProbeJournal(), "A grabend"), 2u);
    ProbeJournal().clear();
    ClickAt({50, 50});
    EXPECT_TRUE(InOrder(ProbeJournal(), {"A grabstart"}));  // picked up anew
}

TEST_F(WidgetDeliveryTest, APressOnAWidgetThatGrabsOnPressStartsItsGrabAndTheReleaseReachesTheEnd) {
    // Drags and grabs, no taps: only the release itself can end the grab.
    a->expected = {1, 2};
    a->grabsOnPress = true;
    a->keepGrab = true;
    Low().MouseDown({50, 50}, 0, 0);
    Frame();
    EXPECT_TRUE(InOrder(ProbeJournal(), {"A down 1", "A grabstart"}));
    EXPECT_EQ(Count(ProbeJournal(), "A up"), 0u) << "grabbed before the release";
    Low().MouseUp({50, 50}, 0, 0);
    Frame();
    EXPECT_EQ(Count(ProbeJournal(), "A grabend"), 1u) << "the release of the grabbing click";
    a->keepGrab = false;
    ClickAt({150, 60});
    EXPECT_EQ(Count(ProbeJournal(), "A grabend"), 2u) << "the next click ends the kept grab";
    EXPECT_EQ(Count(ProbeJournal(), "A grabstart"), 1u) << "and picks nothing up anew";
}

TEST_F(WidgetDeliveryTest, APressGrabDraggedOnEndsWithTheDragAndWithoutTheAnswerAPressGrabsNothing) {
    a->expected = {1, 2};
    a->grabsOnPress = true;
    // Pressed and dragged on: the drag's end ends the grab, once.
    Move({50, 50});
    Low().MouseDown({50, 50}, 0, 0);
    Low().MouseMove({90, 50}, 0);
    Low().MouseMove({250, 60}, 0);
    Low().MouseUp({250, 60}, 0, 0);
    Frame();
    EXPECT_EQ(Count(ProbeJournal(), "A grabstart"), 1u);
    EXPECT_EQ(Count(ProbeJournal(), "A grabend"), 1u);
    EXPECT_EQ(Count(ProbeJournal(), "A dragstart"), 0u) << "the drag belongs to the grab";

    // Without the answer a press starts nothing.
    ProbeJournal().clear();
    a->grabsOnPress = false;
    b->expected = {1, 2};
    Move({150, 50});
    Low().MouseDown({150, 50}, 0, 0);
    Frame();
    EXPECT_EQ(Count(ProbeJournal(), "B grabstart"), 0u);
    EXPECT_TRUE(InOrder(ProbeJournal(), {"B down 1"}));
    Low().MouseUp({150, 50}, 0, 0);
    Frame();
    EXPECT_EQ(Count(ProbeJournal(), "B grab"), 0u);
}

TEST_F(WidgetDeliveryTest, QuickMouseDragOfAGrabbableWidgetBecomesAFastGrab) {
    a->expected = {0, 1, 2};
    Low().MouseDown({5, 5}, 0, 0);
    Low().MouseMove({40, 5}, 0);
    Low().MouseUp({40, 5}, 0, 0);
    Frame();
    EXPECT_TRUE(InOrder(ProbeJournal(), {"A dragstart", "A dragcancel s6", "A grabstart fast"}));
    EXPECT_TRUE(a->lastFastGrab);
    EXPECT_EQ(Count(ProbeJournal(), "A dragend"), 0u);
}

TEST_F(WidgetDeliveryTest, FastGrabBoundariesOfTimeAndDistance) {
    struct Case {
        uint32_t elapsedMs;
        float distance;
        bool blocked;
        bool fastGrab;
    };
    const Case cases[] = {
        {100, 10.0f, false, true},   {100, 299.0f, false, true}, {120, 10.0f, false, false},
        {100, 300.0f, false, false}, {100, 10.0f, true, false},
    };
    for (const Case& c : cases) {
        input->ResetState(false);
        a->expected = {0, 1, 2};
        a->fastGrabBlocked = c.blocked;
        a->SetPosition(vec2{0, 0});  // a drag end moves it
        Move({-20, -20});
        Move({5, 5});  // a fresh main proxy for A
        ProbeJournal().clear();
        SDragGestureEventInfo drag;
        drag.State = EGestureState::Started;
        drag.Position = drag.StartPosition = {5, 5};
        manager->OnGestureStart(CWidgetsInputManager::kMainKey, &drag);
        drag.TimeStamp = GetTickTime() - c.elapsedMs;
        drag.State = EGestureState::Ended;
        drag.Position = {5 + c.distance, 5};
        manager->OnGestureEnd(CWidgetsInputManager::kMainKey, &drag);
        const std::vector<std::string>& j = ProbeJournal();
        EXPECT_EQ(Count(j, "A grabstart fast") == 1, c.fastGrab) << c.elapsedMs << " " << c.distance;
        EXPECT_EQ(Count(j, "A dragend") == 1, !c.fastGrab) << c.elapsedMs << " " << c.distance;
        manager->ResetInput();
    }
}

TEST_F(WidgetDeliveryTest, TouchTapClicksAsTouchAndTellsTheListeners) {
    Low().TouchBegan(1, {150, 50}, true, 0);
    Low().TouchEnded(1, {150, 50}, true, 0);
    Frame();
    EXPECT_EQ(JournalOf("B "), (std::vector<std::string>{"B click 3"}));
    EXPECT_TRUE(InOrder(JournalOf("L "), {"L tap B"}));
}

TEST_F(WidgetDeliveryTest, TwoFingerPinchAndRotationReachTheWidget) {
    struct Case {
        std::set<int> expected;
        vec2 secondTo;
        std::vector<std::string> journal;
    };
    const Case cases[] = {
        {{3}, {200, 50}, {"B zoomstart", "B zoomend"}},
        {{4}, {170, 90}, {"B rotatestart", "B rotateend"}},
    };
    for (const Case& c : cases) {
        b->expected = c.expected;
        ProbeJournal().clear();
        Low().TouchBegan(1, {110, 50}, true, 0);
        Low().TouchBegan(2, {170, 50}, false, 0);
        Frame();
        Low().TouchMoved(2, {(170 + c.secondTo.x) / 2, (50 + c.secondTo.y) / 2}, false, 0);
        Frame();
        Low().TouchMoved(2, c.secondTo, false, 0);
        Frame();
        Low().TouchEnded(2, c.secondTo, false, 0);
        Low().TouchEnded(1, {110, 50}, true, 0);
        Frame();
        EXPECT_TRUE(InOrder(JournalOf("B "), c.journal)) << *c.expected.begin();
        EXPECT_TRUE(InOrder(JournalOf("L "), {"L gstart B", "L gend B"}));
    }
}

TEST_F(WidgetDeliveryTest, LongPressStartsAfterItsTimeInAFrameWithoutRecords) {
    b->expected = {7};
    Low().TouchBegan(1, {150, 50}, true, 0);
    Frame();
    EXPECT_EQ(Count(ProbeJournal(), "B gesturestart"), 0u);
    std::this_thread::sleep_for(std::chrono::milliseconds(330));
    Frame();
    EXPECT_TRUE(InOrder(ProbeJournal(), {"B gesturestart k7"}));
    Low().TouchEnded(1, {150, 50}, true, 0);
    Frame();
    EXPECT_TRUE(InOrder(ProbeJournal(), {"B gesturestart k7", "B gestureend k7"}));
}

TEST_F(WidgetDeliveryTest, PerformedAndFailedGesturesOfATouchSequence) {
    b->expected = {0, 6, 10};
    const int key = manager->FindGestureOwner(150, 50, false, false);
    ASSERT_EQ(key, CWidgetsInputManager::kTouchKey);
    for (int kind : {6, 10, 12}) {  // flick, four-finger tap, a kind the widget does not expect
        SFlickGestureEventInfo record;
        record.GestureType = kind;
        record.State = EGestureState::Performed;
        manager->OnGesturePerformed(key, &record);
    }
    EXPECT_EQ(JournalOf("B "), (std::vector<std::string>{"B performed k6", "B performed k10"}));
    EXPECT_EQ(JournalOf("L "),
              (std::vector<std::string>{"L gperformed B k6", "L gperformed B k10", "L gperformed - k12"}));
    SGestureEventInfo failed;
    failed.GestureType = 6;
    failed.State = EGestureState::Failed;
    manager->OnGestureFailed(key, &failed);
    EXPECT_TRUE(manager->GetProxy(key)->HasGestureFailed(6));
    EXPECT_EQ(JournalOf("L ").size(), 3u);  // failures reach no listener
    manager->ReleaseOwner(key);
}

TEST_F(WidgetDeliveryTest, KeysCharactersWheelAndGamepadsReachTheirListeners) {
    manager->AddGamepadListener(listener);
    manager->AddGamepadListener(listener);  // once only
    manager->AddCharInputWidget(a);
    Move({50, 50});
    ProbeJournal().clear();
    Low().KeyDown(36, 0);
    Low().KeyUp(36, 0);
    Low().Char(65);
    Low().MouseWheel(72, 0);
    Low().GamepadTrigger(0, 1, 0.8f);
    Low().GamepadButtonDown(0, 30);  // beyond the pad's buttons
    Frame();
    // The hierarchy's walk gives the character to every widget, then the
    // listeners hear it, then the registered character widgets.
    EXPECT_EQ(ProbeJournal(),
              (std::vector<std::string>{"L keydown 36 m0", "L keyup 36 m0", "A char 65", "B char 65", "C char 65",
                                        "L text 65", "A char 65", "A wheel 72", "L wheel A 72", "L padconnected 0",
                                        "L padtrigger 0 1", "L paddown 0 13"}));
    manager->RemoveGamepadListener(listener);
    manager->RemoveCharInputWidget(a);
    ProbeJournal().clear();
    Low().GamepadButtonDown(0, 1);
    Low().Char(66);
    Frame();
    EXPECT_EQ(ProbeJournal(), (std::vector<std::string>{"A char 66", "B char 66", "C char 66", "L text 66"}));
}

// Gamepad listeners are told in the order they were first added; a second
// add is ignored, a removal takes the listener out wherever it stands, and
// adding it again puts it last.
TEST_F(WidgetDeliveryTest, GamepadListenersKeepTheirFirstAddOrderAcrossRemovals) {
    auto second = std::dynamic_pointer_cast<CListenerProbe>(
        scene.hierarchy->CreateObject("CListenerProbe", "M", scene.hierarchy->GetRoot()));
    ASSERT_TRUE(second);
    const auto heard = [&] {
        ProbeJournal().clear();
        Low().GamepadButtonDown(0, 1);
        Frame();
        std::vector<std::string> lines;
        for (const std::string& line : ProbeJournal())
            if (line.find(" paddown ") != std::string::npos) lines.push_back(line.substr(0, 1));
        return lines;
    };
    manager->AddGamepadListener(listener);
    manager->AddGamepadListener(second);
    manager->AddGamepadListener(listener);
    EXPECT_EQ(heard(), (std::vector<std::string>{"L", "M"}));
    manager->RemoveGamepadListener(listener);
    manager->RemoveGamepadListener(listener);  // no longer listed: nothing to do
    EXPECT_EQ(heard(), (std::vector<std::string>{"M"}));
    manager->AddGamepadListener(listener);
    manager->AddGamepadListener(second);
    EXPECT_EQ(heard(), (std::vector<std::string>{"M", "L"}));
    manager->RemoveGamepadListener(second);
    manager->RemoveGamepadListener(listener);
    EXPECT_EQ(heard(), std::vector<std::string>{});
    // Gone listeners are told nothing, and the one added after them is.
    manager->AddGamepadListener(second);
    manager->AddGamepadListener(listener);
    scene.hierarchy->DestroyObject(second->GetObjectSelf());
    second.reset();
    EXPECT_EQ(heard(), (std::vector<std::string>{"L"}));
    manager->RemoveGamepadListener(listener);
}

TEST_F(WidgetDeliveryTest, ListenerAddedTwiceHearsTwiceAndIsRemovedWhole) {
    manager->AddInputListener(listener, {});
    Low().KeyDown(40, 0);
    Frame();
    EXPECT_EQ(Count(ProbeJournal(), "L keydown 40"), 2u);
    manager->RemoveInputListener(listener);
    ProbeJournal().clear();
    Low().KeyDown(41, 0);
    Frame();
    EXPECT_TRUE(ProbeJournal().empty());
}

TEST_F(WidgetDeliveryTest, OwnerGesturesJoinWidgetAndListenersNeverGrabForTheMouse) {
    manager->RemoveInputListener(listener);
    manager->AddInputListener(listener, {7});
    a->expected = {0, 1, 2};
    b->expected = {0, 2};
    struct Case {
        vec2 at;
        bool mouse;
        std::set<int> kinds;
    };
    const Case cases[] = {
        {{50, 50}, true, {0, 1, 7}},
        {{150, 50}, false, {0, 2, 7}},
        {{350, 50}, false, {7}},
    };
    for (const Case& c : cases) {
        if (c.mouse) Move(c.at);
        const int key = manager->FindGestureOwner(c.at.x, c.at.y, c.mouse, false);
        std::set<int> kinds;
        manager->GetOwnerGestures(key, kinds);
        EXPECT_EQ(kinds, c.kinds) << c.at.x;
        // An active key keeps its proxy.
        std::shared_ptr<CInputEventsProxy> proxy = manager->GetProxy(key);
        EXPECT_EQ(manager->FindGestureOwner(250, 50, c.mouse, false), key);
        EXPECT_EQ(manager->GetProxy(key), proxy);
        manager->ReleaseOwner(key);
    }
}

TEST_F(WidgetDeliveryTest, FilterRestrictsTargetsAndGestureKinds) {
    IActiveWidgetsFilter* filter = manager->GetActiveWidgetsFilter();
    filter->AddBlockedClass("CWidget", FilterTutorial);
    filter->AddActiveWidget(b, FilterTutorial);
    b->expected = {0, 1};
    filter->SetGestureKinds({0}, FilterTutorial);
    listener->recordMoves = false;
    ClickAt({50, 50});
    EXPECT_TRUE(JournalOf("A ").empty());
    EXPECT_TRUE(InOrder(JournalOf("L "), {"L pointerdown - 1", "L pointerclick - 1"}));
    std::set<int> kinds;
    int key = manager->FindGestureOwner(150, 50, false, false);
    manager->GetOwnerGestures(key, kinds);
    EXPECT_EQ(kinds, (std::set<int>{0}));
    manager->ReleaseOwner(key);
    filter->AddGestureException(b, FilterTutorial);
    key = manager->FindGestureOwner(150, 50, false, false);
    manager->GetOwnerGestures(key, kinds);
    EXPECT_EQ(kinds, (std::set<int>{0, 1}));
    manager->ReleaseOwner(key);
    filter->ClearFilter(FilterTutorial);
    ProbeJournal().clear();
    ClickAt({50, 50});
    EXPECT_TRUE(InOrder(JournalOf("A "), {"A enter -", "A down 1", "A up 1", "A click 0"}));
}

TEST_F(WidgetDeliveryTest, ResetDuringTheInputFrameWaitsForItsEnd) {
    Move({50, 50});
    ProbeJournal().clear();
    manager->BeginInputFrame();
    manager->ResetInput();
    manager->ReleaseWidget(a);  // ignored inside the frame
    EXPECT_TRUE(ProbeJournal().empty());
    manager->EndInputFrame();
    EXPECT_EQ(ProbeJournal(), (std::vector<std::string>{"A leave -"}));
    EXPECT_EQ(manager->GetMainProxy(), nullptr);
}

TEST_F(WidgetDeliveryTest, DestroyingAHoveredPressedWidgetEndsItsHoverAndPress) {
    Low().MouseDown({50, 50}, 0, 0);
    Frame();
    ProbeJournal().clear();
    scene.hierarchy->DestroyObject(std::static_pointer_cast<IHierarchyObject>(a));
    EXPECT_EQ(JournalOf("A "), (std::vector<std::string>{"A leave -", "A up 1"}));
    EXPECT_EQ(manager->GetMainProxy(), nullptr);
}

TEST_F(WidgetDeliveryTest, HoverFollowsAWidgetThatMovesUnderAStillMouse) {
    Move({50, 50});
    ProbeJournal().clear();
    Frame();  // idle, nothing moved
    EXPECT_TRUE(JournalOf("A ").empty());
    a->SetPosition(vec2{400, 0});
    b->SetPosition(vec2{0, 0});
    Frame();
    EXPECT_EQ(JournalOf("A "), (std::vector<std::string>{"A leave B"}));
    EXPECT_EQ(JournalOf("B "), (std::vector<std::string>{"B enter A"}));
    source->primary = 8;  // a touch-first device has no hover to follow
    source->capabilities |= CapabilityTouch;
    input->RefreshDevices();
    Move({50, 50});
    b->SetPosition(vec2{100, 0});
    ProbeJournal().clear();
    Frame();
    EXPECT_TRUE(JournalOf("B ").empty());
}

TEST_F(WidgetDeliveryTest, LockedInputFindsNoWidget) {
    input->GetPositionsTransformer()->SetInputLocked(true);
    EXPECT_EQ(scene.hierarchy->GetWidgetAt({50, 50}, false), nullptr);
    Move({50, 50});
    EXPECT_TRUE(JournalOf("A ").empty());
    input->GetPositionsTransformer()->SetInputLocked(false);
    Move({55, 50});
    EXPECT_EQ(JournalOf("A "), (std::vector<std::string>{"A enter -"}));
}

TEST_F(WidgetDeliveryTest, ActiveGesturesListTheRunningKindsPerWidget) {
    a->expected = {0, 1};
    Low().MouseDown({5, 5}, 0, 0);
    Frame();
    Move({30, 5});
    std::vector<std::shared_ptr<SActiveGesturesInfo>> active;
    manager->GetActiveGestures(active);
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0]->Widget.lock(), a);
    EXPECT_EQ(active[0]->Gestures, (std::set<int>{1}));
}

TEST_F(WidgetDeliveryTest, RequestedFastGrabStartsAtTheEndOfTheFrame) {
    struct Case {
        bool throughRecognizers;
        std::vector<std::string> journal;
    };
    const Case cases[] = {
        {false, {"A enter -", "A grabstart"}},
        {true, {"A grabstart"}},
    };
    for (const Case& c : cases) {
        input->ResetState(false);
        ProbeJournal().clear();
        a->expected = {0};
        EXPECT_FALSE(manager->RequestFastGrab(a, c.throughRecognizers));  // expects no grab
        EXPECT_FALSE(manager->RequestFastGrab(nullptr, c.throughRecognizers));
        a->expected = {0, 1, 2};
        ASSERT_TRUE(manager->RequestFastGrab(a, c.throughRecognizers));
        EXPECT_TRUE(ProbeJournal().empty());
        Frame();
        EXPECT_EQ(JournalOf("A "), c.journal) << c.throughRecognizers;
        EXPECT_EQ(manager->IsInInputFrame(), false);
        manager->ResetInput();
    }
}

TEST_F(WidgetDeliveryTest, BadInputIsIgnoredWithoutACrash) {
    Move({50, 50});
    ProbeJournal().clear();
    for (int button : {-1, 3, 40}) {
        manager->MouseButtonDown({50, 50}, button, 0);
        manager->MouseButtonUp({50, 50}, button, 0);
    }
    EXPECT_TRUE(JournalOf("A ").empty());
    EXPECT_EQ(Count(ProbeJournal(), "L pointerdown A 136"), 3u);
    manager->OnTap(CWidgetsInputManager::kMainKey, nullptr);
    manager->OnGestureStart(CWidgetsInputManager::kMainKey, nullptr);
    manager->OnGestureFailed(CWidgetsInputManager::kTouchKey, nullptr);
    const int key = manager->FindGestureOwner(50, 50, false, false);
    for (int kind : {-5, 24, 40}) {
        SGestureEventInfo record;
        record.GestureType = kind;
        record.State = EGestureState::Started;
        manager->OnGestureStart(key, &record);
        record.State = EGestureState::Cancelled;
        manager->OnGestureCancel(key, &record);
    }
    manager->ReleaseOwner(key);
    for (int unknown : {-1, 5, 12345}) {
        std::set<int> kinds{9};
        manager->GetOwnerGestures(unknown, kinds);
        EXPECT_TRUE(kinds.empty());
        EXPECT_FALSE(manager->CanStartSecondDrag(unknown, {50, 50}));
        EXPECT_FALSE(manager->IsOwnerAlive(unknown));
        manager->ReleaseOwner(unknown);
    }
    EXPECT_TRUE(JournalOf("A ").empty());
    // NaN and huge positions are clamped before any hit test.
    Low().MouseMove({std::nanf(""), std::nanf("")}, 0);
    Frame();
    Low().MouseDown({1e30f, -1e30f}, 0, 0);
    Low().MouseUp({1e30f, -1e30f}, 0, 0);
    Frame();
    EXPECT_TRUE(std::isfinite(input->GetPointerPosition().x));
    EXPECT_EQ(Count(ProbeJournal(), "A click"), 0u);
}

}  // namespace
