// The golden class table (GoldenClassTable.txt) against the live registry:
// registered name, registered base, flags, whether CreateInstance creates
// the class and the flags word the record holds. The kit's own fixtures are
// checked the same way from their table in code.

#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Core/RTTI/Registry/KitRegFixtures.h"
#include "Tests/Support/FileContents.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>

namespace kitreg {
namespace {

struct SGoldenRow {
    std::string name;
    std::string base;
    uint32_t flags = 0;
    bool creatable = false;
    uint32_t flagsWord = 0;
};

std::vector<SGoldenRow> ReadGoldenTable(const std::string& path) {
    std::vector<SGoldenRow> rows;
    std::istringstream lines(ZarnelTest::ReadFileBytes(path));
    std::string line;
    while (std::getline(lines, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream fields(line);
        SGoldenRow row;
        std::string flags, creatable, word;
        if (!(fields >> row.name)) continue;
        EXPECT_TRUE(fields >> row.base >> flags >> creatable >> word) << line;
        row.flags = static_cast<uint32_t>(std::strtoul(flags.c_str(), nullptr, 16));
        row.flagsWord = static_cast<uint32_t>(std::strtoul(word.c_str(), nullptr, 16));
        EXPECT_TRUE(creatable == "yes" || creatable == "no") << line;
        row.creatable = creatable == "yes";
        rows.push_back(row);
    }
    return rows;
}

void ExpectRowMatchesTheRegistry(const SGoldenRow& row) {
    SCOPED_TRACE(row.name);
    const ClassTypeInfoPtr type = CRTTISystem::FindType(row.name, false);
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetName(), row.name);
    EXPECT_TRUE(type->IsRegistered());
    EXPECT_TRUE(type->IsInitialized());
    const ClassTypeInfoPtr base = type->GetBaseClass();
    ASSERT_TRUE(base);
    EXPECT_EQ(base->GetName(), row.base);
    EXPECT_EQ(row.flagsWord, row.flags | ((row.flags & kClassProject) ? kClassMarkFields : 0)) << "table row";
    EXPECT_EQ(type->GetClassFlags(), row.flagsWord);
    std::shared_ptr<CRttiClass> object;
    type->CreateInstance(object, NewGuid(), row.name);
    EXPECT_EQ(static_cast<bool>(object), row.creatable);
    if (object) EXPECT_EQ(object->GetClassTypeInfo(), type);
}

TEST(KitRegGoldenTable, EveryRowMatchesTheLiveRegistry) {
    const std::vector<SGoldenRow> rows = ReadGoldenTable(KITREG_GOLDEN_TABLE);
    ASSERT_FALSE(rows.empty());
    std::set<std::string> names;
    for (const SGoldenRow& row : rows) {
        EXPECT_TRUE(names.insert(row.name).second) << "twice in the table: " << row.name;
        ExpectRowMatchesTheRegistry(row);
    }
}

TEST(KitRegGoldenTable, TheFixturesMatchTheirRows) {
    for (const SKitRegRow& fixture : KitRegRows()) {
        SGoldenRow row{fixture.name, fixture.base, fixture.flags, (fixture.flags & kClassNotCreatable) == 0,
                       fixture.flagsWord};
        ExpectRowMatchesTheRegistry(row);
    }
}

}  // namespace
}  // namespace kitreg
