// The object log and the registry-wide created and live instance lists, as
// the "rtti" console class prints them.

#include "Core/Source/RTTI/Console/ExecCommands.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/RTTI/Console/ConsoleClasses.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace contest {
namespace {

template <class T>
std::vector<std::shared_ptr<CRttiClass>> Make(int count) {
    std::vector<std::shared_ptr<CRttiClass>> objects;
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<CRttiClass> object;
        T::GetStaticTypeInfo()->CreateInstance(object, NewGuid(), "o");
        EXPECT_TRUE(object);
        objects.push_back(object);
    }
    return objects;
}

// The positions of the lines that name the class, in log order.
std::vector<std::string> LinesNaming(const zk::TestSupport::LogCapture& log, const std::string& className) {
    std::vector<std::string> out;
    for (const zk::TestSupport::CapturedLogEntry& line : log.Entries())
        if (line.kind == 'w' && line.message.find("'" + className + "'") != std::string::npos)
            out.push_back(line.message);
    return out;
}

size_t PositionOf(const zk::TestSupport::LogCapture& log, const std::string& className) {
    const std::vector<zk::TestSupport::CapturedLogEntry> entries = log.Entries();
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].message.find("'" + className + "'") != std::string::npos) return i;
    return entries.size();
}

TEST(ObjectLogs, LiveInstancesWithMemoryUnits) {
    ASSERT_EQ(CLogSized::GetStaticTypeInfo()->GetSize(), 512);
    struct Case {
        int count;
        const char* memory;
    };
    // 4096 bytes are still shown in bytes; 4608 in whole kilobytes.
    const Case cases[] = {{8, "( 4096 B )"}, {9, "( 4 KB )"}, {1, "( 512 B )"}, {12, "( 6 KB )"}};
    for (const Case& c : cases) {
        auto objects = Make<CLogSized>(c.count);
        zk::TestSupport::LogCapture log;
        CRTTISystemExec::loginstances();
        const std::vector<std::string> lines = LinesNaming(log, "CLogSized");
        ASSERT_EQ(lines.size(), 1u) << c.count;
        char count[16];
        std::snprintf(count, sizeof count, "%03d", c.count);
        EXPECT_NE(lines[0].find(std::string("] ") + count + " active instances of 'CLogSized' " + c.memory),
                  std::string::npos)
            << lines[0];
        ASSERT_FALSE(log.Empty());
        EXPECT_EQ(log.Entries().back().message.rfind("There are ", 0), 0u);
    }
}

TEST(ObjectLogs, ListsOrderedByCountAndTotals) {
    // Created counts are kept for the whole process: other tests of it may
    // have created these classes already.
    const int createdA = CLogA::GetStaticTypeInfo()->GetCreatedCount();
    const int createdB = CLogB::GetStaticTypeInfo()->GetCreatedCount();
    const int createdC = CLogC::GetStaticTypeInfo()->GetCreatedCount();
    // Likewise an object another test left alive (the console's current
    // object, say) stays listed.
    const int liveB = CLogB::GetStaticTypeInfo()->GetLiveCount();
    auto a = Make<CLogA>(5);
    auto b = Make<CLogB>(9);
    auto c = Make<CLogC>(5);
    {
        zk::TestSupport::LogCapture log;
        CRTTISystemExec::loginstances();
        const size_t posA = PositionOf(log, "CLogA");
        const size_t posB = PositionOf(log, "CLogB");
        const size_t posC = PositionOf(log, "CLogC");
        ASSERT_LT(posB, log.Size());
        EXPECT_LT(posB, posA);
        EXPECT_LT(posB, posC);
        ASSERT_LT(posA, log.Size());
        ASSERT_LT(posC, log.Size());
        // Positions count from 0 in list order; the last line sums all classes.
        int live = 0;
        int bytes = 0;
        for (size_t i = 0; i < CRTTISystem::GetTypeCount(); ++i) {
            auto type = CRTTISystem::GetTypeAt(i);
            if (!type || !type->IsClass()) continue;
            auto classType = std::static_pointer_cast<CClassTypeInfo>(type);
            live += classType->GetLiveCount();
            bytes += classType->GetLiveCount() * classType->GetSize();
        }
        char total[128];
        std::snprintf(total, sizeof total, "There are %d total instances created , mem usage %d KB", live,
                      bytes / 1024);
        EXPECT_EQ(log.Entries().back().message, total);
        EXPECT_EQ(log.Entries().back().kind, 'w');
        EXPECT_EQ(log.Entries().front().message.rfind("  [000] ", 0), 0u);
    }
    // Created counts stay after the objects are gone; live counts do not.
    b.clear();
    auto more = Make<CLogA>(1);
    zk::TestSupport::LogCapture created;
    CRTTISystemExec::logcreated();
    // Ordered by created count, the larger first (equal counts in no set
    // order); this test alone makes B 9, A 6 and C 5.
    const std::pair<const char*, int> counts[] = {
        {"CLogA", createdA + 6}, {"CLogB", createdB + 9}, {"CLogC", createdC + 5}};
    for (const auto& [first, firstCount] : counts)
        for (const auto& [second, secondCount] : counts)
            if (firstCount > secondCount)
                EXPECT_LT(PositionOf(created, first), PositionOf(created, second)) << first << " before " << second;
    const std::vector<std::string> lineB = LinesNaming(created, "CLogB");
    ASSERT_EQ(lineB.size(), 1u);
    char countB[16];
    std::snprintf(countB, sizeof countB, "%03d", createdB + 9);
    EXPECT_NE(lineB[0].find(std::string("] ") + countB + " total instances of 'CLogB' created"), std::string::npos)
        << lineB[0];

    zk::TestSupport::LogCapture live;
    CRTTISystemExec::loginstances();
    EXPECT_EQ(CLogB::GetStaticTypeInfo()->GetLiveCount(), liveB);
    const std::vector<std::string> liveLinesB = LinesNaming(live, "CLogB");
    if (liveB == 0) {
        EXPECT_TRUE(liveLinesB.empty());
    } else {
        ASSERT_EQ(liveLinesB.size(), 1u);
        char liveCount[16];
        std::snprintf(liveCount, sizeof liveCount, "%03d", liveB);
        EXPECT_NE(liveLinesB[0].find(std::string("] ") + liveCount + " active instances of 'CLogB'"), std::string::npos)
            << liveLinesB[0];
    }
}

TEST(ObjectLogs, ObjectLogsItsIdentity) {
    auto objects = Make<CLogA>(1);
    auto node = rtti_pointer_cast<reftest::CTestNode>(objects[0]);
    node->SetName("Lamp");
    node->SetBoolFields(0x10001);
    zk::TestSupport::LogCapture log;
    objects[0]->log();
    const std::vector<std::string> expected = {
        "Log for object 'Lamp':",
        "   Class: CLogA",
        "   Guid: " + GuidToString(*objects[0]->GetGuid()),
        "   Flags: 0x00000000",
        "   Bool Fields: 0x00010001",
    };
    ASSERT_EQ(log.Size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(log.Entries()[i].message, expected[i]);
        EXPECT_EQ(log.Entries()[i].kind, 'm');
    }
}

}  // namespace
}  // namespace contest
