// The profiler as the engine uses it: samples on real threads, then the
// report read back from the log and checked number by number.
#include "Tests/Support/LogCapture.h"
#include "Tests/ZarnelKernel/Profiler/PrivateProfilerSide.h"
#include "Tests/ZarnelKernel/Profiler/ReportParser.h"

#include "ZarnelKernel/Source/Platform/Clock.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"
#include "ZarnelKernel/Source/Profiler/ProfilerDetails.h"
#include "ZarnelKernel/Source/Threading/Thread.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

using ProfilerTest::Entry;
using ProfilerTest::FlatLine;
using ProfilerTest::ParseReport;
using ProfilerTest::Report;
using ProfilerTest::ThreadReport;
using ProfilerTest::TreeLine;
namespace details = zk::Internal::ProfilerDetails;

namespace {

// The log entries written while the action runs.
std::vector<Entry> Logged(const std::function<void()>& action) {
    zk::TestSupport::LogCapture capture;
    action();
    capture.Stop();
    return ProfilerTest::EntriesOf(capture.Entries());
}

Report WholeReport() {
    return ParseReport(Logged([] { zk::Profiler::GetProfiler()->ReportImpl(); }), "zk");
}

// Runs the action on a thread of its own and returns that thread's id.
zk::ThreadId OnNewThread(const std::function<void()>& action) {
    zk::ThreadId id = 0;
    std::thread thread([&] {
        id = zk::Thread::GetCurrentThreadId();
        action();
    });
    thread.join();
    return id;
}

void Sample(const char* name, const std::function<void()>& inside = {}) {
    zk::Profiler::BeginSample(name);
    if (inside) inside();
    zk::Profiler::EndSample();
}

// Busy for at least the given time, so sample totals have a known floor.
void Spin(std::chrono::microseconds duration) {
    const auto end = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < end) {
    }
}

// Values printed with two decimals: sums of printed values may differ from
// the printed sum by the rounding of each.
constexpr double kRounding = 0.0151;

TEST(Profiler, NestedSamplesOfFourThreadsAtOnce) {
    constexpr int kThreads = 4;
    constexpr int kFrames = 100000;
    zk::Profiler::GetProfiler();
    zk::Profiler::BeginSample("FourThreads.Main");

    std::atomic<int> ready{0};
    std::vector<zk::ThreadId> ids(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            ids[t] = zk::Thread::GetCurrentThreadId();
            ++ready;
            while (ready.load() < kThreads) std::this_thread::yield();
            // Every thread's first sample registers its record at the same time.
            for (int frame = 0; frame < kFrames; ++frame) {
                Sample("FourThreads.Frame", [] {
                    Sample("Update");
                    Sample("Render", [] { Sample("Update"); });
                });
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    zk::Profiler::EndSample();

    const Report report = WholeReport();
    EXPECT_TRUE(report.problems.empty()) << report.problems.front();

    // The creating thread first, marked as main; the others by ascending id.
    ASSERT_FALSE(report.threads.empty());
    std::vector<long> order;
    for (const ThreadReport& thread : report.threads) order.push_back(thread.id);
    EXPECT_EQ(report.flatOrder, order) << "flat tables in the order of the call trees";
    const long creator = static_cast<long>(zk::Profiler::GetProfiler()->GetCreatorThreadId());
    const auto firstOther = std::find_if(report.threads.begin(), report.threads.end(),
                                         [&](const ThreadReport& thread) { return thread.id != creator; });
    for (auto thread = report.threads.begin(); thread != report.threads.end(); ++thread) {
        EXPECT_EQ(thread->main, thread->id == creator);
        if (thread >= firstOther) {
            EXPECT_NE(thread->id, creator);
        }
        if (thread > firstOther) {
            EXPECT_LE((thread - 1)->id, thread->id);
        }
    }
    if (creator == static_cast<long>(zk::Thread::GetCurrentThreadId())) {
        const ThreadReport* main = report.ThreadWith("FourThreads.Main");
        ASSERT_TRUE(main);
        EXPECT_TRUE(main->main);
        EXPECT_EQ(main, &report.threads.front());
    }

    int found = 0;
    for (const ThreadReport& thread : report.threads) {
        if (!thread.Tree("FourThreads.Frame", 0)) continue;
        ++found;
        SCOPED_TRACE(thread.id);
        EXPECT_NE(std::find(ids.begin(), ids.end(), static_cast<zk::ThreadId>(thread.id)), ids.end());
        EXPECT_FALSE(thread.stackError);
        // The call tree: the node of each name under each parent, in order of
        // first appearance, two spaces of indentation per level.
        ASSERT_EQ(thread.tree.size(), 4u);
        const TreeLine& frame = thread.tree[0];
        const TreeLine& update = thread.tree[1];
        const TreeLine& render = thread.tree[2];
        const TreeLine& renderUpdate = thread.tree[3];
        EXPECT_EQ(frame.label, "FourThreads.Frame" + std::string(45 - 17, ' '));
        EXPECT_EQ(update.label, "  Update" + std::string(45 - 8, ' '));
        EXPECT_EQ(renderUpdate.label, "    Update" + std::string(45 - 10, ' '));
        EXPECT_EQ(render.name, "Render");
        for (const TreeLine* line : {&frame, &update, &render, &renderUpdate}) {
            EXPECT_EQ(line->hits, kFrames) << line->name;
            EXPECT_NEAR(line->averageMs, line->totalMs / kFrames, kRounding) << line->name;
            EXPECT_GE(line->globalPercent, 0.0);
            EXPECT_LE(line->globalPercent, frame.globalPercent + kRounding);
        }
        EXPECT_EQ(frame.parentPercent, 100.0) << "a top-level node is all of its parent";
        EXPECT_LE(update.parentPercent + render.parentPercent, 100.0 + 2 * kRounding);
        EXPECT_GT(frame.totalMs, 0.0);
        if (render.totalMs > 0) {
            EXPECT_NEAR(renderUpdate.parentPercent, renderUpdate.totalMs / render.totalMs * 100, 1.0);
        }

        // The flat table: one group per name, the largest inclusive time first.
        ASSERT_EQ(thread.flat.size(), 3u);
        EXPECT_EQ(thread.flat[0].name, "FourThreads.Frame");
        const FlatLine* flatUpdate = thread.Flat("Update");
        const FlatLine* flatRender = thread.Flat("Render");
        ASSERT_TRUE(flatUpdate && flatRender);
        EXPECT_EQ(flatUpdate->hits, 2 * kFrames);
        EXPECT_NEAR(flatUpdate->totalMs, update.totalMs + renderUpdate.totalMs, 2 * kRounding);
        EXPECT_NEAR(flatUpdate->childrenMs, 0.0, kRounding) << "Update has no children";
        EXPECT_NEAR(flatRender->childrenMs, renderUpdate.totalMs, 2 * kRounding);
        EXPECT_NEAR(thread.flat[0].exclusiveMs, frame.totalMs - update.totalMs - render.totalMs, 3 * kRounding);
        for (const FlatLine& line : thread.flat) {
            EXPECT_LE(line.exclusiveMs, line.totalMs + kRounding) << line.name;
            EXPECT_NEAR(line.childrenPercent, line.totalPercent - line.exclusivePercent, kRounding) << line.name;
            EXPECT_NEAR(line.averageMs, line.totalMs / line.hits, kRounding) << line.name;
        }
        for (size_t i = 1; i < thread.flat.size(); ++i) EXPECT_GE(thread.flat[i - 1].totalMs, thread.flat[i].totalMs);
    }
    EXPECT_EQ(found, kThreads);
}

TEST(Profiler, TimesAddUpOverHitsAndNesting) {
    const zk::ThreadId id = OnNewThread([] {
        Sample("Times.Wait", [] { Spin(std::chrono::milliseconds(3)); });
        Sample("Times.Wait", [] { Spin(std::chrono::milliseconds(3)); });
        Sample("Times.Outer", [] {
            Spin(std::chrono::milliseconds(2));
            Sample("Times.Inner", [] { Spin(std::chrono::milliseconds(3)); });
        });
    });
    const Report report = WholeReport();
    const ThreadReport* thread = report.ThreadWith("Times.Wait");
    ASSERT_TRUE(thread);
    EXPECT_EQ(thread->id, static_cast<long>(id));

    const TreeLine* wait = thread->Tree("Times.Wait", 0);
    ASSERT_TRUE(wait);
    EXPECT_EQ(wait->hits, 2) << "both samples under one parent are one node";
    EXPECT_GE(wait->totalMs, 6.0);
    EXPECT_NEAR(wait->averageMs, wait->totalMs / 2, kRounding);

    const TreeLine* outer = thread->Tree("Times.Outer", 0);
    const TreeLine* inner = thread->Tree("Times.Inner", 1);
    ASSERT_TRUE(outer && inner);
    EXPECT_GE(inner->totalMs, 3.0);
    EXPECT_GE(outer->totalMs, inner->totalMs + 2.0);
    EXPECT_NEAR(inner->parentPercent, inner->totalMs / outer->totalMs * 100, 0.5);

    const FlatLine* flatOuter = thread->Flat("Times.Outer");
    const FlatLine* flatInner = thread->Flat("Times.Inner");
    ASSERT_TRUE(flatOuter && flatInner);
    EXPECT_NEAR(flatOuter->exclusiveMs, outer->totalMs - inner->totalMs, 2 * kRounding);
    EXPECT_GE(flatOuter->exclusiveMs, 2.0 - kRounding);
    EXPECT_NEAR(flatOuter->childrenMs, inner->totalMs, 2 * kRounding);
    EXPECT_NEAR(flatInner->exclusiveMs, flatInner->totalMs, kRounding);
    EXPECT_NEAR(flatInner->childrenMs, 0.0, kRounding);
}

TEST(Profiler, UnbalancedThreadsShowAStackError) {
    const zk::ThreadId unclosed = OnNewThread([] {
        zk::Profiler::BeginSample("Unbalanced.Open");
        Sample("Unbalanced.Inner", [] { Spin(std::chrono::milliseconds(1)); });
    });
    // An end without a begin is counted and changes nothing else.
    const zk::ThreadId extraEnd = OnNewThread([] {
        zk::Profiler::EndSample();
        Sample("Unbalanced.After");
    });
    const Report report = WholeReport();
    EXPECT_TRUE(report.problems.empty()) << report.problems.front();

    const ThreadReport* first = report.ThreadWith("Unbalanced.Open");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id, static_cast<long>(unclosed));
    EXPECT_EQ(first->stackError, std::make_pair(2, 1));
    const TreeLine* inner = first->Tree("Unbalanced.Inner", 1);
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->parentPercent, 100.0) << "the open parent has no time yet";
    const FlatLine* open = first->Flat("Unbalanced.Open");
    ASSERT_TRUE(open);
    // The open sample's own time is none, not a wrapped-around difference.
    EXPECT_EQ(open->exclusiveMs, 0.0);
    EXPECT_EQ(open->exclusivePercent, 0.0);
    EXPECT_EQ(open->totalMs, 0.0);

    const ThreadReport* second = report.ThreadWith("Unbalanced.After");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->id, static_cast<long>(extraEnd));
    EXPECT_EQ(second->stackError, std::make_pair(1, 2));
    EXPECT_EQ(second->Tree("Unbalanced.After", 0)->hits, 1);
}

TEST(Profiler, WithoutApplicationTimeEveryShareIsWhole) {
    std::vector<Entry> entries;
    OnNewThread([&] {
        Sample("NoTime.Outer", [] {
            Spin(std::chrono::microseconds(200));
            Sample("NoTime.Inner", [] { Spin(std::chrono::microseconds(200)); });
        });
        details::ProfilerImpl* profiler = zk::Profiler::GetProfiler();
        details::ThreadRecord& record = profiler->GetThreadRecord();
        entries = Logged([&] {
            profiler->ReportStack(record.threadId, record, 0, zk::GetPerformanceFrequency());
            profiler->ReportFlat(record.threadId, record, 0, zk::GetPerformanceFrequency());
        });
    });
    const Report report = ParseReport(entries, "zk", false);
    EXPECT_TRUE(report.problems.empty()) << report.problems.front();
    ASSERT_EQ(report.threads.size(), 1u);
    const ThreadReport& thread = report.threads[0];
    ASSERT_EQ(thread.tree.size(), 2u);
    for (const TreeLine& line : thread.tree) EXPECT_EQ(line.globalPercent, 100.0) << line.name;
    EXPECT_EQ(thread.Tree("NoTime.Outer", 0)->parentPercent, 100.0);
    ASSERT_EQ(thread.flat.size(), 2u);
    for (const FlatLine& line : thread.flat) {
        EXPECT_EQ(line.totalPercent, 100.0) << line.name;
        EXPECT_EQ(line.exclusivePercent, 0.0) << line.name;
        EXPECT_EQ(line.childrenPercent, 100.0) << line.name;
    }
}

TEST(Profiler, ManyNamesAndLongNames) {
    const std::string longName = "LongName." + std::string(190, 'n');
    OnNewThread([&] {
        // More nodes than one pool block holds.
        Sample("Names.Parent", [] {
            for (int i = 0; i < 300; ++i) Sample(("Names.Child" + std::to_string(i)).c_str());
        });
        // Names past the node's 127 bytes still find their node again.
        for (int i = 0; i < 3; ++i) Sample(longName.c_str());
        Sample((longName + "-differs-only-after-the-cut").c_str());
    });
    const Report report = WholeReport();
    const ThreadReport* thread = report.ThreadWith("Names.Parent");
    ASSERT_TRUE(thread);
    ASSERT_EQ(thread->tree.size(), 1u + 300u + 1u);
    for (int i = 0; i < 300; ++i) {
        const TreeLine* child = thread->Tree("Names.Child" + std::to_string(i), 1);
        ASSERT_TRUE(child) << i;
        EXPECT_EQ(child->hits, 1);
    }
    const std::string cut = longName.substr(0, 127);
    const TreeLine* longLine = thread->Tree(cut, 0);
    ASSERT_TRUE(longLine);
    EXPECT_EQ(longLine->label, cut);
    EXPECT_EQ(longLine->hits, 4);
    const FlatLine* flatLong = thread->Flat(cut);
    ASSERT_TRUE(flatLong);
    EXPECT_EQ(flatLong->hits, 4);
}

TEST(Profiler, DeepTreesAreReportedWithShortenedLabels) {
    constexpr int kDepth = 5000;
    OnNewThread([] {
        for (int i = 0; i < kDepth; ++i) zk::Profiler::BeginSample("Deep.Level");
        for (int i = 0; i < kDepth; ++i) zk::Profiler::EndSample();
    });
    const Report report = WholeReport();
    const ThreadReport* thread = report.ThreadWith("Deep.Level");
    ASSERT_TRUE(thread);
    ASSERT_EQ(thread->tree.size(), static_cast<size_t>(kDepth));
    EXPECT_FALSE(thread->stackError);
    // Labels hold 127 characters: deep down the indentation gives way so
    // that the name stays whole.
    EXPECT_EQ(thread->tree[10].label, std::string(20, ' ') + "Deep.Level" + std::string(15, ' '));
    EXPECT_EQ(thread->tree[58].label, std::string(116, ' ') + "Deep.Level");
    EXPECT_EQ(thread->tree[kDepth - 1].label, std::string(117, ' ') + "Deep.Level");
    const FlatLine* flat = thread->Flat("Deep.Level");
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat->hits, kDepth);
}

TEST(Profiler, EachKernelCopyHasItsOwnProfiler) {
    const Report privateReport = ParseReport(private_profiler::SampleAndReport("Copies.Private"), "zkprv");
    Sample("Copies.Engine");
    const Report engineReport = WholeReport();

    EXPECT_TRUE(privateReport.problems.empty()) << privateReport.problems.front();
    EXPECT_TRUE(privateReport.ThreadWith("Copies.Private"));
    EXPECT_FALSE(privateReport.ThreadWith("Copies.Engine"));
    EXPECT_TRUE(engineReport.ThreadWith("Copies.Engine"));
    EXPECT_FALSE(engineReport.ThreadWith("Copies.Private"));
}

}  // namespace
