// The tutorial's finished and compulsory marks: saved with the tutorial,
// read and cleared through its reflected functions, called by name as
// conditions and trigger connections call them; neither fires anything.

#include "Core/Source/GameObjects/Tutorials/TutorialObject.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/FunctionObject.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <memory>

namespace projecttest {
namespace {

TEST(TutorialMarks, AreSavedAndReachedByName) {
    const struct {
        const char* finished;
        const char* compulsory;
    } rows[] = {{"true", "true"}, {"false", "true"}, {"true", "false"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.finished) + " " + row.compulsory);
        actiontest::ActionWorld world;
        auto tutorial = world.Add("CTutorialObject", "Tutorial");
        ASSERT_TRUE(world.Set(tutorial, "Tutorial finished", row.finished));
        ASSERT_TRUE(world.Set(tutorial, "Compulsory", row.compulsory));
        ASSERT_TRUE(world.SaveAndLoad());
        auto loaded = world.FindAs<zk::CTutorialObject>("Tutorial");
        ASSERT_TRUE(loaded);
        TriggerLog heard;
        ASSERT_TRUE(heard.Listen(loaded, {"OnTutorialActivate", "OnTutorialDeactivate"}));

        zk::Function<bool (*)()> isFinished;
        ASSERT_TRUE(loaded->BindFunction("IsFinished", &isFinished));
        EXPECT_EQ(isFinished(), std::string(row.finished) == "true");
        EXPECT_EQ(loaded->IsCompulsory(), std::string(row.compulsory) == "true");
        zk::Function<void (*)()> notCompulsory;
        ASSERT_TRUE(loaded->BindFunction("SetTutorialAsNotCompulsory", &notCompulsory));
        notCompulsory();
        notCompulsory();
        EXPECT_FALSE(loaded->IsCompulsory()) << "and stays so";
        EXPECT_EQ(loaded->IsFinished(), std::string(row.finished) == "true") << "untouched";
        EXPECT_TRUE(heard.Heard().empty());
    }
}

TEST(TutorialMarks, FinishedIsRunTimeStateAndIsFinishedAConsoleFunction) {
    auto type = zk::CTutorialObject::GetStaticTypeInfo();
    auto finished = type->FindField("Tutorial finished");
    auto compulsory = type->FindField("Compulsory");
    ASSERT_TRUE(finished && compulsory);
    EXPECT_NE(finished->GetFlags() & zk::kFieldFlag1, 0u);
    EXPECT_EQ(compulsory->GetFlags() & zk::kFieldFlag1, 0u);
    EXPECT_EQ(compulsory->GetDescription(),
              "This tutorial will be shown even if tutorials were skipped by the player.");
    auto isFinished = type->FindFunction("IsFinished", nullptr);
    auto notCompulsory = type->FindFunction("SetTutorialAsNotCompulsory", nullptr);
    ASSERT_TRUE(isFinished && notCompulsory);
    EXPECT_EQ(isFinished->GetFlags(), zk::kFunctionTextCallable);
    EXPECT_EQ(notCompulsory->GetFlags(), 0u);
}

}  // namespace
}  // namespace projecttest
