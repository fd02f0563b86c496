// The hint rate's console entry: its help text is its short name, shown
// after the signature in the console's function listing.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/FunctionInfo/FunctionSignature.h"
#include "Core/Source/GameObjects/Map/GameMap.h"

#include <gtest/gtest.h>

namespace projecttest {
namespace {

TEST(MRev1HintRateHelp, TheConsoleListsTheRateWithItsHelpText) {
    zk::FunctionDefPtr function = zk::CGameMap::GetStaticTypeInfo()->FindFunction("SetHintPerFrame", nullptr);
    ASSERT_TRUE(function);
    EXPECT_EQ(function->GetDescription(), "SetHPS");
    EXPECT_EQ(function->GetAlias(), "SetHPS");
    EXPECT_EQ(zk::FormatFunctionSignature(*function), "SetHintPerFrame( float ) - SetHPS");

    // The map's other methods carry no help text.
    for (const char* name : {"RefreshMap", "HideMap"}) {
        SCOPED_TRACE(name);
        zk::FunctionDefPtr other = zk::CGameMap::GetStaticTypeInfo()->FindFunction(name, nullptr);
        ASSERT_TRUE(other);
        EXPECT_TRUE(other->GetDescription().empty());
    }
}

}  // namespace
}  // namespace projecttest
