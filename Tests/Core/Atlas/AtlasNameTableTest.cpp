// The atlas manager's name table: exact and lower-cased look-ups over enough
// names to grow it many times, records that stay where they are, and names
// that differ by case alone kept apart.
#include "Core/Source/Atlas/AtlasNameTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string TableName(int i) { return "textures/Ui/Element_" + std::to_string(i) + ".png"; }

std::string LowerTableName(int i) { return "textures/ui/element_" + std::to_string(i) + ".png"; }

TEST(AtlasNameTable, EveryNameIsFoundThroughGrowthAndRecordsStayInPlace) {
    zk::CAtlasNameTable table;
    constexpr int kNames = 5000;
    std::vector<const zk::atlas_data*> records;
    for (int i = 0; i < kNames; ++i) {
        // Stored lower-cased, as descriptors hold them, and under the mixed-case spelling too.
        zk::atlas_data* lower = table.FindOrAdd(LowerTableName(i));
        ASSERT_NE(lower, nullptr);
        lower->width = static_cast<uint32_t>(i);
        records.push_back(lower);
        zk::atlas_data* mixed = table.FindOrAdd(TableName(i));
        ASSERT_NE(mixed, nullptr);
        mixed->width = static_cast<uint32_t>(kNames + i);
    }
    EXPECT_EQ(table.Size(), 2u * kNames);
    for (int i = 0; i < kNames; ++i) {
        // The same record again, at the address it was given before the table grew.
        EXPECT_EQ(table.FindOrAdd(LowerTableName(i)), records[size_t(i)]);
        ASSERT_NE(table.Find(TableName(i)), nullptr);
        EXPECT_EQ(table.Find(TableName(i))->width, uint32_t(kNames + i));
        EXPECT_EQ(table.Find(LowerTableName(i)), records[size_t(i)]);
        // A lower-cased query matches the lower-cased name, never the mixed one.
        EXPECT_EQ(table.FindLowered(TableName(i)), records[size_t(i)]);
        EXPECT_EQ(table.FindLowered(LowerTableName(i)), records[size_t(i)]);
    }
    EXPECT_EQ(table.Size(), 2u * kNames);
}

TEST(AtlasNameTable, MissingNamesAndAClearedTableFindNothing) {
    zk::CAtlasNameTable table;
    EXPECT_EQ(table.Find("a.png"), nullptr);
    EXPECT_EQ(table.FindLowered("A.png"), nullptr);
    ASSERT_NE(table.FindOrAdd("ui/button.png"), nullptr);
    ASSERT_NE(table.FindOrAdd(""), nullptr);
    const char* missing[] = {"ui/button.pn", "ui/button.png ", "UI/BUTTON.PNG", "ui/Button.png", "x"};
    for (const char* name : missing) EXPECT_EQ(table.Find(name), nullptr) << name;
    EXPECT_NE(table.FindLowered("UI/BUTTON.PNG"), nullptr);
    EXPECT_NE(table.Find(""), nullptr);
    table.Clear();
    EXPECT_EQ(table.Size(), 0u);
    EXPECT_EQ(table.Find("ui/button.png"), nullptr);
    EXPECT_EQ(table.FindLowered("ui/button.png"), nullptr);
    ASSERT_NE(table.FindOrAdd("ui/button.png"), nullptr);
    EXPECT_EQ(table.Size(), 1u);
}

}  // namespace
