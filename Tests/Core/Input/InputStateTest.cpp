// The input state: records to listener calls, keys and modifiers, pads,
// pointer tracking, gesture sequences and their resolution, reset.

#include "Tests/Core/Input/InputTestSupport.h"

#include "Core/Source/Input/GestureSequence.h"
#include "Core/Source/Input/InputPositionsTransformer.h"
#include "Core/Source/Input/InputState.h"
#include "Tests/Core/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zk {
namespace {

// A game-defined recogniser (kinds 11 to 20) with a scripted rule: it is
// recognised on the first event of the chosen phase; continuous ones start
// and end on an up event; relations come from the test.
class ScriptedRecognizer : public IGestureRecognizer {
public:
    ScriptedRecognizer(int kind, bool discrete, int recognizeOnPhase) : m_RecognizeOnPhase(recognizeOnPhase) {
        GestureType = kind;
        IsDiscrete = discrete;
    }
    std::set<int> GetRequiredFailures() override { return requiredFailures; }
    std::set<int> GetBlockedGestures() override { return blocked; }
    std::set<int> GetSimultaneousGestures() override { return simultaneous; }
    void ProcessPointerEvent(const SPointerEvent& e) override {
        events.push_back(e);
        if (IsFinished()) return;
        if (State == EGestureState::Possible && e.phase == m_RecognizeOnPhase) State = EGestureState::Recognized;
        if (!IsDiscrete && e.phase == PointerEnded &&
            (State == EGestureState::Started || State == EGestureState::Updated)) {
            State = EGestureState::Ended;
            SGestureEventInfo info{0, GestureType, State};
            Listener->OnGestureEnd(SequenceKey, &info);
        }
    }
    void Update(unsigned) override { ++updates; }
    void Reset() override { State = EGestureState::Possible; }
    void Begin() override {
        if (State != EGestureState::Recognized) return;
        State = IsDiscrete ? EGestureState::Performed : EGestureState::Started;
        SGestureEventInfo info{0, GestureType, State};
        if (IsDiscrete) {
            Listener->OnGesturePerformed(SequenceKey, &info);
        } else {
            Listener->OnGestureStart(SequenceKey, &info);
        }
    }
    void Fail() override {
        if (State == EGestureState::Possible || State == EGestureState::Recognized) State = EGestureState::Failed;
    }
    void Cancel() override {
        if (IsDiscrete) {
            State = EGestureState::Failed;
        } else if (State == EGestureState::Started || State == EGestureState::Updated) {
            State = EGestureState::Cancelled;
            SGestureEventInfo info{0, GestureType, State};
            Listener->OnGestureCancel(SequenceKey, &info);
        }
    }

    std::set<int> requiredFailures, blocked, simultaneous;
    std::vector<SPointerEvent> events;
    int updates = 0;

private:
    int m_RecognizeOnPhase;
};

// The sets left out of a spec's braces start empty.
struct RecognizerSpec {
    int kind;
    bool discrete;
    int recognizeOnPhase;
    std::set<int> requiredFailures = {}, blocked = {}, simultaneous = {};
};

class InputStateTest : public ::testing::Test {
protected:
    void SetUp() override { input->SetLowLevelInputSource(input.source); }
    void TearDown() override {
        for (int kind = 11; kind <= 20; ++kind) RegisterGestureRecognizerFactory(kind, nullptr);
    }

    void Register(const std::vector<RecognizerSpec>& specs) {
        for (const RecognizerSpec& s : specs) {
            RegisterGestureRecognizerFactory(s.kind, [s] {
                auto r = std::make_shared<ScriptedRecognizer>(s.kind, s.discrete, s.recognizeOnPhase);
                r->requiredFailures = s.requiredFailures;
                r->blocked = s.blocked;
                r->simultaneous = s.simultaneous;
                return r;
            });
            input.manager->gestures.insert(s.kind);
        }
    }
    ScriptedRecognizer& Recognizer(int key, int kind) {
        std::shared_ptr<CGestureSequence> sequence = input->GetInputState().GetSequence(key);
        EXPECT_TRUE(sequence);
        static ScriptedRecognizer none(-1, true, -1);
        if (!sequence) return none;
        auto r = std::dynamic_pointer_cast<ScriptedRecognizer>(sequence->FindRecognizer(kind));
        return r ? *r : none;
    }
    void Frame() {
        input.manager->calls.clear();
        input->ProcessQueuedEvents(nullptr);
    }
    ILowLevelInput& Queue() { return *input.source->input; }
    std::vector<std::string>& Calls() { return input.manager->calls; }
    void Feed(std::vector<SLowLevelEvent> records) {
        input.manager->calls.clear();
        std::list<SLowLevelEvent> list(records.begin(), records.end());
        input->GetInputState().ProcessInputChanges(list, input.manager);
    }

    inputtest::ScopedInput input;
};

SLowLevelEvent Touch(int id, int phase, vec2 p, uint32_t time) {
    SLowLevelEvent r;
    r.type = EventTouch;
    r.pointerEvent.id = id;
    r.pointerEvent.phase = phase;
    r.pointerEvent.position = p;
    r.pointerEvent.time = time;
    return r;
}

SLowLevelEvent Record(int type, int gamepad, int button, vec2 value = {}) {
    SLowLevelEvent r;
    r.type = type;
    r.gamepad = gamepad;
    r.button = button;
    r.key = button;
    r.gamepadValue = value;
    return r;
}

TEST_F(InputStateTest, LeftClickOpensAMouseSequenceInOrder) {
    Register({{11, true, PointerEnded}});
    Queue().MouseDown({5, 6}, 0, 0);
    Frame();
    // The queued move and the button's own move merged; the button record
    // moves the pointer once more before the press.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"move 5,6", "move 5,6", "down 5,6 b0", "owner 5,6 mouse"}));
    ASSERT_EQ(Recognizer(999, 11).events.size(), 1u);
    EXPECT_EQ(Recognizer(999, 11).events[0].id, kMousePointerId);
    EXPECT_EQ(Recognizer(999, 11).events[0].phase, PointerBegan);
    Queue().MouseUp({5, 6}, 0, 0);
    Frame();
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"move 5,6", "move 5,6", "up 5,6 b0", "performed 999 k11", "release 999"}));
    EXPECT_EQ(input->GetInputState().GetSequenceCount(), 0u);  // all finished: retired
}

TEST_F(InputStateTest, RightClickRoutesNoPointerEvent) {
    Register({{11, true, PointerEnded}});
    Queue().MouseDown({1, 1}, 1, 0);
    Queue().MouseUp({1, 1}, 1, 0);
    Frame();
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"move 1,1", "move 1,1", "down 1,1 b1", "move 1,1", "move 1,1", "up 1,1 b1"}));
    EXPECT_EQ(input->GetInputState().GetSequenceCount(), 0u);
    EXPECT_TRUE(input->WasKeyPressed(2));
    EXPECT_TRUE(input->WasKeyReleased(2));
}

TEST_F(InputStateTest, MovesRouteOnlyWhileTheLeftButtonIsHeld) {
    Register({{11, false, PointerBegan}});
    Feed({Record(EventPointerMove, 0, 0)});
    EXPECT_EQ(input->GetInputState().GetSequenceCount(), 0u);
    SLowLevelEvent down = Record(EventMouseDown, 0, 0);
    down.position = {10, 10};
    down.pointerEvent.time = 1000;
    SLowLevelEvent move = Record(EventPointerMove, 0, 0);
    move.position = {20, 10};
    move.pointerEvent.time = 1500;
    Feed({down, move});
    const ScriptedRecognizer& r = Recognizer(999, 11);
    ASSERT_EQ(r.events.size(), 2u);
    EXPECT_EQ(r.events[1].phase, PointerMoved);
    EXPECT_EQ(r.events[1].id, kMousePointerId);
    EXPECT_EQ(r.events[1].previousPosition, (vec2{10, 10}));
    EXPECT_FLOAT_EQ(r.events[1].velocity.x, 20.0f);  // 10 px in 0.5 s
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "start 999 k11"), 1);
}

TEST_F(InputStateTest, FramesWithoutRecordsUpdateRecognizersAndReportIdleInside) {
    Register({{11, false, -1}});
    Feed({Touch(3, PointerBegan, {1, 1}, 10)});
    ScriptedRecognizer& r = Recognizer(123, 11);
    EXPECT_EQ(r.updates, 0);
    input.source->input->PointerEntered();
    Frame();  // a record: no update, no idle
    EXPECT_EQ(r.updates, 0);
    Frame();
    EXPECT_EQ(r.updates, 1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"idle"}));
    Feed({Record(EventPointerLeft, 0, 0)});
    Feed({});
    EXPECT_EQ(r.updates, 2);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(InputStateTest, KeysModifiersAndAutoRepeat) {
    struct Step {
        int type, key, modifiers;
        std::vector<std::string> calls;
    } steps[] = {
        {EventKeyDown, 14, ModifierShift, {"keydown 14 m2"}},
        {EventKeyDown, 36, ModifierShift | ModifierControl, {"keydown 13 m6", "keydown 36 m6"}},
        {EventKeyDown, 36, ModifierShift | ModifierControl, {}},  // auto-repeat
        {EventKeyDown, 36, ModifierShift, {"keyup 13 m2"}},       // Control dropped first
        {EventKeyUp, 36, ModifierShift, {"keyup 36 m2"}},
        {EventKeyUp, 36, 0, {"keyup 14 m0"}},
        {EventKeyDown, 200, ModifierAlt | ModifierCommand, {"keydown 12 m1", "keydown 8 m9"}},  // key dropped
        {EventKeyUp, -3, 0, {"keyup 12 m8", "keyup 8 m0"}},
    };
    for (const Step& s : steps) {
        SLowLevelEvent r = Record(s.type, 0, 0);
        r.key = s.key;
        r.modifiers = s.modifiers;
        Feed({r});
        EXPECT_EQ(Calls(), s.calls) << s.type << " " << s.key;
    }
    EXPECT_FALSE(input->IsKeyDown(200));
    EXPECT_FALSE(input->WasKeyPressed(200));
}

TEST_F(InputStateTest, WasKeyPressedOnlyInTheFrameOfTheFirstRecord) {
    Queue().KeyDown(40, 0);
    Frame();
    EXPECT_TRUE(input->WasKeyPressed(40));
    Queue().KeyDown(40, 0);
    Frame();
    EXPECT_FALSE(input->WasKeyPressed(40));
    EXPECT_TRUE(input->IsKeyDown(40));
    Queue().KeyUp(40, 0);
    Frame();
    EXPECT_TRUE(input->WasKeyReleased(40));
    EXPECT_FALSE(input->IsKeyDown(40));
}

TEST_F(InputStateTest, TriggerHysteresis) {
    Feed({Record(EventGamepadConnected, 0, 0)});
    const struct {
        float value;
        std::vector<std::string> calls;
    } steps[] = {
        {0.0f, {"trigger 0 1"}},
        {0.5f, {"trigger 0 1"}},
        {0.8f, {"trigger 0 1", "paddown 0 13"}},
        {0.5f, {"trigger 0 1"}},
        {0.3f, {"trigger 0 1", "padup 0 13"}},
    };
    for (const auto& s : steps) {
        Feed({Record(EventGamepadTrigger, 0, 1, {s.value, 0})});
        EXPECT_EQ(Calls(), s.calls) << s.value;
        EXPECT_FLOAT_EQ(input->GetGamepadTrigger(0, 1), s.value);
    }
    Feed({Record(EventGamepadTrigger, 0, 2, {0.71f, 0}), Record(EventGamepadTrigger, 0, 3, {0.9f, 0})});
    EXPECT_EQ(Calls(), (std::vector<std::string>{"trigger 0 2", "paddown 0 14"}));
}

TEST_F(InputStateTest, StickShiftButtonsAtSeventyHundredths) {
    Feed({Record(EventGamepadConnected, 1, 0)});
    Feed({Record(EventGamepadStick, 1, 1, {0.7f, 0.0f})});
    EXPECT_EQ(Calls(), (std::vector<std::string>{"stick 1 1"}));
    Feed({Record(EventGamepadStick, 1, 1, {0.0f, 0.71f})});
    EXPECT_EQ(Calls(), (std::vector<std::string>{"stick 1 1", "paddown 1 17"}));
    Feed({Record(EventGamepadStick, 1, 2, {0.6f, 0.6f}), Record(EventGamepadStick, 1, 1, {0.3f, 0.2f})});
    EXPECT_EQ(Calls(), (std::vector<std::string>{"stick 1 2", "paddown 1 18", "stick 1 1", "padup 1 17"}));
    EXPECT_EQ(input->GetGamepadStick(1, 2), (vec2{0.6f, 0.6f}));
    Feed({Record(EventGamepadStick, 1, -1, {1, 1}), Record(EventGamepadStick, 1, 3, {1, 1})});
    EXPECT_TRUE(Calls().empty());
}

TEST_F(InputStateTest, UnknownPadsAnnounceThemselves) {
    Feed({Record(EventGamepadButtonDown, 4, 2)});
    EXPECT_EQ(Calls(), (std::vector<std::string>{"padconnected 4", "paddown 4 2"}));
    Feed({Record(EventGamepadConnected, 5, 0)});
    EXPECT_EQ(Calls(), (std::vector<std::string>{"padconnected 5", "padconnected 5"}));
    Feed({Record(EventGamepadButtonDown, 4, 19), Record(EventGamepadButtonUp, 4, -1),
          Record(EventGamepadDisconnected, 4, 0)});
    EXPECT_EQ(Calls(), (std::vector<std::string>{"paddisconnected 4"}));
    EXPECT_TRUE(input->GetInputState().HasGamepad(4));
}

TEST_F(InputStateTest, VibrationStopsWhenItsTimeRunsOut) {
    Feed({Record(EventGamepadConnected, 0, 0)});
    input->SetGamepadVibration({0, 0.5f, 1.0f, 0.5f});
    input->SetGamepadVibration({7, 0.5f, 1.0f, 0.5f});  // unknown pad: nothing
    ASSERT_EQ(input.source->vibrations.size(), 1u);
    input->UpdateGamepadVibrations(0.25f);
    EXPECT_EQ(input.source->vibrations.size(), 1u);
    input->UpdateGamepadVibrations(0.25f);
    ASSERT_EQ(input.source->vibrations.size(), 2u);
    EXPECT_FLOAT_EQ(input.source->vibrations[1].duration, 0.0f);
    EXPECT_FLOAT_EQ(input.source->vibrations[1].leftMotor, 0.0f);
    input->UpdateGamepadVibrations(0.25f);
    EXPECT_EQ(input.source->vibrations.size(), 2u);
}

TEST_F(InputStateTest, TouchContactsShareTheTouchSequenceUntilAllAreFinished) {
    Register({{11, false, PointerBegan}});
    Feed({Touch(1, PointerBegan, {1, 1}, 10), Touch(2, PointerBegan, {5, 5}, 20)});
    EXPECT_EQ(input->GetInputState().GetSequenceCount(), 1u);
    EXPECT_EQ(Recognizer(123, 11).events.size(), 2u);
    EXPECT_TRUE(input->HasActiveTouches());
    Feed({Touch(1, PointerEnded, {1, 1}, 30)});  // ends the started gesture
    EXPECT_EQ(input->GetInputState().GetSequenceCount(), 0u);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"end 123 k11", "release 123"}));
    Feed({Touch(2, PointerMoved, {6, 6}, 40)});  // its sequence is gone: dropped
    EXPECT_EQ(input->GetInputState().GetSequenceCount(), 0u);
    EXPECT_TRUE(input->HasActiveTouches());
}

TEST_F(InputStateTest, ASequenceTheManagerGaveUpIsRetired) {
    Register({{11, false, -1}});
    Feed({Touch(1, PointerBegan, {1, 1}, 10)});
    EXPECT_EQ(input->GetInputState().GetSequenceCount(), 1u);
    input.manager->ReleaseOwner(123);
    Feed({});
    EXPECT_EQ(input->GetInputState().GetSequenceCount(), 0u);
}

// Resolution: game kinds race in one sequence; states are read after the
// down event and one frame without records (a second resolution, since
// candidates are judged before any of them begins).
TEST_F(InputStateTest, ResolutionRelations) {
    struct Case {
        const char* name;
        std::vector<RecognizerSpec> specs;
        std::vector<std::pair<int, int>> statesAfterDown;
    } cases[] = {
        {"waitsForARequiredFailureStillPossible",
         {{11, true, PointerEnded}, {12, false, PointerBegan, {11}}},
         {{11, EGestureState::Possible}, {12, EGestureState::Recognized}}},
        {"failsWhenTheRequiredOnePerformed",
         {{11, true, PointerBegan}, {12, false, PointerBegan, {11}}},
         {{11, EGestureState::Performed}, {12, EGestureState::Failed}}},
        {"blockedByARecognisedOne",
         {{11, false, PointerBegan, {}, {12}}, {12, false, PointerBegan}},
         {{11, EGestureState::Started}, {12, EGestureState::Failed}}},
        {"runningOneCancelledByAnother",
         {{11, false, PointerBegan}, {12, false, PointerBegan}},
         {{11, EGestureState::Cancelled}, {12, EGestureState::Started}}},
        {"simultaneousOnesRunTogether",
         {{11, false, PointerBegan, {}, {}, {12}}, {12, false, PointerBegan}},
         {{11, EGestureState::Started}, {12, EGestureState::Started}}},
        {"discreteOnesAreNeverCancelled",
         {{11, true, PointerBegan}, {12, false, PointerBegan}},
         {{11, EGestureState::Performed}, {12, EGestureState::Started}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        input->Reset();
        input.manager->gestures.clear();
        TearDown();
        Register(c.specs);
        Feed({Touch(1, PointerBegan, {1, 1}, 10)});
        // Held here: a sequence whose recognisers all finish is retired.
        std::shared_ptr<CGestureSequence> sequence = input->GetInputState().GetSequence(123);
        ASSERT_TRUE(sequence);
        Feed({});
        for (const auto& [kind, state] : c.statesAfterDown)
            EXPECT_EQ(sequence->FindRecognizer(kind)->State, state) << kind;
    }
}

TEST_F(InputStateTest, RequiredFailureReleasesTheWaiterOnUpdate) {
    Register({{11, true, PointerEnded}, {12, false, PointerBegan, {11}}});
    Feed({Touch(1, PointerBegan, {1, 1}, 10)});
    Recognizer(123, 11).Fail();
    Feed({});
    EXPECT_EQ(Recognizer(123, 12).State, EGestureState::Started);
}

TEST_F(InputStateTest, UnknownKindsMakeNoRecognizer) {
    input.manager->gestures = {11, 24, -7, 1000};
    Feed({Touch(1, PointerBegan, {1, 1}, 10)});
    // No recogniser at all: the sequence counts as finished and is retired.
    EXPECT_EQ(input->GetInputState().GetSequenceCount(), 0u);
}

TEST_F(InputStateTest, PositionsAreTransformedAndNeverNaN) {
    Register({{11, false, PointerBegan}});
    input->GetPositionsTransformer()->SetOffset({100, 0});
    input->GetPositionsTransformer()->SetClampRect({0, 0}, {800, 600});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Feed({Touch(1, PointerBegan, {nan, 50}, 10), Touch(1, PointerMoved, {1e30f, -1e30f}, 20)});
    const ScriptedRecognizer& r = Recognizer(123, 11);
    ASSERT_EQ(r.events.size(), 2u);
    EXPECT_EQ(r.events[0].position, (vec2{0, 50}));
    EXPECT_EQ(r.events[1].position, (vec2{800, 0}));
    EXPECT_EQ(*input->GetLastInputPosition(), (vec2{800, 0}));
    SLowLevelEvent move = Record(EventPointerMove, 0, 0);
    move.position = {nan, nan};
    Feed({move});
    EXPECT_EQ(Calls(), (std::vector<std::string>{"move 0,0"}));
}

TEST_F(InputStateTest, SystemPinchStartUpdateEnd) {
    auto pinch = [](int state, float scale) {
        SLowLevelEvent r = Record(EventSystemGesture, 0, 0);
        r.systemGesture = {{40, 30}, EGestureType::Pinch, state, scale};
        return r;
    };
    SLowLevelEvent other = pinch(EGestureState::Started, 2.0f);
    other.systemGesture.gestureKind = EGestureType::Rotation;
    Feed({other, pinch(EGestureState::Started, 1.0f), pinch(EGestureState::Updated, 2.0f),
          pinch(EGestureState::Ended, 3.0f)});
    EXPECT_EQ(Calls(), (std::vector<std::string>{"owner 40,30 second", "start 888 k3", "update 888 k3", "end 888 k3",
                                                 "release 888"}));
}

TEST_F(InputStateTest, ResetPlacesThePointerBySource) {
    struct Case {
        const char* name;
        bool attach;
        int emulation;
        bool sourceInside;
        vec2 expected;
        bool inside;
    } cases[] = {
        {"noSource", false, 0, true, {-1000, -1000}, false},
        {"parkedEmulation", true, 0x22, false, {-1000, -1000}, true},
        {"outside", true, 0, false, {25, 5}, false},
        {"inside", true, 0, true, {25, 5}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inputtest::ScopedInput fresh;
        fresh.source->cursor = {30, 10};
        fresh.source->pointerInside = c.sourceInside;
        fresh->GetPositionsTransformer()->SetOffset({5, 5});
        if (c.attach) fresh->SetLowLevelInputSource(fresh.source);
        fresh->SetEmulationMode(c.emulation);
        fresh->ResetState(false);
        EXPECT_EQ(fresh->GetPointerPosition(), c.expected);
        EXPECT_EQ(fresh->GetInputState().IsPointerInside(), c.inside);
    }
}

TEST_F(InputStateTest, ResetKeepsModifiersOnlyWhenAsked) {
    Feed({[] {
        SLowLevelEvent r = Record(EventKeyDown, 0, 40);
        r.modifiers = ModifierShift | ModifierCommand;
        return r;
    }()});
    input->ResetState(true);
    EXPECT_TRUE(input->IsShiftDown());
    EXPECT_FALSE(input->IsKeyDown(8));
    EXPECT_FALSE(input->IsKeyDown(40));
    input->ResetState(false);
    EXPECT_FALSE(input->IsShiftDown());
}

TEST_F(InputStateTest, ResetRemovesSequencesAndStopsVibrations) {
    Register({{11, false, PointerBegan}});
    Feed({Touch(1, PointerBegan, {1, 1}, 10), Record(EventGamepadButtonDown, 0, 3)});
    input->SetGamepadVibration({0, 2.0f, 1, 1});
    input.manager->calls.clear();
    input->Reset();
    EXPECT_EQ(input->GetInputState().GetSequenceCount(), 0u);
    EXPECT_FALSE(input->HasActiveTouches());
    EXPECT_FALSE(input->GetInputState().IsGamepadButtonDown(0, 3));
    ASSERT_EQ(input.source->vibrations.size(), 2u);
    EXPECT_FLOAT_EQ(input.source->vibrations[1].leftMotor, 0.0f);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"release 123"}));
}

TEST_F(InputStateTest, OpenWidgetSequenceUsesTheTouchKeyAndPointerZero) {
    Register({{11, false, PointerBegan}});
    std::shared_ptr<CGestureSequence> sequence = input->GetInputState().OpenWidgetSequence(nullptr, input.manager);
    ASSERT_TRUE(sequence);
    EXPECT_EQ(sequence->GetSequenceKey(), CWidgetsInputManager::kTouchKey);
    EXPECT_EQ(input->GetInputState().OpenWidgetSequence(nullptr, input.manager), sequence);
    EXPECT_TRUE(input.manager->IsOwnerAlive(CWidgetsInputManager::kTouchKey));
    // Pointer 0's later events feed this sequence.
    Feed({Touch(0, PointerMoved, {4, 4}, 10)});
    ASSERT_EQ(Recognizer(123, 11).events.size(), 1u);
    EXPECT_EQ(Recognizer(123, 11).events[0].position, (vec2{4, 4}));
}

TEST_F(InputStateTest, OrdinaryFramesLogNoError) {
    zk::TestSupport::LogCapture log;
    Feed({Record(EventChar, 0, 0), Record(99, 0, 0), Record(-1, 0, 0)});
    EXPECT_FALSE(log.Has('e', "Error in low input events queue processing"));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"char 0"}));
}

}  // namespace
}  // namespace zk
