// The test map generator's refresh when parts of its grid were taken away by
// hand: the affected entries are skipped, the others still turn grey, and
// nothing is made again.

#include "Core/Source/GameObjects/Map/LocationsTestMapGenerator.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Widgets/BaseLabel.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Core/GameObjects/Actions/Map/MActGeneratorWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace macttest {
namespace {

const zk::color kMRev3Grey{0.5f, 0.5f, 0.5f, 1.0f};
const zk::color kMRev3White{1.0f, 1.0f, 1.0f, 1.0f};

std::vector<std::string> MRev3ChildNames(const zk::CHierarchyObject& parent) {
    std::vector<std::string> names;
    for (const zk::CHierarchyObject* child : parent.GetChildren()) names.push_back(child->GetName());
    return names;
}

TEST(MRev3GeneratorRefresh, EntriesTakenAwayByHandAreSkippedAndNothingIsMadeAgain) {
    MActGeneratorGame game({{{"Harbour", "", "Dock", "dock", ""},
                             {"Harbour", "", "Pier", "pier", ""},
                             {"Harbour", "", "Quay", "quay", ""},
                             {"Harbour", "", "Wharf", "wharf", ""}}});
    ASSERT_TRUE(game.Enter("Tools"));
    for (const char* name : {"Dock", "Pier", "Quay"}) ASSERT_TRUE(game.Enter(name)) << name;
    ASSERT_TRUE(game.Enter("Tools"));
    auto generator = game.Generator();
    auto anchor = game.Anchor();
    std::shared_ptr<zk::CHierarchy> map = game.Current();
    ASSERT_TRUE(generator && anchor && map);
    ASSERT_TRUE(game.Title("Dock") && game.Title("Quay") && game.Entry("Pier") && game.Title("Wharf"));
    const size_t anchorChildren = anchor->GetChildCount();

    // Dock's label loses its grey; Pier's entry and Quay's label go.
    game.Title("Dock")->SetColor(kMRev3White);
    map->DestroyObject(game.Entry("Pier")->GetObjectSelf());
    map->DestroyObject(game.Title("Quay")->GetObjectSelf());
    ASSERT_FALSE(game.Entry("Pier"));
    ASSERT_FALSE(game.Title("Quay"));

    generator->Activate();
    EXPECT_EQ(game.Title("Dock")->GetColor(), kMRev3Grey);
    EXPECT_NE(game.Title("Wharf")->GetColor(), kMRev3Grey) << "never entered";
    EXPECT_FALSE(game.Entry("Pier")) << "a refresh makes no entry again";
    ASSERT_TRUE(game.Entry("Quay"));
    EXPECT_FALSE(game.Title("Quay")) << "a refresh makes no label again";
    EXPECT_EQ(anchor->GetChildCount(), anchorChildren - 1);

    // Without its scroll area the refresh finds nothing to grey and builds
    // nothing: "Init" stays.
    map->DestroyObject(generator->FindChild("ScrollArea"));
    generator->Activate();
    EXPECT_TRUE(generator->m_Init);
    EXPECT_EQ(MRev3ChildNames(*generator), std::vector<std::string>{"ScrollBar"});
}

}  // namespace
}  // namespace macttest
