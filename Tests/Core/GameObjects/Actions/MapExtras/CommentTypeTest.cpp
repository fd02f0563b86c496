// A comment presenter's kind as its callers read it: the stored "Comment
// Type" of a comment loaded from a map file, "Minor" as constructed.

#include "Core/Source/GameObjects/Comment.h"
#include "Tests/Support/Game/ActionWorld.h"

#include <gtest/gtest.h>

namespace mapextrastest {
namespace {

TEST(CommentType, IsTheStoredCommentTypeOfTheLoadedComment) {
    actiontest::ActionWorld world;
    zk::HierarchyObjectPtr major = world.Add("CComment", "MajorComment");
    ASSERT_TRUE(major && world.Add("CComment", "PlainComment"));
    ASSERT_TRUE(world.Set(major, "Comment Type", "Major"));
    ASSERT_TRUE(world.SaveAndLoad());
    auto loadedMajor = world.FindAs<zk::CComment>("MajorComment");
    auto loadedPlain = world.FindAs<zk::CComment>("PlainComment");
    ASSERT_TRUE(loadedMajor && loadedPlain);
    EXPECT_EQ(loadedMajor->GetCommentType(), "Major");
    EXPECT_EQ(loadedPlain->GetCommentType(), "Minor");
}

}  // namespace
}  // namespace mapextrastest
