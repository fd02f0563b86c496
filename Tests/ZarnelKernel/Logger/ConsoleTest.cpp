// The logger's console with its real thread: what it draws, in which colours,
// how writers wait for the ring, and that it always shuts down.

#include "ZarnelKernel/Source/Utilities/Console.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using zk::ConsoleImpl;
using Clock = std::chrono::steady_clock;

std::atomic<uint32_t> g_now{0};
uint32_t FixedNow() { return g_now.load(); }

template <typename Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    const auto deadline = Clock::now() + limit;
    while (!condition()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

size_t DrawnLines(const ConsoleImpl& console) {
    const std::string text = console.DocumentText();
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

std::unique_ptr<ConsoleImpl> StartConsole() {
    auto console = std::make_unique<ConsoleImpl>();
    EXPECT_TRUE(WaitUntil([&] { return console->IsCreated(); }));
    return console;
}

void Write(ConsoleImpl& console, int kind, int level, const std::string& message) {
    console.Write("Source/Unit.cpp", 10, "zk::Unit::Run", kind, level, message.c_str());
}

TEST(Console, DrawsEachEntryInTheColoursOfItsKind) {
    struct Case {
        int kind;
        int level;
        const char* letter;
        uint32_t letterColour;
        uint32_t messageColour;
    };
    const Case cases[] = {
        {0, 3, "E", 0xFF4719, 0xFF704D},  {1, 0, "W", 0xFFFF2D, 0xFFFF80},  {2, 5, "I", 0x3399FF, 0x8AC5FF},
        {3, -1, "D", 0x36FF36, 0x80FF80}, {4, 12, "#", 0xFF1921, 0xFF3D44}, {7, 1, " ", 0xE1E1E1, 0xC0C0C0},
    };
    auto console = StartConsole();
    g_now = console->StartTime() + 61250;
    console->SetClockForTest(FixedNow);
    for (const Case& c : cases) Write(*console, c.kind, c.level, "abc");
    ASSERT_TRUE(WaitUntil([&] { return DrawnLines(*console) == std::size(cases); }));

    const std::vector<ConsoleImpl::Run> runs = console->DocumentRuns();
    constexpr uint32_t kSymbol = 0xC0C0C0, kTime = 0x80FF00, kLevel = 0xFFC58A;
    std::vector<ConsoleImpl::Run> expected;
    for (const Case& c : cases) {
        const std::vector<ConsoleImpl::Run> entry = {{"[", kSymbol},         {"  1", kTime},
                                                     {":", kSymbol},         {"01", kTime},
                                                     {".", kSymbol},         {"25", kTime},
                                                     {"]:", kSymbol},        {c.letter, c.letterColour},
                                                     {":", kSymbol},         {std::to_string(c.level), kLevel},
                                                     {": ", kSymbol},        {"abc", c.messageColour},
                                                     {"\n", c.messageColour}};
        expected.insert(expected.end(), entry.begin(), entry.end());
    }
    ASSERT_EQ(runs.size(), expected.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, expected[i].text) << "run " << i;
        EXPECT_EQ(runs[i].colour, expected[i].colour) << "run " << i << " " << runs[i].text;
    }
    const std::string text = console->DocumentText();
    EXPECT_NE(text.find("\n[  1:01.25]:W:0: abc\n"), std::string::npos) << text;
}

TEST(Console, MessagesAreCutTo1023BytesAndEmptyOnesDrawNoText) {
    auto console = StartConsole();
    std::string longMessage(1023, 'x');
    longMessage += std::string(977, 'y');
    Write(*console, 2, 0, longMessage);
    Write(*console, 2, 0, "");
    ASSERT_TRUE(WaitUntil([&] { return DrawnLines(*console) == 2; }));
    const std::vector<ConsoleImpl::Run> runs = console->DocumentRuns();
    ASSERT_EQ(runs.size(), 13u + 12u);
    EXPECT_EQ(runs[11].text, std::string(1023, 'x'));
    EXPECT_EQ(runs[12].text, "\n");
    EXPECT_EQ(runs[13 + 10].text, ": ");
    EXPECT_EQ(runs[13 + 11].text, "\n");
}

TEST(Console, TheWriterAfterAFullRingWaitsForADrawnSlot) {
    auto console = StartConsole();
    console->HoldDrawingForTest();
    for (int i = 0; i < ConsoleImpl::kSlotCount; ++i) Write(*console, 2, 0, "entry " + std::to_string(i));

    std::atomic<bool> written{false};
    std::thread writer([&] {
        Write(*console, 2, 0, "entry 128");
        written = true;
    });
    // Nothing can free a slot while drawing is held, so the writer cannot
    // have returned, however long it had; the pause only gives a faulty
    // console the chance to let it through.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(written.load()) << "all slots wait to be drawn";
    EXPECT_EQ(DrawnLines(*console), 0u);

    console->AllowDrawsForTest(1);
    EXPECT_TRUE(WaitUntil([&] { return written.load(); }));
    writer.join();
    EXPECT_EQ(DrawnLines(*console), 1u);

    console->ResumeDrawingForTest();
    ASSERT_TRUE(WaitUntil([&] { return DrawnLines(*console) == 129; }));
    const std::string text = console->DocumentText();
    size_t from = 0;
    for (int i = 0; i <= 128; ++i) {
        const size_t at = text.find(": entry " + std::to_string(i) + "\n", from);
        ASSERT_NE(at, std::string::npos) << "entry " << i << " drawn in order";
        from = at + 1;
    }
}

TEST(Console, ShutDownNeverHangsOnQueuedEntriesOrWaitingWriters) {
    {
        auto console = StartConsole();
        console->HoldDrawingForTest();
        for (int i = 0; i < 100; ++i) Write(*console, 1, 0, "queued");
        const auto start = Clock::now();
        console.reset();
        // Never hangs: a wide bound for loaded and sanitizer machines.
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(10));
    }
    {
        auto console = StartConsole();
        console->HoldDrawingForTest();
        for (int i = 0; i < ConsoleImpl::kSlotCount; ++i) Write(*console, 1, 0, "queued");
        std::atomic<bool> returned{false};
        std::thread writer([&] {
            Write(*console, 1, 0, "waiting");
            returned = true;
        });
        // As above: held drawing frees no slot, so the writer cannot return
        // before the stop; the pause gives a faulty console the chance to.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(returned.load());
        console->StopForTest();
        EXPECT_TRUE(console->IsFinished());
        EXPECT_TRUE(WaitUntil([&] { return returned.load(); }, std::chrono::seconds(30)))
            << "a finished console releases its waiting writer";
        writer.join();
        // Later entries are dropped at once.
        const auto start = Clock::now();
        for (int i = 0; i < 300; ++i) Write(*console, 1, 0, "dropped");
        // At once: one wait step each would take 30 s.
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(10));
        EXPECT_EQ(console->DocumentText(), "");
    }
}

TEST(Console, WritersOnManyThreadsEachGetWholeLines) {
    auto console = StartConsole();
    constexpr int kThreads = 4, kEntries = 300;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEntries; ++i)
                Write(*console, t % 5, t, "thread " + std::to_string(t) + " entry " + std::to_string(i));
        });
    for (std::thread& thread : threads) thread.join();
    ASSERT_TRUE(WaitUntil([&] { return DrawnLines(*console) == kThreads * kEntries; }));
    const std::string text = console->DocumentText();
    size_t start = 0, count = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        const std::string one = text.substr(start, end - start);
        int minutes = -1, seconds = -1, hundredths = -1, level = -1, thread = -1, entry = -1, used = 0;
        char letter = 0;
        ASSERT_EQ(std::sscanf(one.c_str(), "[%d:%2d.%2d]:%c:%d: thread %d entry %d%n", &minutes, &seconds, &hundredths,
                              &letter, &level, &thread, &entry, &used),
                  7)
            << one;
        EXPECT_EQ(static_cast<size_t>(used), one.size()) << one;
        EXPECT_EQ(std::string(1, letter), std::string(1, "EWID#"[thread % 5])) << one;
        EXPECT_EQ(level, thread) << one;
        start = end + 1;
        ++count;
    }
    EXPECT_EQ(count, static_cast<size_t>(kThreads * kEntries));
}

TEST(Console, TheDocumentDropsItsOldestTextBeyondItsLimit) {
    auto console = StartConsole();
    const std::string filler(ConsoleImpl::kMessageBytes, 'f');
    const size_t entries = ConsoleImpl::kDocumentLimit / ConsoleImpl::kMessageBytes + 200;
    Write(*console, 0, 0, "first entry");
    for (size_t i = 0; i < entries; ++i) Write(*console, 2, 0, filler);
    Write(*console, 0, 0, "last entry");
    ASSERT_TRUE(WaitUntil([&] { return console->DocumentText().find("last entry") != std::string::npos; }));
    const std::string text = console->DocumentText();
    EXPECT_LE(text.size(), ConsoleImpl::kDocumentLimit);
    EXPECT_GT(text.size(), ConsoleImpl::kDocumentLimit - 2 * ConsoleImpl::kMessageBytes);
    EXPECT_EQ(text.find("first entry"), std::string::npos);
}

TEST(Console, CreateConsoleGivesTheOneProcessConsole) {
    const std::shared_ptr<ConsoleImpl> first = zk::CreateConsole();
    const std::shared_ptr<ConsoleImpl> second = zk::CreateConsole();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first->IsCreated());
    EXPECT_FALSE(first->IsFinished());
}

}  // namespace
