// Values written by one process are read by the next: a probe program of
// each kernel copy runs twice in the same home.
#include "Tests/Support/ProbeProcess.h"
#include "Tests/ZarnelKernel/Database/StoreTestSupport.h"
#include "Tests/ZarnelKernel/Paths/Sandbox.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace {

std::map<std::string, std::string> Fields(const std::string& output) {
    std::map<std::string, std::string> fields;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t equals = line.find('=');
        if (equals != std::string::npos) fields[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return fields;
}

TEST(StoreRestart, ValuesSurviveTheProcessInEachCopysDataFolder) {
    ZarnelTest::HomeSandbox sandbox;
    struct Case {
        const char* probe;
        std::string file;
        bool floats;
    };
    const Case cases[] = {
        {STORE_PROBE_PATH, sandbox.DataHome() + "OrreryWorks/ZarnelTest/.zarnel_db", true},
        {STORE_PROBE_PRIVATE_PATH, sandbox.DataHome() + "OrreryWorks/ZarnelTest/promo-client/data/.zarnel_db", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.probe);
        const ProbeResult first = RunProbe(c.probe, sandbox.Root(), {}, {});
        const ProbeResult second = RunProbe(c.probe, sandbox.Root(), {}, {});
        ASSERT_EQ(first.exitCode, 0) << first.err;
        ASSERT_EQ(second.exitCode, 0) << second.err;
        auto before = Fields(first.out);
        auto after = Fields(second.out);

        EXPECT_EQ(before["path"], c.file);
        EXPECT_EQ(after["path"], c.file);
        EXPECT_EQ(before["launches"], "0");
        EXPECT_EQ(after["launches"], "1");
        EXPECT_EQ(before["flag"], "false");
        EXPECT_EQ(after["flag"], "true");
        ASSERT_FALSE(before["made-id"].empty());
        EXPECT_EQ(after["id"], before["made-id"]);
        EXPECT_EQ(after.count("made-id"), 0u) << "the second launch keeps the first one's identifier";
        if (c.floats) {
            EXPECT_EQ(before["ratio"], "-1");
            EXPECT_EQ(after["ratio"], "0.75");
        } else {
            EXPECT_EQ(after.count("ratio"), 0u);
        }
        const auto rows = StoreTest::ReadRows(c.file);
        EXPECT_EQ(rows.size(), c.floats ? 4u : 3u);
        EXPECT_NE(std::find(rows.begin(), rows.end(), StoreTest::Row{"default.Launches", 1, "2"}), rows.end());
    }
}

}  // namespace
