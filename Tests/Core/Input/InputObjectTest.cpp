// The input object: key-code tables, devices, the source, the frame step.

#include "Tests/Core/Input/InputTestSupport.h"

#include "Core/Source/Input/InputKeys.h"
#include "Core/Source/Input/InputPositionsTransformer.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

TEST(InputKeysTest, TableOfCodes) {
    struct Case {
        int key;
        int ch;
        int symbol;
    } cases[] = {
        {0, 0, 0},       {1, 0, 0},         {4, 0, 0x2192},   {5, 0, 0x2190},    {6, 0, 0x2191},  {7, 0, 0x2193},
        {8, 0, 0x2318},  {10, 0, 0x2408},   {11, 0, 0x2326},  {12, 0, 0},        {13, 0, 0},      {14, 0, 0},
        {17, 0, 0x2399}, {18, ' ', 0x2423}, {19, 10, 0x23CE}, {20, 9, 0x21B9},   {21, 0, 0x21EA}, {22, 0, 0},
        {23, 0, 0x241B}, {24, 0, 0},        {27, 0, 0},       {28, '*', '*'},    {30, ',', ','},  {33, '/', '/'},
        {34, ',', ','},  {35, '.', '.'},    {36, 'a', 'a'},   {61, 'z', 'z'},    {62, '0', '0'},  {71, '9', '9'},
        {72, '0', '0'},  {81, '9', '9'},    {82, 0, 0},       {105, 0, 0},       {106, '~', '~'}, {107, 0, 0},
        {108, '!', '!'}, {118, '[', '['},   {122, ';', ';'},  {124, '\\', '\\'}, {127, '"', '"'}, {130, '>', '>'},
        {131, 0, 0},     {134, 0, 0},       {135, 0, 0},      {136, 0, 0},       {-5, 0, 0},      {100000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(InputKeyToChar(c.key), char(c.ch));
        EXPECT_EQ(InputKeyToSymbol(c.key), c.symbol);
    }
    EXPECT_EQ(GetInputKeyName(36), "Unknown input key code");
}

TEST(InputKeysTest, CharToKeyAndBack) {
    struct Case {
        int ch;
        int key;
    } cases[] = {{'A', 36},   {'z', 61},  {'0', 62},  {'9', 71},  {'*', 28},     {'+', 29},  {',', 34},
                 {'-', 31},   {'.', 35},  {'/', 33},  {'~', 106}, {'`', 107},    {'!', 108}, {'>', 130},
                 {'\\', 124}, {' ', 136}, {'@', 136}, {0, 136},   {0x263A, 136}, {-1, 136}};
    for (const Case& c : cases) EXPECT_EQ(InputCharToKey(c.ch), c.key) << c.ch;
    for (int key = 108; key <= 130; ++key) EXPECT_EQ(InputCharToKey(InputKeyToChar(key)), key);
    int button = 7;
    EXPECT_EQ(InputMouseButtonToKey(0), 1);
    EXPECT_EQ(InputMouseButtonToKey(2), 3);
    EXPECT_EQ(InputMouseButtonToKey(3), 136);
    EXPECT_EQ(InputMouseButtonToKey(-1), 136);
    EXPECT_TRUE(InputKeyToMouseButton(3, button));
    EXPECT_EQ(button, 2);
    EXPECT_FALSE(InputKeyToMouseButton(4, button));
    EXPECT_EQ(button, -1);
}

TEST(InputObjectTest, WithoutSourceEverythingAnswersSafely) {
    inputtest::ScopedInput input;
    input->RefreshDevices();
    EXPECT_EQ(input->GetDeviceCapabilities(), 0);
    EXPECT_EQ(input->GetPrimaryInputDevice(), 8);
    EXPECT_FALSE(input->IsPointerInWindow());
    EXPECT_FALSE(input->ShowVirtualKeyboard(0));
    EXPECT_EQ(input->GetActiveGamepad(), -1);
    EXPECT_FALSE(input->IsKeyDown(135));
    EXPECT_FALSE(input->WasKeyPressed(-1));
    EXPECT_FLOAT_EQ(input->GetGamepadTrigger(0, 1), 0.0f);
    EXPECT_EQ(input->GetGamepadStick(5, 3), (vec2{}));
    input->ProcessQueuedEvents(nullptr);  // no source: no Update
}

TEST(InputObjectTest, CapabilitiesAndPrimaryDevice) {
    struct Case {
        int caps;
        int emulation;
        int sourcePrimary;
        bool mouse, touch, keyboard, anyKeyboard;
        int primary;
    } cases[] = {
        {1 | 2, 0, 8, true, false, true, true, 1},  {1 | 8, 0, 8, true, true, false, false, 8},
        {1 | 8, 0, 0, true, true, false, false, 1}, {8 | 4, 0, 1, false, true, false, true, 8},
        {1, 0x22, 1, false, true, false, false, 8},
    };
    for (const Case& c : cases) {
        inputtest::ScopedInput input;
        input.source->capabilities = c.caps;
        input.source->primary = c.sourcePrimary;
        input->SetEmulationMode(c.emulation);
        input->SetLowLevelInputSource(input.source);
        EXPECT_EQ(input->IsMouseAvailable(), c.mouse);
        EXPECT_EQ(input->IsTouchAvailable(), c.touch);
        EXPECT_EQ(input->IsKeyboardAvailable(), c.keyboard);
        EXPECT_EQ(input->IsAnyKeyboardAvailable(), c.anyKeyboard);
        EXPECT_EQ(input->GetPrimaryInputDevice(), c.primary);
    }
}

TEST(InputObjectTest, AttachingASourceHandsItTheQueueAndDetachesTheOld) {
    inputtest::ScopedInput input;
    auto other = std::make_shared<inputtest::ScriptedSource>();
    input->SetLowLevelInputSource(input.source);
    EXPECT_EQ(input.source->input, input->GetLowLevelInput());
    input->SetLowLevelInputSource(other);
    EXPECT_EQ(input.source->input, nullptr);
    EXPECT_EQ(other->input, input->GetLowLevelInput());
    EXPECT_EQ(input->GetLowLevelInputSource(), other);
    input->ProcessQueuedEvents(nullptr);
    EXPECT_EQ(other->updates, 1);
}

TEST(InputObjectTest, VirtualKeyboardRemembersTheSourceAnswer) {
    inputtest::ScopedInput input;
    input->SetLowLevelInputSource(input.source);
    input.source->keyboardAnswer = true;
    EXPECT_TRUE(input->ShowVirtualKeyboard(1));
    EXPECT_TRUE(input->IsVirtualKeyboardShown());
    input->HideVirtualKeyboard();
    EXPECT_FALSE(input->IsVirtualKeyboardShown());
    EXPECT_EQ(input.source->hides, 1);
}

TEST(InputObjectTest, SourceRecordsBecomeStateAtTheFrameStep) {
    inputtest::ScopedInput input;
    input->SetLowLevelInputSource(input.source);
    input->GetPositionsTransformer()->SetOffset({10, 10});
    ILowLevelInput& q = *input.source->input;
    q.KeyDown(14, 2);
    q.MouseMove({110, 60}, 2);
    q.Char(97);
    EXPECT_FALSE(input->IsShiftDown());  // nothing before the frame
    input->ProcessQueuedEvents(nullptr);
    EXPECT_TRUE(input->IsShiftDown());
    EXPECT_EQ(input->GetModifiers(), ModifierShift);
    EXPECT_TRUE(input->WasKeyPressed(14));
    EXPECT_EQ(input->GetPointerPosition(), (vec2{100, 50}));
    EXPECT_EQ(*input->GetLastInputPosition(), (vec2{100, 50}));
    EXPECT_NE(input->GetLastEventTime(), 0u);
    const std::vector<std::string> expected = {"keydown 14 m2", "move 100,50", "char 97"};
    EXPECT_EQ(input.manager->calls, expected);
    input->ProcessQueuedEvents(nullptr);
    EXPECT_FALSE(input->WasKeyPressed(14));
    EXPECT_TRUE(input->IsShiftDown());
}

TEST(InputObjectTest, SetActiveGamepadResetsFirst) {
    inputtest::ScopedInput input;
    input->SetLowLevelInputSource(input.source);
    input.source->input->GamepadTrigger(0, 1, 0.9f);
    input->ProcessQueuedEvents(nullptr);
    EXPECT_FLOAT_EQ(input->GetGamepadTrigger(0, 1), 0.9f);
    input->SetActiveGamepad(0);
    EXPECT_EQ(input->GetActiveGamepad(), 0);
    EXPECT_FLOAT_EQ(input->GetGamepadTrigger(0, 1), 0.0f);
}

TEST(InputObjectTest, PixelsPerCentimetreKeepsTheFirstSourceAnswer) {
    inputtest::ScopedInput input;
    input->SetLowLevelInputSource(input.source);
    EXPECT_NEAR(GetPixelsPerCentimetre(), 37.795f, 0.001f);
    input.source->dpi = 192.0f;
    auto other = std::make_shared<inputtest::ScriptedSource>();
    other->dpi = 300.0f;
    input->SetLowLevelInputSource(other);
    EXPECT_NEAR(GetPixelsPerCentimetre(), 37.795f, 0.001f);
}

}  // namespace
}  // namespace zk
