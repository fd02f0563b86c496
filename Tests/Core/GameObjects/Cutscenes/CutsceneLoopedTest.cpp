// The looped invoker in the played game: looping panels keep their step
// until a click ends the loop, a click on a step without loop also passes
// over a looping step after it, and its skip ends every loop before it
// steps through, reporting nothing. And the action that switches an
// invoker's skip offer.

#include "Tests/Core/GameObjects/Cutscenes/CutsceneWorld.h"

#include "Core/Source/EventReporter/IEventReporter.h"
#include "Core/Source/GameObjects/Cutscenes/CutsceneInvokerLooped.h"
#include "Core/Source/GameObjects/Cutscenes/EnableCutsceneSkipAction.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Game/ReporterScope.h"

#include <gtest/gtest.h>

namespace cutscenetest {
namespace {

using Heard = std::vector<std::string>;

class LoopedReports : public zk::IEventReporter {
public:
    void ReportStartCutscene(const std::string& path) override { lines.push_back("start " + path); }
    void ReportSkipCutscene(const std::string& path, int32_t) override { lines.push_back("skip " + path); }
    std::vector<std::string> lines;
};

CutsceneOptions Looped() {
    CutsceneOptions options;
    options.invokerClass = "CCutsceneInvokerLooped";
    return options;
}

// Steps over the animations "A", "B" and "C" (0.4 s each), looping as
// asked.
CutsceneGame::Lay Animations(uint32_t stepsCount, bool stepOnClick, std::vector<bool> looping) {
    return [=](CutsceneMap& map) {
        const char* names[] = {"A", "B", "C"};
        for (size_t index = 0; index < looping.size(); ++index) {
            auto panel = map.Animation(names[index]);
            panel->SetLooped(looping[index]);
            map.Step(names[index], panel);
        }
        map.invoker->m_StepsCount = stepsCount;
        map.invoker->m_StepForwardOnClick = stepOnClick;
    };
}

bool Plays(const CutsceneGame& game, const char* name) {
    auto panel = game.In<zk::CPanel>(name);
    return panel && panel->IsPlaying();
}

bool Loops(const CutsceneGame& game, const char* name) {
    auto panel = game.In<zk::CPanel>(name);
    return panel && panel->IsLooped();
}

TEST(CutsceneLooped, WithoutClickSteppingAClickOnlyEndsTheLoopAndTheStepsEndStepsOn) {
    CutsceneGame game(Animations(2, false, {true, false}), Looped());
    ASSERT_TRUE(game.Entered());
    auto invoker = game.Invoker();
    ASSERT_TRUE(zk::rtti_pointer_cast<zk::CCutsceneInvokerLooped>(invoker->GetSelf()));
    invoker->PlayCutscene();
    game.Frames(20);
    EXPECT_TRUE(Plays(game, "A")) << "a looping step stays";
    EXPECT_EQ(invoker->GetCurrentStep(), 0u);

    game.Click(zk::vec2{500.0f, 400.0f});
    EXPECT_FALSE(Loops(game, "A"));
    EXPECT_EQ(invoker->GetCurrentStep(), 0u) << "the click only ended the loop";
    for (int frame = 0; frame < 20 && invoker->GetCurrentStep() == 0u; ++frame) game.Frames(1);
    EXPECT_EQ(invoker->GetCurrentStep(), 1u);
    EXPECT_TRUE(Plays(game, "B"));
    EXPECT_FALSE(Loops(game, "A")) << "the loop stays cleared";
}

TEST(CutsceneLooped, AClickOnAStepWithoutLoopAlsoPassesOverTheLoopingStepAfterIt) {
    const struct {
        uint32_t stepsCount;
        bool playing;
    } rows[] = {{3, true}, {2, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stepsCount);
        CutsceneGame game(Animations(row.stepsCount, true, {false, true, false}), Looped());
        ASSERT_TRUE(game.Entered());
        auto invoker = game.Invoker();
        invoker->PlayCutscene();
        ASSERT_TRUE(Plays(game, "A"));
        game.Click(zk::vec2{500.0f, 400.0f});
        EXPECT_FALSE(Loops(game, "B"));
        EXPECT_FALSE(Plays(game, "B"));
        EXPECT_EQ(invoker->IsPlaying(), row.playing);
        if (row.playing) {
            EXPECT_EQ(invoker->GetCurrentStep(), 2u);
            EXPECT_TRUE(Plays(game, "C"));
        }
    }
}

TEST(CutsceneLooped, AClickOnALoopingStepEndsItsLoopAndMovesOnOnce) {
    CutsceneGame game(Animations(3, true, {true, true, false}), Looped());
    ASSERT_TRUE(game.Entered());
    auto invoker = game.Invoker();
    invoker->PlayCutscene();
    game.Click(zk::vec2{500.0f, 400.0f});
    EXPECT_FALSE(Loops(game, "A"));
    EXPECT_EQ(invoker->GetCurrentStep(), 1u);
    EXPECT_TRUE(Loops(game, "B")) << "the next loop is the next click's";
    EXPECT_TRUE(Plays(game, "B"));
}

TEST(CutsceneLooped, TheSkipButtonEndsEveryLoopStepsThroughAndReportsNothing) {
    projecttest::ReporterScope<LoopedReports> reports;
    CutsceneGame game(Animations(3, true, {true, true, true}), Looped());
    ASSERT_TRUE(game.Entered());
    auto invoker = game.Invoker();
    invoker->PlayCutscene();
    game.Take();
    game.Click(zk::vec2{950.0f, 725.0f});
    EXPECT_FALSE(invoker->IsPlaying());
    for (const char* name : {"A", "B", "C"}) {
        EXPECT_FALSE(Loops(game, name)) << name;
        EXPECT_FALSE(Plays(game, name)) << name;
    }
    const Heard heard = game.Take();
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(Heard(heard.end() - 3, heard.end()),
              (Heard{"Invoker.OnFinished", "OnFinished_note.OnFired", "OnSkip_note.OnFired"}));
    EXPECT_EQ(reports->lines, (Heard{"start level1.Level1Scene.CutsceneLayer.Invoker"})) << "no \"skipcutscene\"";
    reports->lines.clear();
    invoker->SkipCutscene();
    EXPECT_TRUE(game.Take().empty()) << "idle: nothing to skip";
}

TEST(CutsceneSkipSwitch, TheActionSwitchesTheSkipOfferOfItsInvokerOnce) {
    CutsceneGame game([](CutsceneMap& map) {
        Animations(2, true, {true, true})(map);
        auto off = map.file.Add<zk::CEnableCutsceneSkipAction>("SkipOff", map.scene);
        off->m_Cutscene = map.invoker;
        off->m_Enable = false;
        map.file.Add<zk::CEnableCutsceneSkipAction>("Unnamed", map.scene);
    });
    ASSERT_TRUE(game.Entered());
    auto invoker = game.Invoker();
    auto skip = game.In<zk::CWidget>("CutsceneSkip");
    auto off = game.In<zk::CEnableCutsceneSkipAction>("SkipOff");
    ASSERT_TRUE(off && skip && game.Listen(invoker, {"OnAccessChanged"}));
    invoker->PlayCutscene();
    game.Take();
    ASSERT_TRUE(skip->IsVisible());

    for (int firing = 0; firing < 2; ++firing) {
        SCOPED_TRACE(firing);
        EXPECT_TRUE(off->FireAction());
        EXPECT_FALSE(invoker->m_ShowSkip);
        EXPECT_FALSE(skip->IsVisible());
        std::shared_ptr<zk::CTrigger> click = skip->FindTrigger("OnClick");
        EXPECT_EQ(click ? click->GetConnectionCount() : 0u, 0u);
    }
    EXPECT_EQ(game.Take(), (Heard{"Invoker.OnAccessChanged"})) << "the second firing changed nothing";
    EXPECT_FALSE(game.In<zk::CEnableCutsceneSkipAction>("Unnamed")->FireAction()) << "no invoker named";
    EXPECT_TRUE(invoker->IsPlaying());
}

}  // namespace
}  // namespace cutscenetest
