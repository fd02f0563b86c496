// The flat file map: case-insensitive names, registration order, in-place
// replacement and growth to many thousands of entries.
#include "Core/Source/FileSystem/FileMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Names(const zk::CFileMap& map) {
    std::vector<std::string> names;
    for (const zk::SFileEntry* entry = map.First(); entry; entry = map.Next(entry)) names.emplace_back(entry->name);
    return names;
}

TEST(FileMap, NamesResolveInAnyLetterCase) {
    zk::CFileMap map;
    ASSERT_TRUE(map.Add("data/background.png", 10, nullptr, 0));
    ASSERT_TRUE(map.Add("data\\Sub\\Music.OGG", 20, nullptr, 0));
    struct Case {
        const char* name;
        const char* path;
    };
    const Case cases[] = {{"BACKGROUND.Png", "data/background.png"},
                          {"background.png", "data/background.png"},
                          {"music.ogg", "data\\Sub\\Music.OGG"},
                          {"MUSIC.OGG", "data\\Sub\\Music.OGG"},
                          {"data/background.png", nullptr},
                          {"background", nullptr},
                          {"", nullptr}};
    for (const Case& c : cases) {
        const zk::SFileEntry* entry = map.Find(c.name);
        if (!c.path) {
            EXPECT_EQ(entry, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_STREQ(entry->path, c.path);
    }
    EXPECT_STREQ(map.Find("music.ogg")->name, "Music.OGG");
    EXPECT_STREQ(map.Find("music.ogg")->key, "music.ogg");
}

TEST(FileMap, ReplaceKeepsThePlaceAndRemoveUnlinks) {
    zk::CFileMap map;
    map.Add("a/one.txt", 1, nullptr, 0);
    map.Add("a/two.txt", 2, nullptr, 0);
    map.Add("a/three.txt", 3, nullptr, 0);
    ASSERT_TRUE(map.Replace(map.Find("one.txt"), "b/ONE.txt", 11, nullptr, 5));
    EXPECT_FALSE(map.Replace(map.Find("two.txt"), "b/other.txt", 0, nullptr, 0));  // another name
    EXPECT_EQ(Names(map), (std::vector<std::string>{"ONE.txt", "two.txt", "three.txt"}));
    EXPECT_EQ(map.Find("one.txt")->size, 11u);
    EXPECT_EQ(map.Find("one.txt")->offset, 5u);

    map.Remove(map.Find("two.txt"));
    EXPECT_EQ(map.Find("two.txt"), nullptr);
    EXPECT_EQ(map.GetCount(), 2u);
    map.Add("c/two.txt", 4, nullptr, 0);
    EXPECT_EQ(Names(map), (std::vector<std::string>{"ONE.txt", "three.txt", "two.txt"}));
    map.Clear();
    EXPECT_EQ(map.GetCount(), 0u);
    EXPECT_EQ(map.First(), nullptr);
    EXPECT_EQ(map.Find("three.txt"), nullptr);
}

TEST(FileMap, OverlongNamesAndPathsAreNotRegistered) {
    zk::CFileMap map;
    EXPECT_EQ(map.Add(std::string(260, 'n'), 0, nullptr, 0), nullptr);
    EXPECT_EQ(map.Add("folder/" + std::string(255, 'p'), 0, nullptr, 0), nullptr);
    EXPECT_EQ(map.Add("folder/", 0, nullptr, 0), nullptr);
    const std::string longest = std::string(259 - 4, 'o') + ".txt";  // 259 bytes fit with the terminator
    EXPECT_NE(map.Add(longest, 0, nullptr, 0), nullptr);
    EXPECT_NE(map.Find(longest), nullptr);
    EXPECT_EQ(map.Find(std::string(300, 'n')), nullptr);
    EXPECT_EQ(map.GetCount(), 1u);
}

TEST(FileMap, TwentyThousandEntriesWithRemovalsStayFindable) {
    zk::CFileMap map;
    for (int i = 0; i < 20000; ++i) ASSERT_TRUE(map.Add("d/File" + std::to_string(i) + ".DAT", i, nullptr, 0));
    for (int i = 0; i < 20000; i += 3) map.Remove(map.Find("file" + std::to_string(i) + ".dat"));
    for (int i = 0; i < 20000; i += 3) map.Add("e/file" + std::to_string(i) + ".dat", 7, nullptr, 0);
    EXPECT_EQ(map.GetCount(), 20000u);
    for (int i = 0; i < 20000; ++i) {
        const zk::SFileEntry* entry = map.Find("FILE" + std::to_string(i) + ".dat");
        ASSERT_NE(entry, nullptr) << i;
        EXPECT_EQ(entry->size, i % 3 == 0 ? 7u : static_cast<uint32_t>(i));
    }
}

}  // namespace
