// The "Game description" as a designer's file holds it (the two characters
// backslash and n between lines): which lines become links, which are
// refused with an error line, and what the accepted links do to a drag.

#include "Tests/ZarnelMinigames/InteractiveObjects/MatchScrollable/ScrollableWorld.h"
#include "ZarnelMinigames/Source/InteractiveObjects/MatchScrollable/InteractiveScrollablePart.h"
#include "ZarnelMinigames/Source/InteractiveObjects/MatchScrollable/InteractiveScrollablePartsContainer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace istest {
namespace {

// A link as "source>target x factor", strips by their numbers.
std::vector<std::string> IsLinkTexts(IsWorld& world, int strips) {
    auto number = [&](const std::weak_ptr<zk::CInteractiveScrollablePart>& held) {
        std::shared_ptr<zk::CInteractiveScrollablePart> strip = held.lock();
        for (int i = 0; i < strips; ++i)
            if (strip && strip == world.Strip(i)) return std::to_string(i);
        return std::string("?");
    };
    std::vector<std::string> texts;
    for (const zk::SScrollLink& link : world.Puzzle()->GetLinks())
        texts.push_back(number(link.source) + ">" + number(link.target) + " x" + std::to_string(link.factor));
    return texts;
}

struct IsDescriptionCase {
    const char* name;
    std::string description;
    int strips;
    std::vector<std::string> links;
    size_t refusedLines;
};

void PrintTo(const IsDescriptionCase& value, std::ostream* out) { *out << value.name; }

class IsDescription : public ::testing::TestWithParam<IsDescriptionCase> {};

TEST_P(IsDescription, LinesBecomeLinksOrAreRefusedWithAnErrorLine) {
    const IsDescriptionCase& c = GetParam();
    IsOptions options;
    options.strips = std::vector<IsStrip>(static_cast<size_t>(c.strips));
    options.description = c.description;
    IsWorld world(options);
    ASSERT_TRUE(world.Start());
    EXPECT_EQ(IsLinkTexts(world, c.strips), c.links);
    size_t refused = 0;
    for (const std::string& line : world.kit.Log().Messages('e'))
        refused += line.find(": Game description line ") != std::string::npos;
    EXPECT_EQ(refused, c.refusedLines);
}

INSTANTIATE_TEST_SUITE_P(
    IsTable, IsDescription,
    ::testing::Values(IsDescriptionCase{"TwoLines", "0;1;2\\n1;2;-1", 3, {"0>1 x2", "1>2 x-1"}, 0},
                      IsDescriptionCase{"TwoFields", "0;1", 3, {}, 1},
                      IsDescriptionCase{"FourFields", "0;1;2;3", 3, {}, 1},
                      IsDescriptionCase{"TargetBeyondFiveStrips", "0;7;1", 5, {}, 1},
                      IsDescriptionCase{"OntoItself", "2;2;1", 3, {"2>2 x1"}, 0},
                      IsDescriptionCase{"NegativeSource", "-1;0;1", 3, {}, 1},
                      IsDescriptionCase{"TextReadsAsZero", "x;1;4", 3, {"0>1 x4"}, 0},
                      IsDescriptionCase{
                          "LaterLinesStayAfterARefusedOne", "0;1;2\\n0;1\\n\\n1;0;3", 3, {"0>1 x2", "1>0 x3"}, 1},
                      IsDescriptionCase{"AnEscapedBackslashIsNoLineBreak", "0;1;2\\\\n1;2;3", 3, {}, 1},
                      IsDescriptionCase{"Empty", "", 3, {}, 0}),
    [](const ::testing::TestParamInfo<IsDescriptionCase>& info) { return std::string(info.param.name); });

TEST(IsDescriptionDrag, AFiveOnStripZeroLowersItByFiveAndItsPartnerByTenLeavingTheThirdAlone) {
    IsOptions options;
    options.description = "0;1;2\\n1;2;-1";
    IsWorld world(options);
    ASSERT_TRUE(world.Start());
    world.Press(0);
    world.Move(5);
    EXPECT_EQ(world.Offsets(), (std::vector<int32_t>{95, 90, 0})) << "only direct links follow";
    EXPECT_EQ(world.SolutionScrolls(), (std::vector<int32_t>{5, 0, 0})) << "links leave the targets' own";
    world.Move(10);
    EXPECT_EQ(world.Offsets(), (std::vector<int32_t>{85, 70, 0}));
    EXPECT_EQ(world.SolutionScrolls(), (std::vector<int32_t>{15, 0, 0}));
    world.Release();
    // Strip 1 dragged: its link moves strip 2 the other way.
    world.Press(1);
    world.Move(-10);
    EXPECT_EQ(world.Offsets(), (std::vector<int32_t>{85, 80, 90}));
    world.Release();
}

TEST(IsDescriptionDrag, ALinkOntoItselfDoublesTheStripsOwnMovement) {
    IsOptions options;
    options.description = "2;2;1";
    options.tolerance = 0;
    IsWorld world(options);
    ASSERT_TRUE(world.Start());
    world.DragStrip(2, {5});
    EXPECT_EQ(world.Offsets(), (std::vector<int32_t>{0, 0, 90}));
    EXPECT_EQ(world.SolutionScrolls(), (std::vector<int32_t>{0, 0, 5}));
}

}  // namespace
}  // namespace istest
