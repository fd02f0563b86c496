// The alias file read from a real "aliasmap.txt" in a temporary folder.

#include "Core/Source/RTTI/Console/CmdLine.h"
#include "Tests/Core/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using zk::CRttiCmdLine;
using AliasMap = CRttiCmdLine::AliasMap;

class AliasFile : public ::testing::Test {
protected:
    void SetUp() override {
        m_Previous = CRttiCmdLine::GetAliasMapPath();
        CRttiCmdLine::SetAliasMapPath(m_Folder / "aliasmap.txt");
    }
    void TearDown() override { CRttiCmdLine::SetAliasMapPath(m_Previous); }
    void Write(const std::string& text) { std::ofstream(m_Folder / "aliasmap.txt", std::ios::binary) << text; }

    ZarnelTest::TempFolder m_Folder;
    std::string m_Previous;
};

struct AliasCase {
    std::string file;
    AliasMap expected;
};

TEST_F(AliasFile, EntriesUpToTheFirstMalformedOne) {
    const AliasCase cases[] = {
        {"shown=visible\n", {{"shown", "visible"}}},
        {"a = 1\nb=two // note\n/* block */ c=\"three words\"\n", {{"a", "1"}, {"b", "two"}, {"c", "three words"}}},
        {"x=1\nx=2\n", {{"x", "2"}}},
        // A line without "=" ends the file there.
        {"a=1\nbroken line\nb=2\n", {{"a", "1"}}},
        {"a=1\nb=", {{"a", "1"}}},
        {"a : b\nc=d", {}},
        {"", {}},
    };
    for (const AliasCase& c : cases) {
        Write(c.file);
        AliasMap map;
        CRttiCmdLine::LoadAliasMap(map);
        EXPECT_EQ(map, c.expected) << c.file;
    }
}

TEST_F(AliasFile, MissingOrOversizedFileGivesEmptyMap) {
    AliasMap map;
    CRttiCmdLine::LoadAliasMap(map);
    EXPECT_TRUE(map.empty());

    std::string big = "a=b\n";
    big.resize(CRttiCmdLine::kMaxAliasFileSize + 1, ' ');
    Write(big);
    CRttiCmdLine::LoadAliasMap(map);
    EXPECT_TRUE(map.empty());

    big.resize(CRttiCmdLine::kMaxAliasFileSize);
    Write(big);
    CRttiCmdLine::LoadAliasMap(map);
    EXPECT_EQ(map, (AliasMap{{"a", "b"}}));
}

}  // namespace
