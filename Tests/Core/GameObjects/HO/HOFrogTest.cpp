// The frog variant on the frog pond's real map files through the real
// project: pieces and their elements as loaded, the completed images after
// a load, the row of elements in the inventory, the looks and completion
// effects with the inventory's callback, and the Super Frog finale (sine
// flights in proportion to the offsets, particles, the gathering scenario,
// fades, and a game that finishes without anything to reveal).

#include "Tests/Core/GameObjects/HO/HOFrogWorld.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/GameObjects/HO/FrogElement.h"
#include "Core/Source/GameObjects/HO/FrogItem.h"
#include "Core/Source/GameObjects/HO/HOEffects.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/HierarchyAndObjects/Object2DFlight.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

using zk::TestSupport::LogCapture;

constexpr const char kFoundCallback[] = "InventoryEffectsOnItemFoundFinished";

bool Near(const zk::vec2& a, const zk::vec2& b, float tolerance = 0.01f) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

std::string Text(const zk::vec2& v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")"; }

std::string ParentName(const zk::CHierarchyObject& object) {
    zk::CHierarchyObject* parent = zk::CHierarchyObject::From(const_cast<zk::CHierarchyObject&>(object).GetParent());
    return parent ? parent->GetName() : std::string("(none)");
}

// Whether the effects' fades run: they come with the effects' shared
// building blocks, and a test of what a fade shows needs them.
bool FadesRun(FrogPond& pond) {
    auto probe = pond.Panel("Probe");
    pond.Inv()->GetEffects()->FadeWidget(probe, false, 0.5f, std::string());
    const bool running = probe->IsFading();
    probe->FinishFade();
    return running;
}

// Every piece the instance lists, picked as the player picks.
void PickAll(FrogPond& pond) {
    for (const std::string& name : pond.options.pieces) pond.Piece(name)->PickItem();
}

int CountScenarios(const zk::CHierarchyObject& root) {
    int count = 0;
    for (zk::CHierarchyObject* child : root.GetChildren()) {
        if (child->IsKindOf(zk::CScenario::GetStaticTypeInfo().get())) ++count;
        count += CountScenarios(*child);
    }
    return count;
}

// --- Pieces and elements as loaded ---

TEST(HOFrog, PiecesOfOneElementShareItsNameAndAnElementWithoutPiecesIsCompleted) {
    FrogPond pond({});
    ASSERT_TRUE(pond.Enter());
    auto lily = pond.Element("Lily");
    auto leaf = pond.Piece("Leaf");
    auto bloom = pond.Piece("Bloom");
    auto stray = pond.Piece("Stray");
    ASSERT_TRUE(lily && leaf && bloom && stray);
    EXPECT_EQ(leaf->GetFrogElement(), lily);
    EXPECT_EQ(bloom->GetFrogElement(), lily);
    EXPECT_EQ(leaf->GetDisplayName(), bloom->GetDisplayName());
    EXPECT_EQ(leaf->GetDisplayName(), lily->GetPath());
    EXPECT_EQ(leaf->GetLabel(), pond.Panel("LilyLeaf"));
    EXPECT_TRUE(Near(bloom->GetPositionInInventory(), pond.Panel("LilyBloom")->GetPositionAbsolute()));
    EXPECT_FALSE(stray->GetFrogElement()) << "its silhouette lies in no element";
    EXPECT_EQ(stray->GetDisplayName(), stray->GetPath());
    EXPECT_TRUE(Near(stray->GetPositionInInventory(), stray->GetPositionAbsolute()));
    EXPECT_FALSE(pond.Scene()->DoesItemMatch(stray)) << "a frog scene takes no piece without element";
    EXPECT_TRUE(pond.Element("Spawn")->IsCompleted()) << "no pieces, nothing missing";
    EXPECT_FALSE(lily->IsCompleted());
}

TEST(HOFrog, ACompletedImageShowsAfterALoadOnlyWhenEveryPieceIsIn) {
    struct SCase {
        const char* name;
        bool elementsFirst;
        std::vector<std::string> found;
        bool lilyDoneShown;
    };
    const SCase cases[] = {
        {"nothing in, pieces first", false, {}, false},
        {"one missing, pieces first", false, {"Leaf"}, false},
        {"one missing, element first", true, {"Bloom"}, false},
        {"all in, pieces first", false, {"Leaf", "Bloom"}, true},
        {"all in, element first", true, {"Leaf", "Bloom"}, true},
    };
    for (const SCase& row : cases) {
        SCOPED_TRACE(row.name);
        FrogPondOptions options;
        options.elementsFirst = row.elementsFirst;
        options.found = row.found;
        FrogPond pond(options);
        ASSERT_TRUE(pond.Enter());
        EXPECT_EQ(pond.Panel("LilyDone")->IsVisibleLocal(), row.lilyDoneShown);
        EXPECT_EQ(pond.Element("Lily")->IsCompleted(), row.lilyDoneShown);
        EXPECT_FALSE(pond.Panel("ReedDone")->IsVisibleLocal()) << "its piece is missing";
        EXPECT_FALSE(pond.Element("Lily")->IsVisibleLocal()) << "elements wait for their game";
        EXPECT_FALSE(pond.Element("Reed")->IsVisibleLocal());
    }
}

// --- The game ---

TEST(HOFrog, APieceWithoutElementIsReportedAndLeftOut) {
    FrogPondOptions options;
    options.pieces = {"Stem", "Stray", "Leaf"};
    FrogPond pond(options);
    LogCapture log;
    ASSERT_TRUE(pond.Start());
    EXPECT_TRUE(log.Has('e', "Unable to ling FrogItem with FrogElement: " + pond.Piece("Stray")->GetPath()));
    for (const char* name : {"Reed", "Lily"}) {
        auto element = pond.Element(name);
        EXPECT_EQ(ParentName(*element), "Tray") << name;
        EXPECT_TRUE(element->IsVisibleLocal()) << name << " shows with its game";
    }
    EXPECT_EQ(ParentName(*pond.Element("Spawn")), "PondLevel") << "no listed piece names it";
}

TEST(HOFrog, ElementsFormARowInTheLabelsArea) {
    // Tray 801 x 100 with pivot (10, 5); Reed 300 x 40, Lily 300 x 60 with
    // pivot (4, 2.4); "Item name spacing" 0.5.
    //   spread: gap = max(201 / 2, 0.5 * 600 / 2) = 150, row start
    //     (801 - 750) / 2 = 25.5; Reed (25.5 - 10, 30 - 5) -> (16, 25);
    //     Lily (475.5 + 4 - 10, 20 + 2.4 - 5) -> (470, 17).
    //   Super Frog: start 100.5; Reed (250.5 - 20, 30 - 10) -> (231, 20);
    //     Lily (550.5 - 20, 22.4 - 10) -> (531, 12).
    struct SCase {
        const char* name;
        bool superFrog;
        zk::vec2 reed;
        zk::vec2 lily;
    };
    const SCase cases[] = {
        {"spread with gaps", false, {16.0f, 25.0f}, {470.0f, 17.0f}},
        {"Super Frog, gapless", true, {231.0f, 20.0f}, {531.0f, 12.0f}},
    };
    for (const SCase& row : cases) {
        SCOPED_TRACE(row.name);
        FrogPondOptions options;
        options.superFrog = row.superFrog;
        options.trayWidth = 801.0f;
        options.trayPivot = {10.0f, 5.0f};
        options.lilyPivot = {4.0f, 2.4f};
        FrogPond pond(options);
        ASSERT_TRUE(pond.Start());
        auto reed = pond.Element("Reed");
        auto lily = pond.Element("Lily");
        EXPECT_TRUE(Near(reed->GetPosition(), row.reed, 0.0f)) << Text(reed->GetPosition());
        EXPECT_TRUE(Near(lily->GetPosition(), row.lily, 0.0f)) << Text(lily->GetPosition());
        // Two elements: the second background only.
        EXPECT_FALSE(pond.Panel("Bg1")->IsVisibleLocal());
        EXPECT_TRUE(pond.Panel("Bg2")->IsVisibleLocal());
        EXPECT_FALSE(pond.Panel("Bg3")->IsVisibleLocal());
        reed->ReturnToParent();
        EXPECT_EQ(ParentName(*reed), "PondLevel") << "back under the parent it loaded under";
        EXPECT_EQ(ParentName(*lily), "Tray");
    }
}

TEST(HOFrog, TheFindThatCompletesAnElementGoesOnOnceItsEffectsEnd) {
    struct SCase {
        const char* name;
        bool completedScenario;
    };
    const SCase cases[] = {{"no completion scenario", false}, {"with its completion scenario", true}};
    for (const SCase& row : cases) {
        SCOPED_TRACE(row.name);
        FrogPondOptions options;
        options.completedScenario = row.completedScenario;
        FrogPond pond(options);
        ASSERT_TRUE(pond.Start());
        auto inventory = pond.Inv();
        auto scene = pond.Scene();
        EXPECT_TRUE(pond.Panel("LilyLeaf")->GetColor() == (zk::color{1.0f, 1.0f, 1.0f, 1.0f}))
            << "a missing piece's silhouette is plain";
        EXPECT_FALSE(pond.Panel("ReedDone")->IsVisibleLocal());
        EXPECT_FALSE(pond.Panel("ReedHidden")->IsVisibleLocal()) << "\"OnCompletedImageHide\" ran";
        EXPECT_TRUE(pond.Panel("LilyShown")->IsVisibleLocal());

        pond.Arrive("Leaf");
        pond.Arrive("Bloom");
        const int32_t before = scene->m_FoundItems;
        pond.Find("Bloom", kFoundCallback);
        EXPECT_TRUE(pond.Panel("LilyDone")->IsVisibleLocal());
        EXPECT_FALSE(pond.Panel("LilyShown")->IsVisibleLocal()) << "\"OnCompletedImageShow\" ran";
        pond.game.Frames(20, 0.05);
        EXPECT_EQ(scene->m_FoundItems, before + 1) << "the find goes on exactly once";

        // Lily stays completed; a find elsewhere goes on at once and the
        // completed element counts nothing again.
        pond.Find("Stem", kFoundCallback);
        EXPECT_EQ(scene->m_FoundItems, before + 2);
        pond.game.Frames(20, 0.05);
        EXPECT_EQ(scene->m_FoundItems, before + 2);
        EXPECT_TRUE(pond.Panel("LilyDone")->IsVisibleLocal());
        EXPECT_EQ(inventory->GetCurrentHoInstance(), scene) << "one piece is still missing";
    }
}

TEST(HOFrog, ASuperFrogSceneLooksOnlyAtTheElementOfTheFind) {
    struct SCase {
        const char* name;
        bool superFrog;
        bool lilyDoneAfterStem;
        bool reedHideRan;
    };
    const SCase cases[] = {
        {"every element looked at", false, true, true},
        {"Super Frog: the find's element only", true, false, false},
    };
    for (const SCase& row : cases) {
        SCOPED_TRACE(row.name);
        FrogPondOptions options;
        options.superFrog = row.superFrog;
        FrogPond pond(options);
        ASSERT_TRUE(pond.Start());
        EXPECT_EQ(!pond.Panel("ReedHidden")->IsVisibleLocal(), row.reedHideRan) << "\"OnCompletedImageHide\"";
        pond.Arrive("Leaf");
        pond.Arrive("Bloom");
        // A find in Reed, which stays incomplete: Lily is complete by now.
        pond.Find("Stem");
        EXPECT_EQ(pond.Panel("LilyDone")->IsVisibleLocal(), row.lilyDoneAfterStem);
        pond.Find("Bloom");
        EXPECT_TRUE(pond.Panel("LilyDone")->IsVisibleLocal()) << "the find completed Lily";
        EXPECT_FALSE(pond.Panel("LilyShown")->IsVisibleLocal()) << "\"OnCompletedImageShow\" ran";
    }
}

TEST(HOFrog, WhileAMinigameRunsTheCompletingFindGoesOnAtOnce) {
    FrogPondOptions options;
    options.completedScenario = true;
    FrogPond pond(options);
    ASSERT_TRUE(pond.Start());
    ASSERT_TRUE(pond.RunMinigame());
    auto scene = pond.Scene();
    const int32_t before = scene->m_FoundItems;
    pond.Arrive("Leaf");
    pond.Arrive("Bloom");
    pond.Find("Bloom", kFoundCallback);
    EXPECT_EQ(scene->m_FoundItems, before + 1) << "no completion scenario to wait for";
    EXPECT_TRUE(pond.Panel("LilyDone")->IsVisibleLocal());
    EXPECT_FALSE(pond.Panel("LilyShown")->IsVisibleLocal()) << "\"OnCompletedImageShow\" ran";
    pond.game.Frames(20, 0.05);
    EXPECT_EQ(scene->m_FoundItems, before + 1);
    // A find elsewhere while Lily stays complete: its own one count only.
    pond.Find("Stem", kFoundCallback);
    EXPECT_EQ(scene->m_FoundItems, before + 2);
}

TEST(HOFrog, AFindDuringACompletionIsNotLost) {
    FrogPondOptions options;
    options.completedScenario = true;
    options.completedSeconds = 0.4f;
    FrogPond pond(options);
    ASSERT_TRUE(pond.Start());
    auto scene = pond.Scene();
    const int32_t before = scene->m_FoundItems;
    pond.Arrive("Leaf");
    pond.Arrive("Bloom");
    pond.Find("Bloom", kFoundCallback);
    // The next piece arrives while Lily's completion may still play.
    pond.Arrive("Stem");
    pond.Find("Stem", kFoundCallback);
    EXPECT_GE(scene->m_FoundItems, before + 1) << "the earlier find went on before its clones went";
    pond.game.Frames(20, 0.05);
    EXPECT_EQ(scene->m_FoundItems, before + 2) << "each find went on once";
}

TEST(HOFrog, TheFlyScenarioCarriesEachSilhouetteIntoTheCompletedImage) {
    FrogPondOptions options;
    options.flyScenario = true;
    FrogPond pond(options);
    ASSERT_TRUE(pond.Start());
    auto inventory = pond.Inv();
    std::shared_ptr<zk::CHierarchyObject> temp = inventory->GetEffects()->GetTempObjectsParent();
    if (!temp) GTEST_SKIP() << "the effects' clone holder is not built in this tree";
    pond.Arrive("Leaf");
    pond.Arrive("Bloom");
    const int before = CountScenarios(*temp);
    pond.Find("Bloom");
    EXPECT_EQ(CountScenarios(*temp), before + 2) << "one clone per silhouette";
    EXPECT_FALSE(pond.Panel("LilyLeaf")->IsFading()) << "flown, not faded";
    pond.game.Frames(10, 0.05);
    const zk::vec2 done = pond.Panel("LilyDone")->GetPositionAbsolute();
    for (const char* name : {"LilyLeaf", "LilyBloom"})
        EXPECT_TRUE(Near(pond.Panel(name)->GetPositionAbsolute(), done))
            << name << " at " << Text(pond.Panel(name)->GetPositionAbsolute());
    EXPECT_EQ(CountScenarios(*temp), before) << "the clones deleted themselves";
}

TEST(HOFrog, ArrivedAndInactivePiecesOfAnOpenElementGetTheirLabelScenarios) {
    FrogPondOptions options;
    options.labelScenarios = true;
    options.inactive = {"Bloom"};
    FrogPond pond(options);
    ASSERT_TRUE(pond.Start());
    auto inventory = pond.Inv();
    std::shared_ptr<zk::CHierarchyObject> temp = inventory->GetEffects()->GetTempObjectsParent();
    if (!temp) GTEST_SKIP() << "the effects' clone holder is not built in this tree";
    EXPECT_EQ(CountScenarios(*temp), 1) << "the inactive missing piece only";
    pond.Arrive("Leaf");
    pond.Arrive("Stem");
    pond.Find("Leaf");
    // Reed is complete and dresses nothing; Lily shows its arrived piece and
    // its inactive one.
    EXPECT_EQ(CountScenarios(*temp), 2);
}

TEST(HOFrog, WithoutTheFlyScenarioTheSilhouettesFadeOutOverOneAndAHalfSeconds) {
    FrogPond pond({});
    ASSERT_TRUE(pond.Start());
    if (!FadesRun(pond)) GTEST_SKIP() << "the effects' fades are not built in this tree";
    pond.Arrive("Leaf");
    pond.Arrive("Bloom");
    pond.Find("Bloom");
    auto leaf = pond.Panel("LilyLeaf");
    EXPECT_TRUE(leaf->IsFading());
    pond.game.Frames(28, 0.05);
    EXPECT_TRUE(leaf->IsFading()) << "1.4 s of 1.5 s";
    pond.game.Frames(4, 0.05);
    EXPECT_FALSE(leaf->IsFading());
    EXPECT_FALSE(pond.Panel("ReedStem")->IsFading()) << "Reed is not completed";
}

// --- The Super Frog finale ---

TEST(HOFrog, FinaleFlightsSwingInProportionToTheirOffsets) {
    // Super Frog row in an 800 wide tray: two elements at x 250 and 550, one
    // alone at 400.
    const float amplitude = 40.0f;
    struct SCase {
        const char* name;
        std::vector<std::string> pieces;
        float finalX;
        std::vector<std::pair<std::string, float>> swings;
    };
    const SCase cases[] = {
        {"offsets +100 and -200", {"Stem", "Leaf", "Bloom"}, 350.0f,
         {{"Reed", -amplitude / 2.0f}, {"Lily", amplitude}}},
        {"straight below", {"Stem"}, 400.0f, {{"Reed", 0.0f}}},
        {"within a tenth", {"Stem"}, 400.05f, {{"Reed", 0.0f}}},
    };
    for (const SCase& row : cases) {
        SCOPED_TRACE(row.name);
        FrogPondOptions options;
        options.superFrog = true;
        options.useFlight = true;
        options.particles = true;
        options.flightAmplitude = amplitude;
        options.pieces = row.pieces;
        options.finalPosition = {row.finalX, 300.0f};
        FrogPond pond(options);
        ASSERT_TRUE(pond.Start());
        PickAll(pond);
        auto pool = pond.Panel("Pool");
        EXPECT_TRUE(pool->IsVisibleLocal()) << "the final image is revealed";
        for (const auto& [name, swing] : row.swings) {
            SCOPED_TRACE(name);
            auto element = pond.Element(name);
            auto flight = std::dynamic_pointer_cast<zk::CObject2DSinFlight>(element->GetFlight());
            ASSERT_TRUE(flight && flight->IsRunning());
            EXPECT_FLOAT_EQ(flight->GetAmplitude(), swing);
            EXPECT_EQ(flight->GetRepetitions(), options.oscillations);
            EXPECT_FLOAT_EQ(flight->GetDuration(), options.flightDuration);
            int sparks = 0;
            for (zk::CHierarchyObject* child : element->GetChildren())
                if (auto effect = zk::rtti_pointer_cast<zk::CParticleEffect2D>(child->GetSelf())) {
                    ++sparks;
                    EXPECT_TRUE(Near(effect->GetPosition(), {0.0f, 0.0f}, 0.0f));
                    EXPECT_TRUE(effect->IsPlaying());
                }
            EXPECT_EQ(sparks, 1) << "one copy of the particles rides along";
        }
        pond.game.Frames(20, 0.05);
        for (const auto& entry : row.swings) {
            auto element = pond.Element(entry.first);
            EXPECT_FALSE(element->IsFlying()) << entry.first;
            EXPECT_TRUE(Near(element->GetPositionAbsolute(), pool->GetPositionAbsolute()))
                << entry.first << " at " << Text(element->GetPositionAbsolute());
        }
        pond.game.Frames(10, 0.05);
        EXPECT_EQ(pond.Inv()->GetCurrentHoInstance(), nullptr) << "the reveal's end finished the game";
        EXPECT_TRUE(pond.Scene()->IsFinished(false));
    }
}

TEST(HOFrog, FinaleGatherScenarioCarriesEachElementToTheFinalImage) {
    FrogPondOptions options;
    options.superFrog = true;
    options.gather = true;
    FrogPond pond(options);
    ASSERT_TRUE(pond.Start());
    auto inventory = pond.Inv();
    const int scenariosBefore = CountScenarios(*inventory);
    PickAll(pond);
    EXPECT_EQ(CountScenarios(*inventory), scenariosBefore + 2) << "one clone per element";
    EXPECT_FALSE(pond.Element("Reed")->IsFlying()) << "\"Use Flight\" is clear";
    pond.game.Frames(14, 0.05);
    auto pool = pond.Panel("Pool");
    for (const char* name : {"Reed", "Lily"}) {
        auto element = pond.Element(name);
        EXPECT_TRUE(Near(element->GetPositionAbsolute(), pool->GetPositionAbsolute()))
            << name << " at " << Text(element->GetPositionAbsolute());
    }
    EXPECT_EQ(CountScenarios(*inventory), scenariosBefore) << "the clones deleted themselves";
}

TEST(HOFrog, FinaleWithoutGatherScenarioFadesEachElementOverOneSecond) {
    for (bool finalImage : {true, false}) {
        SCOPED_TRACE(finalImage ? "with final image" : "without final image");
        FrogPondOptions options;
        options.superFrog = true;
        options.finalImage = finalImage;
        FrogPond pond(options);
        ASSERT_TRUE(pond.Start());
        if (!FadesRun(pond)) GTEST_SKIP() << "the effects' fades are not built in this tree";
        PickAll(pond);
        for (const char* name : {"Reed", "Lily"}) EXPECT_TRUE(pond.Element(name)->IsFading()) << name;
        pond.game.Frames(18, 0.05);
        for (const char* name : {"Reed", "Lily"}) EXPECT_TRUE(pond.Element(name)->IsFading()) << name << " at 0.9 s";
        pond.game.Frames(4, 0.05);
        for (const char* name : {"Reed", "Lily"}) EXPECT_FALSE(pond.Element(name)->IsFading()) << name;
    }
}

TEST(HOFrog, SuperFrogFinaleWithoutFinalImageStillFinishesTheGame) {
    FrogPondOptions options;
    options.superFrog = true;
    options.finalImage = false;
    FrogPond pond(options);
    ASSERT_TRUE(pond.Start());
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(pond.Inv(), {"On HO Game Finished"}));
    LogCapture log;
    PickAll(pond);
    EXPECT_TRUE(log.Has('w', "Super Frog finale without final image or effects, finishing HO game: " +
                                 pond.Scene()->GetPath()));
    EXPECT_EQ(heard.Heard(), std::vector<std::string>{"FrogInv.On HO Game Finished"});
    EXPECT_EQ(pond.Inv()->GetCurrentHoInstance(), nullptr);
    EXPECT_TRUE(pond.Scene()->IsFinished(false));
    EXPECT_FALSE(pond.Element("Lily")->IsVisibleLocal()) << "the finished game hides its elements";
}

TEST(HOFrog, SuperFrogGameFinishesOnlyWhenItsLastPieceArrives) {
    FrogPondOptions options;
    options.superFrog = true;
    options.completedScenario = true;
    FrogPond pond(options);
    ASSERT_TRUE(pond.Start());
    pond.Piece("Stem")->PickItem();
    pond.Piece("Leaf")->PickItem();
    pond.game.Frames(20, 0.05);
    EXPECT_EQ(pond.Inv()->GetCurrentHoInstance(), pond.Scene()) << "Bloom is still missing";
    EXPECT_FALSE(pond.Panel("Pool")->IsVisibleLocal()) << "no finale yet";
    pond.Piece("Bloom")->PickItem();
    pond.game.Frames(30, 0.05);
    EXPECT_EQ(pond.Inv()->GetCurrentHoInstance(), nullptr) << "the reveal's end finished the game";
    EXPECT_TRUE(pond.Panel("Pool")->IsVisibleLocal());
}

}  // namespace
}  // namespace projecttest
