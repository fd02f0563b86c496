// Hierarchies that nest objects deeper than the input nesting limit, in each
// of the three stored forms, written by the engine's own writers (and one
// map by hand) into a temporary folder and read back: maps load the levels
// within the limit and name the file, the object and the limit; plain
// streams and binary twins are refused whole before anything is created.

#include "Core/Source/HierarchyAndObjects/HierarchyFile.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/HierarchyAndObjects/ShelfSupport.h"
#include "Tests/Support/HeapPeak.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/InputNesting.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

namespace shelftest {
namespace {

// A chain of lamps below the root: "L1" holds "L2", ... down to "L<levels>"
// (the root is level 1, L1 level 2).
void BuildChain(CHierarchy& hierarchy, int levels) {
    hierarchy.SetName("chain");
    HierarchyObjectPtr parent = hierarchy.GetRoot();
    for (int i = 1; i <= levels; ++i)
        parent = AddLamp(hierarchy, parent, "L" + std::to_string(i), i, "")->GetObjectSelf();
}

// How many levels of the chain below the root the hierarchy holds.
int CountChain(CHierarchy& hierarchy) {
    int levels = 0;
    HierarchyObjectPtr at = hierarchy.HasRoot() ? hierarchy.GetRoot() : HierarchyObjectPtr();
    while (at && (at = at->FindChild("L" + std::to_string(levels + 1)))) ++levels;
    return levels;
}

// A map written by hand: the root and levels lamps nested in each other.
std::string DeepMapText(int levels, int id) {
    auto guid = [id](int n) { return std::to_string(id) + ":23:5:0:0:0:0:0:0:0:" + std::to_string(n); };
    std::string text = "<HIERARCHY><OBJECT CLASSNAME=\"CHierarchyRoot\" GUID=\"" + guid(0) + "\" NAME=\"Root\">";
    text.reserve(size_t(levels) * 80 + 100);
    for (int i = 1; i <= levels; ++i)
        text += "<OBJECT CLASSNAME=\"CShelfLamp\" GUID=\"" + guid(i) + "\" NAME=\"L" + std::to_string(i) + "\">";
    for (int i = 1; i <= levels; ++i) text += "</OBJECT>";
    return text + "</OBJECT></HIERARCHY>";
}

TEST(HierarchyNesting, MapsLoadTheLevelsWithinTheLimitAndNameTheFileAndTheObject) {
    struct Case {
        const char* label;
        int levels;  // below the root
        bool byHand;
        int loaded;
    };
    const Case cases[] = {
        {"255 levels below the root (the limit)", 255, false, 255},
        {"300 levels, written by the engine", 300, false, 255},
        {"20,000 levels, written by hand", 20000, true, 255},
    };
    int id = 8800;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ZarnelTest::TempFolder folder;
        const std::string path = folder / "chain.morlmap";
        if (c.byHand) {
            ZarnelTest::WriteFileBytes(path, DeepMapText(c.levels, ++id));
        } else {
            HierarchyHolder original;
            BuildChain(*original, c.levels);
            ASSERT_TRUE(original->Save(path, ""));
        }
        HierarchyHolder hierarchy;
        zk::TestSupport::LogCapture log;
        ZarnelTest::HeapPeakSampler peak;
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(hierarchy->Load(path, true));
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        peak.Stop();
        std::printf("[ %s ] %.3f s, peak %zu KiB\n", c.label, seconds, peak.PeakGrowth() >> 10);
        EXPECT_EQ(CountChain(*hierarchy), c.loaded);
        if (c.loaded == c.levels)
            EXPECT_TRUE(log.Messages('e').empty());
        else
            EXPECT_EQ(log.Messages('e'), std::vector<std::string>{"chain: objects nested deeper than 256 levels - the "
                                                                  "children of L255 are not loaded"});
        EXPECT_LT(seconds, 2.0);
        EXPECT_LT(peak.PeakGrowth(), size_t(128) << 20);
        // The hierarchy goes on: it saves what it holds and loads that again.
        const std::string again = folder / "again.morlmap";
        ASSERT_TRUE(hierarchy->Save(again, ""));
        HierarchyHolder reloaded;
        ASSERT_TRUE(reloaded->Load(again, true));
        EXPECT_EQ(CountChain(*reloaded), c.loaded);
    }
}

TEST(HierarchyNesting, PlainStreamsDeeperThanTheLimitAreRefusedWhole) {
    struct Case {
        int levels;
        bool loads;
    };
    for (const Case& c : {Case{255, true}, Case{256, false}, Case{400, false}}) {
        SCOPED_TRACE(c.levels);
        ZarnelTest::TempFolder folder;
        const std::string path = folder / "chain.plain";
        {
            HierarchyHolder original;
            BuildChain(*original, c.levels);
            std::shared_ptr<IStream> memory = MemoryStream::Create("chain");
            ASSERT_NE(original->SaveObjectToPlainStream(StreamWriter::Create(memory, false), original->GetRoot()), 0u);
            ZarnelTest::WriteFileBytes(
                path, std::string(reinterpret_cast<const char*>(memory->GetData()), memory->GetSize()));
        }
        HierarchyHolder hierarchy;
        zk::TestSupport::LogCapture log;
        std::shared_ptr<IStream> file = HierarchyFile::OpenForReading(path);
        ASSERT_TRUE(file);
        EXPECT_EQ(hierarchy->LoadObjectsFromPlainStream(StreamReader::Create(file, true), HierarchyObjectPtr()),
                  c.loads);
        if (c.loads) {
            EXPECT_TRUE(log.Messages('e').empty());
            EXPECT_EQ(CountChain(*hierarchy), c.levels);
        } else {
            EXPECT_EQ(log.Messages('e'), std::vector<std::string>{"Damaged object stream " + path +
                                                                  ": objects nested deeper than 256 levels - nothing "
                                                                  "loaded"});
            EXPECT_FALSE(hierarchy->HasRoot() && hierarchy->GetRoot()->GetChildCount() > 0);
        }
    }
}

// The object chunk stream holds fewer levels than the default limit; a
// lower limit applies to binary twins as to the other forms.
TEST(HierarchyNesting, TwinsDeeperThanTheLimitAreRefusedWhole) {
    ZarnelTest::TempFolder folder;
    const std::string twin = folder / "chain.morlbin";
    {
        HierarchyHolder original;
        BuildChain(*original, 12);
        ASSERT_TRUE(original->SaveToStream(twin));
    }
    struct Case {
        uint32_t limit;
        bool loads;
    };
    for (const Case& c : {Case{13, true}, Case{12, false}}) {
        SCOPED_TRACE(c.limit);
        zk::SetInputNestingLimit(c.limit);
        HierarchyHolder hierarchy;
        zk::TestSupport::LogCapture log;
        EXPECT_EQ(hierarchy->LoadFromStream(twin, true), c.loads);
        zk::SetInputNestingLimit(0);
        if (c.loads) {
            EXPECT_TRUE(log.Messages('e').empty());
            EXPECT_EQ(CountChain(*hierarchy), 12);
        } else {
            EXPECT_EQ(log.Messages('e'), std::vector<std::string>{"Damaged hierarchy stream " + twin +
                                                                  ": objects nested deeper than 12 levels - nothing "
                                                                  "loaded"});
            EXPECT_FALSE(hierarchy->HasRoot());
        }
    }
}

}  // namespace
}  // namespace shelftest
