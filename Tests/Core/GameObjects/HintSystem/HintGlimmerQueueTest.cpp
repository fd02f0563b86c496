// The rules that fill glimmering's queue, in the played yard: an open zoom
// comes first (only its objects are candidates, and objects outside it are
// pruned while it stays open); location and back switchers glimmer only when
// nothing else can, a full-screen zoom switcher glimmers with the rest; a
// hierarchy switcher without target warns and never glimmers; switchers that
// cannot glimmer themselves or were used stay only when the scene behind
// them holds a hint; a used object comes back only when the search still
// finds a hint on it; the wrappers answer each family's own questions.

#include "Tests/Core/GameObjects/HintSystem/HintGlimmerWorld.h"

#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/HintSystem/GlimmerableWrapper.h"
#include "Core/Source/GameObjects/HintSystem/HintLogicObjectHook.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Core/Source/GameObjects/Switchers/BackSwitcher.h"
#include "Core/Source/GameObjects/Switchers/FullscreenZoomSwitcher.h"
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/GameObjects/Switchers/ZoomSwitcher.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Widgets/Widget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace hgtest {
namespace {

using Names = std::vector<std::string>;

bool HgHas(const Names& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::set<std::string> HgSet(const Names& names) { return std::set<std::string>(names.begin(), names.end()); }

// --- The open zoom ---

TEST(HgZoom, AnOpenZoomGlimmersOnlyItsOwnObjectsAndPrunesTheOthersWhileOpen) {
    HgGame game([](HgFiles& files) {
        files.InYard<zk::CGameObject>("Crow", {20.0f, 20.0f});
        files.InYard<zk::CGameObject>("Owl", {140.0f, 20.0f});
        files.InYard<zk::CGameObject>("Bat", {260.0f, 20.0f});
        auto closet = files.Content("Closet");
        files.InYard<zk::CGameObject>("Hanger", {40.0f, 40.0f}, closet->GetObjectSelf());
        files.InYard<zk::CGameObject>("Coat", {160.0f, 40.0f}, closet->GetObjectSelf());
    });
    ASSERT_TRUE(game.Ready());
    std::shared_ptr<zk::CHintSystem> hints = game.Hints();
    hints->InvokeGlimmering();
    EXPECT_TRUE(HgHas({"Crow", "Owl", "Bat"}, game.TakeGlimmers().at(0))) << "the closed zoom's objects are inactive";
    ASSERT_EQ(game.Queue().size(), 2u);

    game.OpenZoom("Closet");
    for (int i = 0; i < 4; ++i) {
        hints->InvokeGlimmering();
        Names glimmered = game.TakeGlimmers();
        ASSERT_EQ(glimmered.size(), 1u);
        EXPECT_TRUE(HgHas({"Hanger", "Coat"}, glimmered.front())) << glimmered.front();
        for (const std::string& queued : game.Queue())
            EXPECT_TRUE(HgHas({"Hanger", "Coat"}, queued)) << queued << " lies outside the open zoom";
    }

    game.CloseZoom();
    hints->InvokeGlimmering();
    EXPECT_TRUE(HgHas({"Crow", "Owl", "Bat"}, game.TakeGlimmers().at(0))) << "the zoom closed: the yard again";
}

// --- Travel switchers ---

TEST(HgTravel, LocationAndBackSwitchersGlimmerOnlyWhenNothingElseCan) {
    HgGame game([](HgFiles& files) {
        files.InYard<zk::CGameObject>("Vase", {20.0f, 20.0f});
        files.InYard<zk::CLocationSwitcher>("ToShed", {20.0f, 600.0f})->m_Target = files.shedNode->GetSelf();
        files.InYard<zk::CBackSwitcher>("Back", {200.0f, 600.0f})->m_Target = files.shedNode->GetSelf();
        files.InYard<zk::CFullscreenZoomSwitcher>("Wide", {400.0f, 600.0f})->m_Target = files.shedNode->GetSelf();
    });
    ASSERT_TRUE(game.Ready());
    std::shared_ptr<zk::CHintSystem> hints = game.Hints();
    hints->FindGlimmeringGameObjects();
    EXPECT_EQ(HgSet(game.Queue()), (std::set<std::string>{"Vase", "Wide"}))
        << "a full-screen zoom switcher stays; location and back switchers wait";
    std::set<std::string> glimmered;
    for (int i = 0; i < 6; ++i) {
        hints->InvokeGlimmering();
        for (const std::string& name : game.TakeGlimmers()) glimmered.insert(name);
    }
    EXPECT_EQ(glimmered, (std::set<std::string>{"Vase", "Wide"}));

    game.Get<zk::CWidget>("Vase")->SetVisible(false);
    game.Get<zk::CWidget>("Wide")->SetVisible(false);
    hints->InvokeGlimmering();
    Names travel = game.TakeGlimmers();
    ASSERT_EQ(travel.size(), 1u);
    EXPECT_TRUE(HgHas({"ToShed", "Back"}, travel.front())) << "nothing else is left";
    EXPECT_EQ(game.Queue().size(), 1u) << "the travel switchers became the queue";
}

// --- Hierarchy switchers ---

TEST(HgSwitchers, AHierarchySwitcherWithoutTargetWarnsAndNeverGlimmers) {
    HgGame game([](HgFiles& files) {
        files.InYard<zk::CGameObject>("Vase", {20.0f, 20.0f});
        // Asked about its target: used, or kept from glimmering itself.
        files.InYard<zk::CHierarchySwitcher>("Nowhere", {20.0f, 600.0f})->MarkAsUsed();
        files.InYard<zk::CHierarchySwitcher>("Blind", {200.0f, 600.0f})->SetGlimmeringEnabled(false);
    });
    ASSERT_TRUE(game.Ready());
    std::shared_ptr<zk::CHintSystem> hints = game.Hints();
    for (int round = 0; round < 3; ++round) {
        game.log.Clear();
        hints->InvokeGlimmering();
        Names warnings;
        for (const std::string& warning : game.log.Messages('w'))
            if (warning.rfind("Hierachy switcher", 0) == 0) warnings.push_back(warning);
        EXPECT_EQ(warnings, (Names{"Hierachy switcher 'Blind' has not target set. Will not glimmer.",
                                   "Hierachy switcher 'Nowhere' has not target set. Will not glimmer."}))
            << "each rebuild asks again";
        EXPECT_TRUE(game.Queue().empty());
        game.TakeGlimmers();
    }
    hints->FindGlimmeringGameObjects();
    EXPECT_EQ(game.Queue(), (Names{"Vase"}));
}

// A plain hierarchy switcher "Door" to the shed, used; the shed holds a
// hint (a lever to pull) or nothing.
HgLayout HgDoorToShed(bool shedHasHint, bool canGlimmer) {
    return [=](HgFiles& files) {
        auto door = files.InYard<zk::CHierarchySwitcher>("Door", {20.0f, 600.0f});
        door->m_Target = files.shedNode->GetSelf();
        if (canGlimmer)
            door->MarkAsUsed();
        else
            door->SetGlimmeringEnabled(false);
        if (shedHasHint)
            files.Progressing(files.shed, "ShedLever", files.shedScene->GetObjectSelf(), {300.0f, 300.0f});
        else
            files.InShed<zk::CGameObject>("ShedRug", {300.0f, 300.0f});
    };
}

TEST(HgSwitchers, AUsedOrDarkHierarchySwitcherStaysOnlyWhenTheSceneBehindItHoldsAHint) {
    struct Row {
        bool shedHasHint;
        bool canGlimmer;
        bool stays;
    };
    for (const Row& row :
         {Row{true, true, true}, Row{false, true, false}, Row{true, false, true}, Row{false, false, false}}) {
        SCOPED_TRACE(::testing::Message() << "hint behind " << row.shedHasHint << ", can glimmer " << row.canGlimmer);
        HgGame game(HgDoorToShed(row.shedHasHint, row.canGlimmer));
        ASSERT_TRUE(game.Ready());
        ASSERT_TRUE(game.Shed()) << "the content keeps the shed loaded";
        game.Hints()->FindGlimmeringGameObjects();
        EXPECT_EQ(game.Queue(), row.stays ? Names{"Door"} : Names{});
        EXPECT_FALSE(game.log.Contains("has not target set")) << "a switcher with a target does not warn";
    }
}

TEST(HgSwitchers, ADarkSwitcherPickedRightAfterTheRebuildIsPrunedAtTheNextGlimmer) {
    HgGame game([](HgFiles& files) {
        HgDoorToShed(true, false)(files);
        files.InYard<zk::CGameObject>("Vase", {20.0f, 20.0f});
        files.InYard<zk::CGameObject>("Pot", {140.0f, 20.0f});
    });
    ASSERT_TRUE(game.Ready());
    std::shared_ptr<zk::CHintSystem> hints = game.Hints();
    hints->FindGlimmeringGameObjects();
    ASSERT_EQ(HgSet(game.Queue()), (std::set<std::string>{"Door", "Vase", "Pot"}));
    hints->InvokeGlimmering();
    const Names first = game.TakeGlimmers();
    ASSERT_EQ(first.size(), 1u) << "the dark switcher may be the first pick";
    hints->InvokeGlimmering();
    const Names second = game.TakeGlimmers();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(second.front(), "Door") << "the prune drops it before the second pick";
    EXPECT_FALSE(HgHas(game.Queue(), "Door"));
}

TEST(HgSwitchers, TheSearchBehindAHierarchySwitcherNeverComesBackIntoTheYard) {
    HgGame game([](HgFiles& files) {
        HgDoorToShed(false, true)(files);
        // The yard holds a hint, and the shed leads back to it.
        files.Progressing(files.yard, "YardLever", files.yardScene->GetObjectSelf(), {400.0f, 20.0f})
            ->SetGlimmeringEnabled(false);
        files.InShed<zk::CHierarchySwitcher>("BackDoor", {20.0f, 600.0f})->m_Target = files.yardNode->GetSelf();
    });
    ASSERT_TRUE(game.Ready());
    game.Hints()->FindGlimmeringGameObjects();
    EXPECT_TRUE(game.Queue().empty()) << "the yard's own hint does not keep the door to the shed";
}

// --- Zoom switchers ---

// "ToCloset" opens the closet, which holds a drawer to pull or only a coat.
// The switcher is used, kept from glimmering itself (dark), or neither; it
// stands in the yard or, with attic, inside the open zoom "Attic".
struct HgCloset {
    bool closetHasHint = false;
    bool used = false;
    bool dark = false;
    bool attic = false;
};

HgLayout HgClosetSwitcher(const HgCloset& closet) {
    return [=](HgFiles& files) {
        auto content = files.Content("Closet");
        if (closet.closetHasHint)
            files.Progressing(files.yard, "Drawer", content->GetObjectSelf(), {20.0f, 20.0f});
        else
            files.InYard<zk::CGameObject>("Coat", {20.0f, 20.0f}, content->GetObjectSelf());
        zk::HierarchyObjectPtr parent = closet.attic ? files.Content("Attic")->GetObjectSelf() : nullptr;
        auto opener = files.InYard<zk::CZoomSwitcher>("ToCloset", {20.0f, 200.0f}, parent);
        opener->m_Target = content->GetSelf();
        if (closet.used) opener->MarkAsUsed();
        if (closet.dark) opener->SetGlimmeringEnabled(false);
    };
}

TEST(HgZoomSwitchers, AUsedOrDarkZoomSwitcherStaysOnlyWhenItsZoomHoldsAHint) {
    struct Row {
        HgCloset closet;
        bool stays;
    };
    for (const Row& row :
         {Row{{.closetHasHint = true, .used = true}, true}, Row{{.closetHasHint = false, .used = true}, false},
          Row{{.closetHasHint = true, .dark = true}, true}, Row{{.closetHasHint = false, .dark = true}, false},
          Row{{.closetHasHint = false}, true}}) {
        SCOPED_TRACE(::testing::Message() << "hint in the zoom " << row.closet.closetHasHint << ", used "
                                          << row.closet.used << ", dark " << row.closet.dark);
        HgGame game(HgClosetSwitcher(row.closet));
        ASSERT_TRUE(game.Ready());
        game.Hints()->FindGlimmeringGameObjects();
        EXPECT_EQ(game.Queue(), row.stays ? Names{"ToCloset"} : Names{})
            << "an unused switcher that can glimmer stays without the test";
    }
}

TEST(HgZoomSwitchers, InsideAnOpenZoomClosingItIsNoHintBehindTheSwitcher) {
    for (bool closetHasHint : {true, false}) {
        SCOPED_TRACE(::testing::Message() << "hint in the closet " << closetHasHint);
        HgGame game(HgClosetSwitcher({.closetHasHint = closetHasHint, .used = true, .attic = true}));
        ASSERT_TRUE(game.Ready());
        game.OpenZoom("Attic");
        game.Hints()->FindGlimmeringGameObjects();
        // The closet's search ends in the close-zoom step while the attic is
        // open: that hint does not keep the switcher.
        EXPECT_EQ(game.Queue(), closetHasHint ? Names{"ToCloset"} : Names{});
    }
}

// --- Used objects ---

TEST(HgUsed, AUsedObjectGlimmersAgainOnlyWhileTheSearchFindsAHintOnIt) {
    HgGame game([](HgFiles& files) {
        files.Progressing(files.yard, "Lever", files.yardScene->GetObjectSelf(), {20.0f, 20.0f})->MarkAsUsed();
        files.InYard<zk::CActiveElement>("Stone", {200.0f, 20.0f})->MarkAsUsed();
        files.InYard<zk::CGameObject>("Vase", {400.0f, 20.0f});
    });
    ASSERT_TRUE(game.Ready());
    std::shared_ptr<zk::CHintSystem> hints = game.Hints();
    hints->FindGlimmeringGameObjects();
    EXPECT_EQ(HgSet(game.Queue()), (std::set<std::string>{"Vase", "Lever"}))
        << "the lever still progresses the game; the stone does nothing";
    EXPECT_EQ(game.Queue().back(), "Lever") << "used objects come back after the fresh ones";
}

// --- The wrappers of the three families ---

TEST(HgWrapper, EachFamilyAnswersWithItsOwnQueries) {
    HgGame game([](HgFiles& files) {
        auto closet = files.Content("Closet");
        files.InYard<zk::CGameObject>("Hanger", {20.0f, 20.0f}, closet->GetObjectSelf());
        files.InYard<zk::CGameObject>("Used", {140.0f, 20.0f})->MarkAsUsed();
        files.InYard<zk::CItemV2Owner>("Shelf", {20.0f, 120.0f}, closet->GetObjectSelf());
        files.InYard<zk::CItemV2Owner>("Tray", {140.0f, 120.0f})->MarkAsUsed();
        files.yard.Add<zk::CHintLogicObjectHook>("Hook", files.yardScene->GetObjectSelf());
    });
    ASSERT_TRUE(game.Ready());
    auto wrap = [&](const std::string& name) {
        return zk::MakeGlimmerableWrapper(game.Get<zk::CHierarchyObject>(name));
    };
    EXPECT_FALSE(zk::MakeGlimmerableWrapper(game.Get<zk::CHierarchyObject>("Hints"))) << "not a glimmer family";
    game.OpenZoom("Closet");

    std::shared_ptr<zk::CGlimmerableWrapper> hanger = wrap("Hanger");
    ASSERT_TRUE(hanger);
    EXPECT_TRUE(hanger->CanGlimmer());
    EXPECT_TRUE(hanger->IsInOpenedZoom()) << "a game object answers its IsUsable";
    EXPECT_FALSE(hanger->HasBeenUsed());
    EXPECT_EQ(hanger->GetWidget(), game.Get<zk::CWidget>("Hanger"));
    std::shared_ptr<zk::CGlimmerableWrapper> used = wrap("Used");
    EXPECT_TRUE(used->HasBeenUsed());
    EXPECT_FALSE(used->IsInOpenedZoom());
    game.Get<zk::CGameObject>("Used")->SetGlimmeringEnabled(false);
    EXPECT_FALSE(used->CanGlimmer()) << "\"No glimmering\" set";

    std::shared_ptr<zk::CGlimmerableWrapper> shelf = wrap("Shelf");
    ASSERT_TRUE(shelf);
    EXPECT_FALSE(shelf->CanGlimmer()) << "an item-v2 owner never glimmers";
    EXPECT_TRUE(shelf->IsInOpenedZoom());
    EXPECT_FALSE(shelf->HasBeenUsed());
    EXPECT_TRUE(shelf->IsKindOf(zk::CItemV2Owner::GetStaticTypeInfo().get()));
    EXPECT_FALSE(shelf->IsKindOf(zk::CGameObject::GetStaticTypeInfo().get()));
    std::shared_ptr<zk::CGlimmerableWrapper> tray = wrap("Tray");
    EXPECT_TRUE(tray->HasBeenUsed()) << "the owner's used flag";
    EXPECT_FALSE(tray->IsInOpenedZoom());

    std::shared_ptr<zk::CGlimmerableWrapper> hook = wrap("Hook");
    ASSERT_TRUE(hook);
    EXPECT_FALSE(hook->CanGlimmer());
    EXPECT_FALSE(hook->IsInOpenedZoom());
    EXPECT_FALSE(hook->HasBeenUsed());
    EXPECT_FALSE(hook->GetWidget()) << "a hook is no widget";
    EXPECT_EQ(hook->GetObject(), game.Get<zk::CHierarchyObject>("Hook"));

    game.Hints()->FindGlimmeringGameObjects();
    EXPECT_EQ(game.Queue(), (Names{"Hanger"})) << "owners and hooks are collected but never glimmer";
    game.CloseZoom();
    EXPECT_FALSE(hanger->IsInOpenedZoom()) << "the zoom closed";
}

TEST(HgHook, TheBaseHookPointsAtItselfAndAnswersNoEverywhere) {
    HgGame game(
        [](HgFiles& files) { files.yard.Add<zk::CHintLogicObjectHook>("Hook", files.yardScene->GetObjectSelf()); });
    ASSERT_TRUE(game.Ready());
    auto hook = game.Get<zk::CHintLogicObjectHook>("Hook");
    ASSERT_TRUE(hook) << "loaded from the file and named by the factory";
    EXPECT_EQ(zk::CHierarchyObject::From(hook->GetHookedObject()), hook.get());
    EXPECT_EQ(hook->GetHookName(), "Hook");
    EXPECT_EQ(hook->GetHookPath(), hook->GetPath());
    EXPECT_FALSE(hook->CheckUseHint());
    EXPECT_EQ(hook->GetUseHintPriority(), 4);
    EXPECT_EQ(hook->GetItemHintPriority(), 3);
    EXPECT_EQ(hook->GetItemV2HintPriority(), 2);
    EXPECT_FALSE(hook->TryItemV2(nullptr));
    EXPECT_FALSE(hook->CheckItemHint(nullptr));
    EXPECT_FALSE(hook->ExecuteHint());
    EXPECT_FALSE(hook->ExecuteHintWith(hook->GetObjectSelf()));
    EXPECT_FALSE(hook->ExecuteHintOn(hook->GetObjectSelf()));
    EXPECT_FALSE(hook->ShowItemV2Hint(nullptr));
    EXPECT_FALSE(hook->ShowItemHint(nullptr));
    EXPECT_FALSE(hook->ShowUseHint());
    EXPECT_FALSE(hook->CanGlimmer());
    EXPECT_FALSE(hook->IsInOpenedZoom());
    EXPECT_FALSE(hook->HasBeenUsed());
}

}  // namespace
}  // namespace hgtest
