// Texts the engine core makes for people: a reflected function's signature
// for the console's help, display texts by key, and achievement events.

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/Config/Config.h"
#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/FunctionInfo/FunctionSignature.h"
#include "Core/Source/Localization/TextLookup.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Support/Core/WindowlessRoot.h"

#include <gtest/gtest.h>

namespace roottest {
namespace {

using namespace zk;

std::string SignatureOf(const char* className, const char* function) {
    ClassTypeInfoPtr type = CRTTISystem::FindType(className, false);
    if (!type) return "no class";
    for (const auto& definition : type->GetFunctions())
        if (definition->GetName() == function) return FormatFunctionSignature(*definition);
    return "no function";
}

TEST_F(WindowlessRoot, FunctionSignatures) {
    EXPECT_EQ(SignatureOf("CRTTISystemExec", "logcreated"), "logcreated()");
    EXPECT_EQ(SignatureOf("exec", "create"), "create( string ) - create instance of given class");
}

TEST_F(WindowlessRoot, DisplayTextsWithoutServicesAreTheirKeys) {
    std::string out;
    EXPECT_FALSE(LookupText("json:title", out));
    EXPECT_EQ(out, "json:title");
    EXPECT_FALSE(LookupTextForKey("GAME_TITLE", out));
    EXPECT_EQ(out, "GAME_TITLE");
    EXPECT_FALSE(LookupTextN("GAME_TITLE_SE", 10, out));
    EXPECT_EQ(out, "GAME_TITLE");
}

TEST(AchievementEvents, LogText) {
    SAchievementEventInfo bare(nullptr, 9);
    EXPECT_EQ(SAchievementEventInfo::ToString(bare), "Game event   0:00:00: None Minigame");
    SAchievementEventInfo full(nullptr, 5, nullptr, 4, 1024);
    SAchievementEventInfo stamped(full, 123.456f);
    EXPECT_TRUE(stamped.hasTime);
    EXPECT_EQ(stamped.event, 4);
    EXPECT_EQ(SAchievementEventInfo::ToString(stamped), "Game event   2:03:45: Good Finish HiddenObject");
    SAchievementEventInfo long_(SAchievementEventInfo(nullptr, 1, nullptr, 16), 3725.5f);
    EXPECT_EQ(SAchievementEventInfo::ToString(long_), "Game event  62:05:50: Change Achievement");
}

}  // namespace
}  // namespace roottest
