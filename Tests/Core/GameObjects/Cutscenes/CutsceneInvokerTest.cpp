// The cut-scene invoker on its own, in a map being written: playing and
// skipping with their events, what a fast-forward does to it, when it is
// busy, and when its custom skip button counts as shown.

#include "Tests/Support/Game/ProjectWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/GameObjects/Cutscenes/CutsceneInvoker.h"
#include "Core/Source/Objects/NonWideScene2D.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

using Heard = std::vector<std::string>;

// Scene with the invoker "Invoker" and its skip button "Skip"; the
// invoker's events are heard.
struct InvokerScene {
    FileBuilder map;
    std::shared_ptr<zk::CCutsceneInvoker> invoker;
    std::shared_ptr<zk::CWidget> skip;
    TriggerLog heard;

    InvokerScene() {
        auto scene = map.Add<zk::CNonWideScene2D>("Scene");
        invoker = map.Add<zk::CCutsceneInvoker>("Invoker", scene);
        skip = map.Add<zk::CWidget>("Skip", scene);
        invoker->m_CustomSkipButton = skip;
        invoker->SetVisible(false);
        heard.Listen(invoker, {"OnCutscenePlay", "OnFinished"});
    }
};

TEST(CutsceneInvoker, PlayingShowsItAndSkippingEndsThePlayOnce) {
    InvokerScene scene;
    auto& invoker = *scene.invoker;
    EXPECT_FALSE(invoker.IsAlreadyPlayed());
    invoker.PlayCutscene();
    EXPECT_TRUE(invoker.IsPlaying());
    EXPECT_TRUE(invoker.IsVisible());
    EXPECT_TRUE(invoker.IsAlreadyPlayed());
    EXPECT_EQ(scene.heard.Heard(), (Heard{"Invoker.OnCutscenePlay"}));

    invoker.SkipCutscene();
    EXPECT_FALSE(invoker.IsPlaying());
    EXPECT_FALSE(invoker.IsVisible());
    EXPECT_TRUE(invoker.IsAlreadyPlayed()) << "played once stays played";
    invoker.SkipCutscene();
    EXPECT_EQ(scene.heard.Heard(), (Heard{"Invoker.OnCutscenePlay", "Invoker.OnFinished"}))
        << "a second skip finds nothing playing";
}

TEST(CutsceneInvoker, AFastForwardSkipsAPlayingCutSceneAndBusyLastsAsLongAsThePlay) {
    const struct {
        const char* name;
        bool playing;
        Heard heard;
    } rows[] = {
        {"playing", true, {"Invoker.OnCutscenePlay", "Invoker.OnFinished"}},
        {"idle", false, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        InvokerScene scene;
        if (row.playing) scene.invoker->PlayCutscene();
        float remaining = 0.0f;
        EXPECT_EQ(scene.invoker->IsBusy(remaining), row.playing);
        scene.invoker->FastForward();
        EXPECT_FALSE(scene.invoker->IsPlaying());
        EXPECT_FALSE(scene.invoker->IsBusy(remaining));
        EXPECT_EQ(scene.heard.Heard(), row.heard);
    }
}

TEST(CutsceneInvoker, TheCustomSkipButtonCountsOnlyWhileItLivesAndShows) {
    const struct {
        const char* name;
        std::function<void(InvokerScene&)> arrange;
        bool counts;
    } rows[] = {
        {"shown", [](InvokerScene& s) { s.skip->SetVisible(true); }, true},
        {"hidden", [](InvokerScene& s) { s.skip->SetVisible(false); }, false},
        {"none named", [](InvokerScene& s) { s.invoker->m_CustomSkipButton.reset(); }, false},
        {"destroyed",
         [](InvokerScene& s) {
             s.map.Get()->DestroyObject(s.skip->GetObjectSelf());
             s.skip.reset();
         },
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        InvokerScene scene;
        row.arrange(scene);
        EXPECT_EQ(scene.invoker->IsCustomSkipButtonVisible(), row.counts);
    }
}

}  // namespace
}  // namespace projecttest
