// Notification position pairs: the service of the pair from the installed
// feature pack, the corner rule of the service that takes only corners (a
// middle position moves to "Top Left" and the change is reported), and the
// project's achievements node handing each listed pair's position to its
// recording service when it loads and when asked again.

#include "Tests/Core/GameObjects/Achievements/AModWorld.h"

#include "Core/Source/GameObjects/Achievements/ServiceNotificationPositionPair.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/AchievementPack.h"
#include "Tests/Support/Game/FeaturePackStandIn.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace amodtest {

// The pair, noting every property change it hears.
class CAModPairProbe : public zk::CServiceNotificationPositionPair {
    ZK_RTTI_CLASS(CAModPairProbe)
public:
    CAModPairProbe() = default;
    void OnPropertyChange(const std::shared_ptr<zk::CClassField>& field) override {
        heard.push_back(field ? field->GetName() : "-");
        CServiceNotificationPositionPair::OnPropertyChange(field);
    }
    std::vector<std::string> heard;
};

ZK_RTTI_IMPLEMENT_NO_FIELDS(CAModPairProbe, zk::CServiceNotificationPositionPair, 0)

namespace {

using Texts = std::vector<std::string>;
using Positions = std::vector<int>;
using Pair = zk::CServiceNotificationPositionPair;

// A probe pair in a hierarchy of its own.
struct AModLoosePair {
    AModLoosePair() : hierarchy(zk::CMorl::Morl()->CreateHierarchy(false, false)) {
        pair = projecttest::HeldAs<CAModPairProbe>(
            hierarchy->CreateObject(CAModPairProbe::GetStaticTypeInfo(), "Pair", nullptr));
    }
    ~AModLoosePair() { hierarchy->Finalize(); }
    std::shared_ptr<zk::CHierarchy> hierarchy;
    std::shared_ptr<CAModPairProbe> pair;
};

TEST(AModPair, TheCornerServiceMovesAMiddlePositionToTopLeft) {
    const struct {
        int service;
        int position;
        const char* changed;  // the field set from its text
        const char* text;
        int after;
        Texts heard;
    } rows[] = {
        {2, Pair::kBottomMiddle, "Service", "4", Pair::kTopLeft, {"Service", "Position"}},
        {2, Pair::kTopMiddle, "Service", "4", Pair::kTopLeft, {"Service", "Position"}},
        {4, Pair::kBottomMiddle, "Service", "4", Pair::kTopLeft, {"Service", "Position"}},
        {2, Pair::kBottomRight, "Service", "4", Pair::kBottomRight, {"Service"}},
        {4, Pair::kTopRight, "Service", "4", Pair::kTopRight, {"Service"}},
        {4, Pair::kBottomMiddle, "Service", "2", Pair::kBottomMiddle, {"Service"}},
        {2, Pair::kBottomMiddle, "Service", "6", Pair::kBottomMiddle, {"Service"}},
        // Only a change of the service applies the rule.
        {4, Pair::kTopLeft, "Position", "5", Pair::kBottomMiddle, {"Position"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.service) + "/" + std::to_string(row.position) + ": " + row.changed + " " +
                     row.text);
        AModLoosePair loose;
        ASSERT_TRUE(loose.pair);
        loose.pair->m_Service = row.service;
        loose.pair->m_Position = row.position;
        ZarnelTest::SetField(*loose.pair, row.changed, row.text);
        EXPECT_EQ(loose.pair->GetPosition(), row.after);
        EXPECT_EQ(loose.pair->heard, row.heard);
    }
}

TEST(AModPair, TheServiceIsThePacksSocialServiceOfThatId) {
    AModLoosePair loose;
    ASSERT_TRUE(loose.pair);
    loose.pair->m_Service = 4;
    {
        projecttest::PackInstalled none(nullptr);
        EXPECT_FALSE(loose.pair->GetService());
    }
    auto pack = projecttest::AchievementPack::WithSocialServices({2, 4});
    projecttest::PackInstalled installed(pack);
    EXPECT_EQ(loose.pair->GetService(), pack->Social(4));
    loose.pair->m_Service = 3;
    EXPECT_FALSE(loose.pair->GetService()) << "the pack has no service 3";
    EXPECT_EQ(pack->socialAsked, (std::vector<int>{4, 3}));
}

TEST(AModPair, TheProjectHandsEachListedPositionToItsService) {
    auto pack = projecttest::AchievementPack::WithSocialServices({2, 4, 5});
    projecttest::PackInstalled installed(pack);
    AModWorld game(nullptr, [](projecttest::ProjectBuilder& file, const zk::HierarchyObjectPtr& node) {
        auto list = file.Add<zk::CHierarchyObject>("Notification Positions", node);
        const struct {
            const char* name;
            int service;
            int position;
        } pairs[] = {{"Social", 2, Pair::kBottomMiddle}, {"Store", 4, Pair::kBottomRight}, {"Absent", 6, 1}};
        for (const auto& entry : pairs) {
            auto pair = file.Add<zk::CServiceNotificationPositionPair>(entry.name, list);
            pair->m_Service = entry.service;
            pair->m_Position = entry.position;
        }
    });
    ASSERT_TRUE(game.node);
    EXPECT_EQ(pack->Social(2)->positions, (Positions{Pair::kBottomMiddle})) << "applied when the node loaded";
    EXPECT_EQ(pack->Social(4)->positions, (Positions{Pair::kBottomRight}));
    EXPECT_TRUE(pack->Social(5)->positions.empty()) << "not listed";
    game.node->ApplyNotificationPositions();
    EXPECT_EQ(pack->Social(2)->positions, (Positions{Pair::kBottomMiddle, Pair::kBottomMiddle}));
    EXPECT_EQ(pack->Social(4)->positions, (Positions{Pair::kBottomRight, Pair::kBottomRight}));
}

}  // namespace
}  // namespace amodtest
