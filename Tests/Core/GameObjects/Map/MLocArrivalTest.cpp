// How a map location learns that the player arrived: the first entry of the
// map ties it to its location's hierarchy (and tries again at later entries
// while that hierarchy cannot be had), entering the location marks it
// visited and current and shows or hides its linked widgets, and the
// switchers of its scene reveal the neighbours they lead to.

#include "Tests/Core/GameObjects/Map/MLocWorld.h"

#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapConnector.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Widgets/Panel.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace mloctest {
namespace {

using projecttest::LogCapture;
using zk::CGameMapConnector;
using zk::CGameMapLocation;
using Names = std::vector<std::string>;

MLocOptions InTheMenu() {
    MLocOptions options;
    options.enterMap = false;
    return options;
}

std::shared_ptr<zk::CHierarchyObject> RootOfNode(const MLocWorld& game, const std::string& node) {
    std::shared_ptr<zk::CHierarchy> hierarchy = game.project->GetHierarchyForNode(game.Node(node).get());
    zk::CHierarchyObject* root = hierarchy ? zk::CHierarchyObject::From(hierarchy->GetExistingRoot()) : nullptr;
    return root ? zk::rtti_pointer_cast<zk::CHierarchyObject>(root->GetSelf()) : nullptr;
}

Names SwitcherNames(const CGameMapLocation& location) {
    Names names;
    for (const auto& switcher : location.GetSwitchers()) names.push_back(switcher ? switcher->GetName() : "(none)");
    return names;
}

size_t CountOf(const Names& lines, const std::string& line) {
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
}

TEST(MLocArrival, TheFirstEntryTiesEachLocationToItsHierarchy) {
    MLocWorld game(InTheMenu());
    LogCapture log;
    ASSERT_TRUE(game.Enter("Map"));
    auto a = game.Location("LocA");
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->IsFirstEnterLocation());
    ASSERT_TRUE(a->GetLocationRoot());
    EXPECT_EQ(a->GetLocationRoot(), RootOfNode(game, "A"));
    EXPECT_EQ(SwitcherNames(*a), (Names{"AToB", "AToC", "AToMap"})) << "the switchers of its scene";
    const Names messages = log.Messages('m');
    EXPECT_EQ(CountOf(messages, "Attempt to connect to location A: succedeed, succedeed !"), 2u)
        << "LocA and the loose location both stand for A";
    EXPECT_EQ(CountOf(messages, "Attempt to connect to location B: succedeed, succedeed !"), 1u);

    // The connection is what tells the location of the player's arrival.
    EXPECT_FALSE(a->m_Visited);
    ASSERT_TRUE(game.Enter("A"));
    EXPECT_TRUE(a->m_Visited && a->m_Reachable && a->m_Revealed);
    EXPECT_TRUE(a->IsVisibleLocal());
    auto b = game.Location("LocB");
    ASSERT_TRUE(b);
    EXPECT_FALSE(b->m_Visited) << "only the entered location";
}

TEST(MLocArrival, ALocationWhoseHierarchyIsMissingTriesAgainAtEveryEntry) {
    MLocWorld game(InTheMenu());
    LogCapture log;
    ASSERT_TRUE(game.Enter("Map"));
    auto gone = game.Location("LocGone");
    ASSERT_TRUE(gone);
    // Gone's map file is missing: the content holds no hierarchy for it.
    EXPECT_EQ(log.Count("Can't aquire hierarchy pointer"), 1u);
    EXPECT_TRUE(gone->IsFirstEnterLocation()) << "still to be tied";
    EXPECT_FALSE(gone->GetLocationRoot());
    EXPECT_TRUE(gone->GetSwitchers().empty());

    log.Clear();
    ASSERT_TRUE(game.Visit("B"));
    EXPECT_EQ(log.Count("Can't aquire hierarchy pointer"), 1u) << "tried again at the next entry";
    EXPECT_TRUE(gone->IsFirstEnterLocation());

    // Once the location's hierarchy can be had (here: the location is
    // pointed at C, whose map is loaded), the next entry ties it.
    gone->m_LocationReference = game.Node("C");
    log.Clear();
    ASSERT_TRUE(game.Enter("B"));
    EXPECT_TRUE(gone->IsFirstEnterLocation()) << "entering another map does not enter the travel map";
    ASSERT_TRUE(game.Enter("Map"));
    EXPECT_FALSE(gone->IsFirstEnterLocation());
    EXPECT_EQ(gone->GetLocationRoot(), RootOfNode(game, "C"));
    EXPECT_EQ(log.Count("Attempt to connect to location C: succedeed, succedeed !"), 1u);
    EXPECT_EQ(log.Count("Can't aquire hierarchy pointer"), 0u);
    EXPECT_EQ(SwitcherNames(*gone), (Names{"CToA", "CToMap"}));
    EXPECT_FALSE(gone->m_Visited);
    ASSERT_TRUE(game.Enter("C"));
    EXPECT_TRUE(gone->m_Visited) << "the arrival reaches it now";
    log.Clear();
    ASSERT_TRUE(game.Enter("Map"));
    EXPECT_EQ(log.Count("Attempt to connect to location C: succedeed, succedeed !"), 0u) << "tied once";
}

TEST(MLocArrival, EnteringTheLocationMarksItAndShowsItsLinkedWidgets) {
    MLocWorld game;
    auto a = game.Location("LocA");
    auto shown = game.OnMap<zk::CPanel>("ShownOnA");
    auto hidden = game.OnMap<zk::CPanel>("HiddenOnA");
    ASSERT_TRUE(a && shown && hidden);
    EXPECT_FALSE(shown->IsVisibleLocal());
    EXPECT_TRUE(hidden->IsVisibleLocal());
    LogCapture log;
    ASSERT_TRUE(game.Enter("A"));
    EXPECT_TRUE(log.Has('w', "Ha !, current location is map")) << "the hierarchy that holds the map location";
    EXPECT_TRUE(a->m_Visited && a->m_Reachable && a->m_Revealed);
    EXPECT_TRUE(a->IsVisibleLocal());
    EXPECT_EQ(a->GetTextureName(), "LocA.png");
    EXPECT_TRUE(shown->IsVisibleLocal());
    EXPECT_FALSE(hidden->IsVisibleLocal());
    EXPECT_TRUE(a->IsCurrent()) << "the map's current location";
    ASSERT_TRUE(game.Map());
    EXPECT_EQ(game.Map()->GetLastVisited(), a);
    EXPECT_EQ(a->GetCurrentMarker() && a->GetCurrentMarker()->IsVisible(), true) << "the you-are-here marker";
}

TEST(MLocArrival, AMapInTheLocationsOwnHierarchyMarksItAtTheFirstEntry) {
    MLocWorld game;
    ASSERT_TRUE(game.Enter("A"));
    std::shared_ptr<zk::CHierarchy> own = game.project->GetHierarchyForNode(game.Node("A").get());
    auto here = projecttest::FindAs<CGameMapLocation>(own, "HereA");
    ASSERT_TRUE(here);
    EXPECT_FALSE(here->IsFirstEnterLocation());
    EXPECT_TRUE(here->m_Visited) << "its root's event came before the connection";
}

// The connectors of the map file, by name.
std::vector<std::shared_ptr<CGameMapConnector>> Connectors(const MLocWorld& game, const Names& names) {
    std::vector<std::shared_ptr<CGameMapConnector>> found;
    for (const std::string& name : names) found.push_back(game.OnMap<CGameMapConnector>(name));
    return found;
}

struct SMLocRevealRow {
    const char* name;
    const char* from;
    void (*change)(MLocWorld&);  // set-up before the reveal, may be empty
    Names revealed;              // reachable and revealed afterwards
};

void NoChange(MLocWorld&) {}

TEST(MLocArrival, ActiveSwitchersRevealTheNeighboursConnectorsLeadTo) {
    const SMLocRevealRow rows[] = {
        // C -> A is one way: its end reveals nothing backwards, though A's
        // scene leads to C; A has no switcher to Gone.
        {"from A", "LocA", NoChange, {"LocB"}},
        {"from C, the one-way start", "LocC", NoChange, {"LocA"}},
        {"from B, the two-way end", "LocB", NoChange, {"LocA"}},
        {"the switcher to B inactive",
         "LocA",
         [](MLocWorld& game) {
             auto own = game.project->GetHierarchyForNode(game.Node("A").get());
             projecttest::FindAs<zk::CHierarchySwitcher>(own, "AToB")->SetVisible(false);
         },
         {}},
        {"the connector locked",
         "LocA",
         [](MLocWorld& game) { game.OnMap<CGameMapConnector>("AB")->SetLocked(true); },
         {}},
        {"the neighbour locked", "LocA", [](MLocWorld& game) { game.Location("LocB")->m_Locked = true; }, {}},
    };
    for (const SMLocRevealRow& row : rows) {
        SCOPED_TRACE(row.name);
        MLocWorld game;
        row.change(game);
        auto from = game.Location(row.from);
        ASSERT_TRUE(from);
        auto connectors = Connectors(game, {"AB", "CA", "AGone"});
        for (const auto& connector : connectors) ASSERT_TRUE(connector);
        from->RevealNeighbours(connectors);
        Names revealed;
        for (const char* name : {"LocA", "LocB", "LocC", "LocGone"}) {
            auto location = game.Location(name);
            if (location->m_Revealed && location->m_Reachable && location->IsVisibleLocal()) revealed.push_back(name);
        }
        EXPECT_EQ(revealed, row.revealed);
        const bool abShown = game.OnMap<CGameMapConnector>("AB")->IsVisibleLocal();
        if (std::string(row.from) == "LocA") EXPECT_EQ(abShown, !row.revealed.empty()) << "the connector shows";
        EXPECT_TRUE(from->GetNeighbours().empty()) << "the neighbour list starts afresh";
    }
}

TEST(MLocArrival, NeighboursNeedAnActiveSwitcherLeadingThere) {
    MLocWorld game;
    auto a = game.Location("LocA");
    auto b = game.Location("LocB");
    auto c = game.Location("LocC");
    auto gone = game.Location("LocGone");
    ASSERT_TRUE(a && b && c && gone);
    ASSERT_TRUE(a->FindActiveSwitcherTo(b));
    EXPECT_EQ(a->FindActiveSwitcherTo(b)->GetName(), "AToB");
    EXPECT_EQ(a->FindActiveSwitcherTo(c)->GetName(), "AToC");
    EXPECT_FALSE(a->FindActiveSwitcherTo(gone));
    EXPECT_FALSE(a->FindActiveSwitcherTo(nullptr));
    a->AddNeighbour(b);
    a->AddNeighbour(gone);
    a->AddNeighbour(nullptr);
    ASSERT_EQ(a->GetNeighbours().size(), 1u);
    EXPECT_EQ(a->GetNeighbours()[0], b);
    a->FindActiveSwitcherTo(b)->SetVisible(false);
    EXPECT_FALSE(a->FindActiveSwitcherTo(b)) << "a hidden switcher is not active";
}

}  // namespace
}  // namespace mloctest
