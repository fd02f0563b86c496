// Debug output: the log chain lines of scene objects, the property dump and
// the text forms of vectors and packed colours.

#include "Core/Source/HierarchyAndObjects/ObjectDebugOutput.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/Property.h"
#include "Tests/Core/HierarchyAndObjects/ObjectOpsClasses.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace objops {
namespace {

using zk::TestSupport::CapturedLogEntry;
using zk::TestSupport::LogCapture;

class ObjectDebugOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        map = MakeHierarchy("Map");
        hall = map->CreateObject("CEar", "Hall", nullptr);
        crate = map->CreateObject("CCrate", "Crate", hall);
    }
    void TearDown() override {
        if (map->IsInitialized()) map->Finalize();
    }

    std::shared_ptr<CHierarchy> map;
    HierarchyObjectPtr hall;
    HierarchyObjectPtr crate;
};

TEST_F(ObjectDebugOutputTest, LogChainAppendsEachClassInOrder) {
    map->CreateObject("CCrate", "Inside", crate);
    As<CCrate>(crate)->SetVisible(false);
    LogCapture log;
    As<CRttiClass>(crate)->log();
    char flags[32];
    char bools[32];
    std::snprintf(flags, sizeof(flags), "   Flags: 0x%08X", As<CRttiClass>(crate)->GetObjectFlags());
    std::snprintf(bools, sizeof(bools), "   Bool Fields: 0x%08X", As<CRttiClass>(crate)->GetBoolFields());
    const std::vector<std::string> expected = {"Log for object 'Crate':",
                                               "   Class: CCrate",
                                               "   Guid: " + zk::GuidToString(*crate->GetGuid()),
                                               flags,
                                               bools,
                                               "   Child count: 1",
                                               "   IsVisible: 0",
                                               "   IsVisibleLocal: 0"};
    EXPECT_EQ(log.Messages('m'), expected);
    for (const CapturedLogEntry& entry : log.Entries()) EXPECT_EQ(entry.level, 0) << entry.message;
}

TEST_F(ObjectDebugOutputTest, PropertyDumpListsEveryPropertyWithItsValue) {
    auto object = As<CCrate>(crate);
    object->m_Count = 12;
    object->m_Label = "pears";
    LogCapture log;
    CHierarchyObject::PrintDebugDataFor(crate);
    const std::vector<std::string> lines = log.Messages('m');
    ASSERT_GE(lines.size(), 6u);
    const std::string rule = "---------------------------------------------------";
    EXPECT_EQ(lines[0], rule);
    EXPECT_EQ(lines[1], "Object 'Map.Hall.Crate' [CCrate] properties:");
    EXPECT_EQ(lines[2], "--Globals:--");
    EXPECT_EQ(lines[3], "Visible: 1");
    EXPECT_EQ(lines[4], "--Locals:--");
    EXPECT_EQ(lines.back(), rule);
    // One line per property, in index order, name and value text.
    const int32_t count = crate->GetPropertyCount();
    ASSERT_EQ(lines.size(), static_cast<size_t>(count) + 6);
    for (int32_t i = 0; i < count; ++i) {
        std::shared_ptr<IProperty> property = crate->GetProperty(i);
        EXPECT_EQ(lines[5 + i], property->GetName() + " : " + property->GetString());
    }
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Count : 12"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Label : pears"), lines.end());
    // No widget lines for a plain scene object.
    for (const std::string& line : lines) {
        EXPECT_EQ(line.rfind("Enabled:", 0), std::string::npos);
        EXPECT_EQ(line.rfind("Absolute position:", 0), std::string::npos);
    }
    for (const CapturedLogEntry& entry : log.Entries()) EXPECT_EQ(entry.level, 1) << entry.message;
}

TEST_F(ObjectDebugOutputTest, DumpOfNothingWritesNothingAndChainsRunTopDown) {
    LogCapture log;
    CHierarchyObject::PrintDebugDataFor(nullptr);
    EXPECT_TRUE(log.Entries().empty());

    auto headers = [&] {
        std::vector<std::string> found;
        for (const std::string& line : log.Messages('m'))
            if (line.rfind("Object '", 0) == 0) found.push_back(line);
        return found;
    };
    CHierarchyObject::From(crate)->PrintDebugDataChain();
    EXPECT_EQ(headers(), (std::vector<std::string>{
                             "Object 'Map' [CHierarchyRoot] properties:", "Object 'Map.Hall' [CEar] properties:",
                             "Object 'Map.Hall.Crate' [CCrate] properties:"}));
    log.Clear();
    CHierarchyObject::From(map->GetRoot())->PrintDebugDataChain();
    EXPECT_EQ(headers(), std::vector<std::string>{"Object 'Map' [CHierarchyRoot] properties:"});
    log.Clear();
    CHierarchyObject::From(crate)->PrintDebugData();
    EXPECT_EQ(headers(), std::vector<std::string>{"Object 'Map.Hall.Crate' [CCrate] properties:"});
}

TEST(ObjectDebugTextTest, ColoursPackAsAlphaRedGreenBlueAndClamp) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        zk::color value;
        uint32_t packed;
    };
    const std::vector<Case> cases = {
        {{1.0f, 1.0f, 1.0f, 1.0f}, 0xFFFFFFFFu},
        {{1.0f, 0.0f, 0.0f, 0.5f}, 0x7FFF0000u},  // 127.5 truncates to 127
        {{0.0f, 0.0f, 1.0f, 0.0f}, 0x000000FFu},
        {{0.2f, 0.4f, 0.6f, 0.8f}, 0xCC336699u},
        // Out of range and NaN stay inside their own channel.
        {{1.2f, -0.1f, nan, 1.0f}, 0xFFFF0000u},
        {{0.0f, 2.0f, 0.0f, -3.0f}, 0x0000FF00u},
    };
    for (const Case& c : cases) EXPECT_EQ(zk::PackDebugColor(c.value), c.packed) << std::hex << c.packed;
}

TEST(ObjectDebugTextTest, VectorsPrintAsXColonY) {
    struct Case {
        zk::vec2 value;
        const char* text;
    };
    const std::vector<Case> cases = {{{1.5f, -2.0f}, "1.5:-2"},
                                     {{0.0f, 0.0f}, "0:0"},
                                     {{100.0f, 0.25f}, "100:0.25"},
                                     {{1e7f, -3e-5f}, "1e+07:-3e-05"}};
    for (const Case& c : cases) EXPECT_EQ(zk::FormatVec2(c.value), c.text);
}

}  // namespace
}  // namespace objops
