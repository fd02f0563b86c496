// Map files that parse but hold no element at all: text that is not XML,
// or nothing but a declaration and comments. They are no map; loading one
// must fail and keep the hierarchy as it was, or the next save would write
// an empty map over the real one.

#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/HierarchyAndObjects/ShelfSupport.h"
#include "Tests/Support/FileContents.h"

#include <gtest/gtest.h>

namespace shelftest {
namespace {

const std::pair<const char*, const char*> kDocumentsWithoutElement[] = {
    {"plain text", "this is not a map at all\n"},
    {"declaration and comment", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- nothing here -->\n"},
    {"declaration only", "<?xml version=\"1.0\"?>"},
    {"white space", " \r\n\t\n"},
};

TEST(HierarchyEmptyDocument, LoadFailsWithTheFileAndKeepsTheTree) {
    for (const auto& [what, text] : kDocumentsWithoutElement) {
        SCOPED_TRACE(what);
        reftest::TempFolder folder;
        const std::string path = folder / "empty.morlmap";
        ASSERT_TRUE(ZarnelTest::WriteFileBytes(path, text));
        HierarchyHolder hierarchy;
        BuildShelf(*hierarchy, "before");
        const std::string before = Dump(*hierarchy);
        {
            zk::TestSupport::LogCapture log;
            EXPECT_FALSE(hierarchy->Load(path, true));
            EXPECT_TRUE(log.Has('e', "Failed to crate XML from hierarchy file: " + path + ","));
        }
        EXPECT_EQ(Dump(*hierarchy), before);
        // Loading into an object refuses the file the same way.
        {
            zk::TestSupport::LogCapture log;
            EXPECT_FALSE(hierarchy->Load(path, hierarchy->GetRoot()));
            EXPECT_TRUE(log.Has('e', "Failed to crate XML from hierarchy file: " + path + ","));
        }
        EXPECT_EQ(Dump(*hierarchy), before);
        // The next save writes the tree the hierarchy still holds.
        const std::string saved = folder / "saved.morlmap";
        ASSERT_TRUE(hierarchy->Save(saved, ""));
        HierarchyHolder reloaded;
        ASSERT_TRUE(reloaded->Load(saved, true));
        EXPECT_EQ(Dump(*reloaded), before);
    }
}

}  // namespace
}  // namespace shelftest
