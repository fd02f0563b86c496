// The game maps' shared hint rate: kept within [0.05, 30], set by the
// reflected static function directly, by its name and from the developer
// console under its short name.

#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/RTTI/Console/CmdLine.h"
#include "Include/RTTI/FunctionObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace projecttest {
namespace {

// Puts the process-wide rate back for the other tests.
struct RateRestorer {
    ~RateRestorer() { zk::CGameMap::SetHintPerFrame(1.0f); }
};

TEST(GameMapHintRate, IsKeptWithinItsBounds) {
    RateRestorer restore;
    EXPECT_FLOAT_EQ(zk::CGameMap::GetHintPerFrame(), 1.0f) << "one refresh per frame at start";
    const struct {
        float given;
        float stored;
    } rows[] = {{0.0f, 0.05f}, {0.01f, 0.05f}, {100.0f, 30.0f}, {0.05f, 0.05f},   {30.0f, 30.0f},
                {2.5f, 2.5f},  {-3.0f, 0.05f}, {NAN, 0.05f},    {INFINITY, 30.0f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.given);
        zk::CGameMap::SetHintPerFrame(row.given);
        EXPECT_FLOAT_EQ(zk::CGameMap::GetHintPerFrame(), row.stored);
    }
}

TEST(GameMapHintRate, IsSetByNameAndFromTheConsoleUnderItsShortName) {
    RateRestorer restore;
    zk::FunctionDefPtr function = zk::CGameMap::GetStaticTypeInfo()->FindFunction("SetHintPerFrame", nullptr);
    ASSERT_TRUE(function);
    EXPECT_TRUE(function->IsStatic());
    EXPECT_EQ(function->GetAlias(), "SetHPS");
    EXPECT_EQ(function->GetFlags() & zk::kFunctionTextCallable, zk::kFunctionTextCallable);

    const struct {
        const char* line;
        float stored;
    } rows[] = {{"CGameMap.SetHPS 0.01", 0.05f}, {"CGameMap.SetHPS 7", 7.0f}, {"CGameMap.SetHintPerFrame 100", 30.0f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        zk::CRttiCmdLine::ExecuteCommand(row.line, nullptr);
        EXPECT_FLOAT_EQ(zk::CGameMap::GetHintPerFrame(), row.stored);
    }
}

}  // namespace
}  // namespace projecttest
