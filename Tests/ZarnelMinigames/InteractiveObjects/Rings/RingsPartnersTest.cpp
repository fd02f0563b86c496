// The rings' partner links as a designer types them into "Partners
// description": accepted and refused texts, the two-character separator
// against a real line break, the links kept before an error and the error
// line naming the container.

#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Tests/ZarnelMinigames/InteractiveObjects/Rings/RingsWorld.h"
#include "ZarnelMinigames/Source/InteractiveObjects/Rings/InteractiveRingsContainer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace irtest {

namespace {

struct IrPartnersCase {
    const char* name;
    std::string text;
    bool accepted;
    // Every link as "<source>><partner>x<factor>", ring numbers from 1, in
    // the records' order.
    std::string links;
    friend void PrintTo(const IrPartnersCase& shown, std::ostream* out) { *out << shown.name; }
};

std::string IrLinks(const zk::CInteractiveRingsContainer& container) {
    std::string text;
    const auto& records = container.GetRingRecords();
    for (size_t i = 0; i < records.size(); ++i)
        for (const zk::SRingPartner& partner : records[i].partners) {
            if (!text.empty()) text += ",";
            const int number = container.FindRingIndex(partner.ring) + 1;
            text += std::to_string(i + 1) + ">" + std::to_string(number) + "x" +
                    std::to_string(static_cast<int>(partner.factor));
            EXPECT_EQ(partner.index + 1, number) << "the partner's number and its ring agree";
        }
    return text;
}

class IrPartnersTable : public ::testing::TestWithParam<IrPartnersCase> {};

TEST_P(IrPartnersTable, ParsesAsTyped) {
    const IrPartnersCase& parsed = GetParam();
    IrWorld world({.rings = 3, .partners = parsed.text});
    ASSERT_TRUE(world.Start());
    auto container = world.Container();
    ASSERT_EQ(container->GetRingRecords().size(), 3u) << "the set-up ran at the entering";
    EXPECT_EQ(container->m_PartnersDescription, parsed.text) << "the text came through the file as typed";
    EXPECT_EQ(IrLinks(*container), parsed.links);
    const std::string error = container->GetPath() + ": Partners description parse error";
    EXPECT_EQ(world.kit.Log().Count(error), parsed.accepted ? 0u : 1u);
    if (!parsed.accepted) EXPECT_TRUE(world.kit.Log().Has('e', error)) << "logged as an error";
}

INSTANTIATE_TEST_SUITE_P(
    IrPartners, IrPartnersTable,
    ::testing::Values(IrPartnersCase{"Empty", "", true, ""}, IrPartnersCase{"OneLink", "1;2;1", true, "1>2x1"},
                      IrPartnersCase{"SpacesAroundNumbers", "1; 2 ;3", true, "1>2x3"},
                      IrPartnersCase{"SpacedSignedFactor", " 1 ;2;  -2", true, "1>2x-2"},
                      IrPartnersCase{"TwoLinksTypedSeparator", "1;2;-1\\n2;3;2", true, "1>2x-1,2>3x2"},
                      IrPartnersCase{"TextAfterFactorSkipped", "1;2;3abc\\n2;1;1", true, "1>2x3,2>1x1"},
                      IrPartnersCase{"AnyCharacterAfterBackslash", "1;2;1\\t3;1;5", true, "1>2x1,3>1x5"},
                      IrPartnersCase{"RealLineBreakSeparatesNothing", "1;2;1\n2;3;1", true, "1>2x1"},
                      IrPartnersCase{"TrailingSeparator", "3;1;4\\n", true, "3>1x4"},
                      IrPartnersCase{"FactorWithoutDigits", "1;3;x", true, "1>3x0"},
                      IrPartnersCase{"RingPartnersItself", "1;1;1", false, ""},
                      IrPartnersCase{"RingZero", "0;1;1", false, ""},
                      IrPartnersCase{"SourceAboveCount", "4;1;1", false, ""},
                      IrPartnersCase{"PartnerAboveCount", "1;4;1", false, ""},
                      IrPartnersCase{"OverlongNumber", "99999999999999999999;1;1", false, ""},
                      IrPartnersCase{"SignBeforeRing", "-1;2;3", false, ""},
                      IrPartnersCase{"CommasInsteadOfSemicolons", "1,2,1", false, ""},
                      IrPartnersCase{"MissingFactor", "1;2", false, ""},
                      IrPartnersCase{"LinksBeforeErrorStay", "1;2;1\\n2;3;-1\\n1;1;1\\n3;1;1", false, "1>2x1,2>3x-1"}),
    [](const ::testing::TestParamInfo<IrPartnersCase>& info) { return std::string(info.param.name); });

// Links go one way, and a partner's partners are not moved.
TEST(IrPartnerLinks, DragTheirPartnersOnlyOneWayAndOneLevel) {
    IrWorld world({.rings = 3, .partners = "1;2;-1\\n2;3;2"});
    ASSERT_TRUE(world.Start());
    world.LaunchAndSettle();
    auto container = world.Container();
    world.SetRotations({1.0f, 2.0f, 3.0f});
    container->RotateRingWithPartners(world.Ring(0), 0.5f, 0.0f);
    EXPECT_NEAR(world.Ring(0)->GetRotation(), 1.5f, 1e-5f);
    EXPECT_NEAR(world.Ring(1)->GetRotation(), 1.5f, 1e-5f) << "ring 2 turns against ring 1";
    EXPECT_NEAR(world.Ring(2)->GetRotation(), 3.0f, 1e-5f) << "ring 1 does not move ring 3";
    container->RotateRingWithPartners(world.Ring(1), 0.25f, 0.0f);
    EXPECT_NEAR(world.Ring(0)->GetRotation(), 1.5f, 1e-5f) << "ring 2 does not move ring 1";
    EXPECT_NEAR(world.Ring(1)->GetRotation(), 1.75f, 1e-5f);
    EXPECT_NEAR(world.Ring(2)->GetRotation(), 3.5f, 1e-5f) << "ring 3 turns twice as far as ring 2";
}

}  // namespace

}  // namespace irtest
