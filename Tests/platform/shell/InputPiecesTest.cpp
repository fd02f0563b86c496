// The pieces under the translation, on their own: UTF-16 units, touch ids,
// timers and the resume detector.
#include "platform/shell/ResumeDetector.h"
#include "platform/shell/TextUnits.h"
#include "platform/shell/TimerList.h"
#include "platform/shell/TouchIdTable.h"

#include <gtest/gtest.h>

using namespace plat::shell;

TEST(TextUnits, MalformedUtf8BecomesReplacementCharacters) {
    struct Case {
        std::string utf8;
        std::u16string units;
    };
    const Case cases[] = {
        {"", u""},
        {"plain", u"plain"},
        {"\xC2\xA0", u"\u00A0"},
        {"\xEF\xBF\xBF", u"\uFFFF"},
        {"\xF0\x90\x80\x80", u"\xD800\xDC00"},
        {"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
        {"\xC0\xAF", u"\xFFFD"},      // overlong '/'
        {"\xE0\x80\xAF", u"\xFFFD"},  // overlong
        {"\xED\xA0\x80", u"\xFFFD"},  // an encoded surrogate
        {"\xFF"
         "a",
         u"\xFFFD"
         "a"},  // never a lead byte
        {"\x80"
         "b",
         u"\xFFFD"
         "b"},                    // a lone continuation byte
        {"\xE2\x82", u"\xFFFD"},  // cut off at the end
        {"\xE2(\xA1", u"\xFFFD(\xFFFD"},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8ToUtf16Units(c.utf8), c.units);
}

TEST(TouchIdTable, IdsStayWhileDownAndAreReusedAfterwards) {
    TouchIdTable table;
    const auto first = table.Press(1, 100);
    const auto second = table.Press(1, 200);
    const auto otherDevice = table.Press(2, 100);
    EXPECT_EQ(first.id, 0u);
    EXPECT_TRUE(first.primary);
    EXPECT_EQ(second.id, 1u);
    EXPECT_FALSE(second.primary);
    EXPECT_EQ(otherDevice.id, 2u) << "finger ids are per device";
    EXPECT_EQ(table.Press(1, 200).id, 1u) << "pressing again keeps the id";

    TouchIdTable::Contact found;
    ASSERT_TRUE(table.Find(1, 200, found));
    EXPECT_EQ(found.id, 1u);
    table.Release(1, 100);
    EXPECT_FALSE(table.Find(1, 100, found));
    EXPECT_EQ(table.Press(1, 300).id, 0u);
    table.Release(1, 200);
    table.Release(2, 100);
    table.Release(1, 300);
    EXPECT_EQ(table.ActiveCount(), 0u);
    EXPECT_TRUE(table.Press(9, 9).primary) << "first contact after all were up";
}

TEST(TouchIdTable, ExtremeFingerIdsAndOverflow) {
    TouchIdTable table;
    const int64_t extremes[] = {INT64_MIN, INT64_MAX, -1, 0};
    for (int64_t finger : extremes) EXPECT_LT(table.Press(INT64_MIN, finger).id, TouchIdTable::kSize);
    for (int64_t finger = 0; finger < 100; ++finger) {
        const auto contact = table.Press(5, finger);
        EXPECT_LT(contact.id, TouchIdTable::kSize);
    }
    EXPECT_EQ(table.ActiveCount(), TouchIdTable::kSize);
    TouchIdTable::Contact contact;
    EXPECT_TRUE(table.Find(5, 99, contact)) << "the latest finger is in the table";
    EXPECT_FALSE(table.Find(5, 0, contact)) << "the earliest ones were replaced";
}

TEST(TimerList, DueTimersInOrderAndRearmed) {
    TimerList timers;
    const auto start = TimerList::Clock::now();
    auto* a = reinterpret_cast<Window*>(0x10);
    timers.Set(a, 1, 100, start);
    timers.Set(a, 2, 50, start);
    timers.Set(nullptr, 1, 70, start);
    EXPECT_EQ(timers.TimeToNext(start), std::chrono::milliseconds(50));
    Window* window = nullptr;
    uintptr_t id = 0;
    EXPECT_FALSE(timers.TakeDue(start + std::chrono::milliseconds(49), window, id));
    const auto late = start + std::chrono::milliseconds(500);
    ASSERT_TRUE(timers.TakeDue(late, window, id));
    EXPECT_EQ(window, a);
    EXPECT_EQ(id, 2u);
    ASSERT_TRUE(timers.TakeDue(late, window, id));
    EXPECT_EQ(window, nullptr);
    ASSERT_TRUE(timers.TakeDue(late, window, id));
    EXPECT_EQ(id, 1u);
    EXPECT_FALSE(timers.TakeDue(late, window, id)) << "a late timer fires once, not once per interval";
    EXPECT_EQ(timers.TimeToNext(late), std::chrono::milliseconds(50));
    timers.KillAll(a);
    EXPECT_EQ(timers.Count(), 1u);
    EXPECT_TRUE(timers.Kill(nullptr, 1));
    EXPECT_FALSE(timers.TimeToNext(late).has_value());
}

TEST(ResumeDetector, OnlyGrowthBeyondTwoSecondsCounts) {
    int64_t reading = 0;
    ResumeDetector detector([&] { return reading; });
    struct Step {
        int64_t advanceNs;
        bool resumed;
    };
    const Step steps[] = {
        {0, false}, {1'999'999'999, false},    {2'000'000'001, true},
        {0, false}, {3'600'000'000'000, true}, {-5'000'000'000, false},  // a reading that goes back is no sleep
    };
    for (const Step& step : steps) {
        reading += step.advanceNs;
        EXPECT_EQ(detector.Check(), step.resumed) << step.advanceNs;
    }
}

TEST(ResumeDetector, TheSystemReadingIsSteadyWhileAwake) {
    const int64_t before = ResumeDetector::SuspendedTimeNs();
    EXPECT_GE(before, -1'000'000);
    ResumeDetector detector;
    EXPECT_FALSE(detector.Check());
    EXPECT_LT(ResumeDetector::SuspendedTimeNs() - before, ResumeDetector::kThresholdNs);
}

#include "platform/shell/AccessibilityKeys.h"

TEST(AccessibilityKeys, HotKeyFlagsAreKeptAndTheFeatureIsNeverOn) {
    namespace keys = plat::shell::AccessibilityKeys;
    const auto initial = keys::GetStickyKeys();
    EXPECT_EQ(initial.flags & keys::FlagOn, 0u);
    EXPECT_NE(initial.flags & keys::FlagHotKeyActive, 0u);

    // What a game does while in full screen: hot keys off, then restored.
    keys::StickyKeys off = initial;
    off.flags &= ~uint32_t(keys::FlagHotKeyActive | keys::FlagConfirmHotKey);
    keys::SetStickyKeys(off);
    EXPECT_EQ(keys::GetStickyKeys().flags, off.flags);
    keys::SetStickyKeys(initial);
    EXPECT_EQ(keys::GetStickyKeys().flags, initial.flags);

    keys::FilterKeys filter = keys::GetFilterKeys();
    filter.flags |= keys::FlagOn;
    filter.waitMs = 300;
    keys::SetFilterKeys(filter);
    EXPECT_EQ(keys::GetFilterKeys().flags & keys::FlagOn, 0u) << "no such feature to switch on";
    EXPECT_EQ(keys::GetFilterKeys().waitMs, 300u);
    keys::ToggleKeys toggle{keys::FlagAvailable};
    keys::SetToggleKeys(toggle);
    EXPECT_EQ(keys::GetToggleKeys().flags, uint32_t(keys::FlagAvailable));
}
