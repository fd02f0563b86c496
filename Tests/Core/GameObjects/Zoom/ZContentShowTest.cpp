// Showing and hiding zoom contents in a played game (the zoom world of
// ZoomWorld.h with sound): the events of a show in their order ("OnShow",
// then "OnFirstShow" the first time only, also after the game was saved and
// loaded), the open and close sounds of zooms and pop-ups, the game's
// features hearing the zoom change, the refusals with their log lines, the
// positions handed to the scene in its own frame, the flags for hidden-
// object games and HUD zooms, and an open zoom ending by its counter.

#include "Tests/Core/GameObjects/Zoom/ZContentGame.h"

#include "Core/Source/GameObjects/Actions/Zoom/DecZoomCounterAction.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Zoom/PopUpContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomFrame.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/GameObjects/Zoom/ZoomTemplateDescriptor.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Core/GameObjects/Zoom/ZContentTestClasses.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/MapParts.h"

#include "ZarnelKernel/Source/Utilities/ValueFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace zcontenttest {
namespace {

using namespace zk;
using actiontest::LogLines;
using zoomtest::ZoomWorldMap;
using zoomtest::ZoomWorldOptions;
using Lines = std::vector<std::string>;

// Desk notes its "OnShow" ("shown"), "OnFirstShow" ("first shown"),
// "OnExpired" ("expired") and "OnHide" ("hidden").
ZoomWorldOptions DeskNotes(std::function<void(ZoomWorldMap&)> more = {}) {
    ZoomWorldOptions options;
    options.extra = [more](ZoomWorldMap& written) {
        HierarchyObjectPtr desk = Written(written, "Desk");
        ASSERT_TRUE(desk);
        projecttest::AddLogNote(written.map, "OnShow_note", desk, "shown");
        projecttest::AddLogNote(written.map, "OnFirstShow_note", desk, "first shown");
        projecttest::AddLogNote(written.map, "OnExpired_note", desk, "expired");
        projecttest::AddLogNote(written.map, "OnHide_note", desk, "hidden");
        if (more) more(written);
    };
    return options;
}

// The notes and the ears' lines, in order.
Lines Heard(const LogLines& log) {
    Lines lines;
    for (const std::string& line : log.Messages())
        if (line.rfind("heard ", 0) == 0 || line == "shown" || line == "first shown" || line == "expired" ||
            line == "hidden")
            lines.push_back(line);
    return lines;
}

TEST(ZContentShow, TheFirstShowFiresOnFirstShowAfterOnShowAndOnlyOnce) {
    ZContentGame game(DeskNotes());
    ASSERT_TRUE(game.InLevel1());
    EarLog ears;
    ASSERT_TRUE(ears.Listen(game.Zooms(), {"OnShowFirst"}));
    LogLines log;
    ASSERT_FALSE(game.Content("Desk")->IsShown());
    game.OpenAndSettle("Desk");
    EXPECT_EQ(Heard(log), (Lines{"heard Zooms.OnShowFirst", "shown", "first shown"}))
        << "the scene shows the content before the content's own events";
    EXPECT_TRUE(game.Content("Desk")->IsShown());
    game.CloseAndSettle("Desk");
    log.Clear();
    game.OpenAndSettle("Desk");
    EXPECT_EQ(Heard(log), (Lines{"heard Zooms.OnShowFirst", "shown"}));
    game.CloseAndSettle("Desk");
}

TEST(ZContentShow, ShownIsSavedWithTheGame) {
    ZContentGame game(DeskNotes());
    ASSERT_TRUE(game.InLevel1());
    game.OpenAndSettle("Desk");
    game.CloseAndSettle("Desk");
    ASSERT_TRUE(game.SaveAndReload());
    std::shared_ptr<CZoomContent> desk = game.Content("Desk");
    ASSERT_TRUE(desk);
    EXPECT_TRUE(desk->IsShown()) << "loaded from the save";
    LogLines log;
    game.OpenAndSettle("Desk");
    EXPECT_EQ(Heard(log), Lines{"shown"});
    // The other contents were never shown.
    EXPECT_FALSE(game.Content("Box")->IsShown());
}

TEST(ZContentShow, AnExpiredContentStaysExpiredInTheSavedGame) {
    ZContentGame game(DeskNotes());
    ASSERT_TRUE(game.InLevel1());
    game.Content("Box")->m_ExpiredCounter = 1;
    game.Content("Box")->DecExpiredCounter();
    ASSERT_TRUE(game.Content("Box")->IsExpired());
    ASSERT_TRUE(game.SaveAndReload());
    std::shared_ptr<CZoomContent> box = game.Content("Box");
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->IsExpired());
    LogLines log;
    game.Open("Box");
    EXPECT_EQ(log.Warnings(), Lines{"Trying to show expired zoom: '" + box->GetPath() + "'. Operation skipped."});
    EXPECT_FALSE(game.Zooms()->GetCurrentContent());
}

TEST(ZContentShow, ZoomsAndPopUpsPlayTheirOwnSounds) {
    ZContentGame game;
    ASSERT_TRUE(game.InLevel1());
    ASSERT_TRUE(game.audio && game.played.IsListening());
    game.OpenAndSettle("Desk");
    EXPECT_EQ(game.played.Names(), Lines{"Zoom_in.snd"});
    game.CloseAndSettle("Desk");
    EXPECT_EQ(game.played.Names(), (Lines{"Zoom_in.snd", "Zoom_out.snd"}));
    game.played.Clear();
    auto note = game.In<CPopUpContent>("Note");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->GetOpenSoundName(), "Pop-Up_in_Generic");
    game.OpenAndSettle("Note", "LetterSpot");
    EXPECT_EQ(game.Zooms()->GetCurrentContent(), note);
    game.CloseAndSettle("Note");
    EXPECT_EQ(game.played.Names(), (Lines{"Pop-Up_in_Generic.snd", "Pop-Up_out_Generic.snd"}));
}

// The calls the game's features hear from a zoom content, in order.
class ZoomHooks : public CProjectParticipant {
public:
    ZoomHooks() : CProjectParticipant("zoom hooks of the test", ParticipantRank::AfterKeyCases + 900) {}
    void StopHintEffects(CProject&) override { heard.push_back("stop hint effects"); }
    void OnZoomChanged(CProject&, bool closing) override { heard.push_back(closing ? "zoom closing" : "zoom changed"); }
    Lines heard;
};

TEST(ZContentShow, TheGamesFeaturesHearTheZoomShownClosingAndClosed) {
    ZContentGame game;
    ASSERT_TRUE(game.InLevel1());
    auto hooks = std::make_shared<ZoomHooks>();
    CProjectParticipantRegistration registration(hooks);
    game.Open("Desk");
    EXPECT_EQ(hooks->heard, (Lines{"zoom changed", "stop hint effects"}))
        << "shown in the scene, then the hints' effects stop";
    game.Settle();
    hooks->heard.clear();
    game.Content("Desk")->Hide();
    EXPECT_EQ(hooks->heard, (Lines{"zoom closing", "stop hint effects"}));
    game.Settle();
    EXPECT_EQ(hooks->heard, (Lines{"zoom closing", "stop hint effects", "zoom changed"}));
}

// --- Refusals ---

struct SRefusalCase {
    const char* name;
    const char* content;
    const char* source;
    // Readies the refusal in the running game.
    std::function<void(ZContentGame&)> prepare;
    char kind;         // 'w' warning, 'e' error
    std::string line;  // "%s": the content's path
};

void PrintTo(const SRefusalCase& row, std::ostream* out) { *out << row.name; }

std::string WithPath(const std::string& line, const std::string& path) {
    const size_t at = line.find("%s");
    return at == std::string::npos ? line : line.substr(0, at) + path + line.substr(at + 2);
}

std::vector<SRefusalCase> RefusalCases() {
    return {
        {"Expired", "Desk", "DeskSpot", [](ZContentGame& game) { game.Content("Desk")->m_ExpiredCounter = 0; }, 'w',
         "Trying to show expired zoom: '%s'. Operation skipped."},
        {"SceneShownWithoutInput", "Desk", "DeskSpot",
         [](ZContentGame& game) {
             game.OpenAndSettle("Box", "BoxSpot");
             game.Zooms()->SetEnabled(false);
         },
         'w', "Zoom scene is not active. Zoom '%s' will not be shown. "},
        {"AlreadyShown", "Box", "BoxSpot", [](ZContentGame& game) { game.OpenAndSettle("Box", "BoxSpot"); }, 'w',
         "Trying to show already visible zoom: '%s'. Operation skipped."},
        {"NoTemplate", "Loose", "DeskSpot", [](ZContentGame&) {}, 'e',
         "Zoom template not found. Zoom can not be shown"},
    };
}

// "Loose" has no template and the old frame type of a mini zoom, which
// this world has no template for.
ZoomWorldOptions WithLoose() {
    ZoomWorldOptions options;
    options.extra = [](ZoomWorldMap& written) {
        auto loose = projecttest::AddPlaced<CZoomContent>(written.map, "Loose", written.levelScene, {0.0f, 0.0f},
                                                          {100.0f, 100.0f});
        ASSERT_TRUE(loose);
        loose->SetVisible(false);
        loose->m_ContentFrameType = static_cast<int32_t>(EZoomContentFrameType::MiniZoomFrame);
    };
    return options;
}

class ZContentRefusal : public ::testing::TestWithParam<SRefusalCase> {};

TEST_P(ZContentRefusal, AContentThatMayNotShowSaysWhyAndStaysClosed) {
    const SRefusalCase& row = GetParam();
    ZContentGame game(WithLoose());
    ASSERT_TRUE(game.InLevel1());
    row.prepare(game);
    std::shared_ptr<CZoomContent> content = game.Content(row.content);
    ASSERT_TRUE(content);
    std::shared_ptr<CZoomContent> before = game.Zooms()->GetCurrentContent();
    const bool wasShown = content->IsShown();
    LogLines log;
    game.played.Clear();
    game.Open(row.content, row.source);
    const Lines lines = log.Of(row.kind);
    EXPECT_NE(std::find(lines.begin(), lines.end(), WithPath(row.line, content->GetPath())), lines.end())
        << "logged: " << ::testing::PrintToString(lines);
    EXPECT_EQ(game.Zooms()->GetCurrentContent(), before) << "the scene was not asked";
    EXPECT_EQ(content->IsShown(), wasShown);
    EXPECT_TRUE(game.played.Names().empty()) << "no open sound";
}

INSTANTIATE_TEST_SUITE_P(ZContent, ZContentRefusal, ::testing::ValuesIn(RefusalCases()),
                         [](const ::testing::TestParamInfo<SRefusalCase>& info) { return info.param.name; });

TEST(ZContentShowScene, WithoutAZoomSceneTheContentSaysSo) {
    // A map played by no project: the content has its template, but nothing
    // tells it a zoom scene.
    actiontest::ActionWorld world;
    auto frame = world.Add("CZoomFrame", "Frame");
    auto descriptor = world.Add("CZoomTemplateDescriptor", "Kind");
    ASSERT_TRUE(world.Link(descriptor, "Target", frame));
    auto far = world.Add("CZoomContent", "Far");
    ASSERT_TRUE(world.Link(far, "Content template", descriptor));
    ASSERT_TRUE(world.Set(far, "Visible", "0"));
    world.Add("CWidget", "FarSpot");
    ASSERT_TRUE(world.SaveAndLoad("nowhere.morlmap"));
    auto content = world.FindAs<CZoomContent>("Far");
    ASSERT_TRUE(content);
    ASSERT_EQ(content->GetConnectedTemplate(), world.FindAs<CZoomFrame>("Frame"));
    LogLines log;
    content->Show(world.FindAs<CWidget>("FarSpot"));
    EXPECT_EQ(log.Errors(), Lines{"Failed to find CZoomScene for object: " + content->GetPath()});
    EXPECT_EQ(log.Warnings().front(), "Proba pokazania zooma " + content->GetPath());
    EXPECT_FALSE(content->IsShown());
    EXPECT_FALSE(content->IsVisibleLocal());
    EXPECT_TRUE(log.Messages().empty()) << "no open sound";
}

TEST(ZContentShowScene, WithoutASourceTheCurrentMapsSceneShowsTheContent) {
    ZContentGame game;
    ASSERT_TRUE(game.InLevel1());
    game.Open("Box", "");
    EXPECT_EQ(game.Zooms()->GetCurrentContent(), game.Content("Box"));
    EXPECT_FALSE(game.Content("Box")->GetShowParams().SourceWidget.lock());
    game.Settle();
    EXPECT_TRUE(CZoomScene::IsAnyZoomSceneVisible());
}

// --- What the scene is handed ---

TEST(ZContentShowScene, PositionsAreHandedInTheScenesOwnFrame) {
    ZoomWorldOptions options;
    options.extra = [](ZoomWorldMap& written) { written.zooms->SetPosition({10.0f, 20.0f}); };
    ZContentGame game(options);
    ASSERT_TRUE(game.InLevel1());
    // The HUD scene's view stretches its area onto the window: the screen
    // point of a scene point p is (k.x p.x, k.y p.y).
    const vec2 spotAt = game.Widget("DeskSpot")->GetPositionAbsolute();
    const vec2 k{spotAt.x / 100.0f, spotAt.y / 100.0f};
    ASSERT_GT(k.x, 0.0f);
    ASSERT_GT(k.y, 0.0f);
    const vec2 sceneAt = game.Zooms()->GetPositionAbsolute();
    EXPECT_FLOAT_EQ(sceneAt.x, 10.0f * k.x);
    EXPECT_FLOAT_EQ(sceneAt.y, 20.0f * k.y);
    const std::string path = game.Content("Desk")->GetPath();
    LogLines log;
    game.Open("Desk", "DeskSpot");
    const SZoomShowParams& params = game.Content("Desk")->GetShowParams();
    EXPECT_EQ(params.SourceWidget.lock(), game.Widget("DeskSpot"));
    // DeskSpot stands at (100, 100) of the scenes, the zoom scene at (10, 20):
    // the switcher is at (90, 80) in the zoom scene's own frame.
    EXPECT_TRUE(params.HasStartPosition);
    EXPECT_NEAR(params.StartPosition.x, 90.0f, 1e-3f);
    EXPECT_NEAR(params.StartPosition.y, 80.0f, 1e-3f);
    EXPECT_NEAR(params.HidePosition.x, 90.0f, 1e-3f);
    EXPECT_NEAR(params.HidePosition.y, 80.0f, 1e-3f);
    // The record's show position (512, 384) is a screen point too, converted
    // whatever its flag.
    EXPECT_FALSE(params.HasShowPosition);
    EXPECT_NEAR(params.ShowPosition.x, (512.0f - sceneAt.x) / k.x, 1e-3f);
    EXPECT_NEAR(params.ShowPosition.y, (384.0f - sceneAt.y) / k.y, 1e-3f);
    EXPECT_FALSE(params.ContainsHOInstance);
    const Lines warnings = log.Warnings();
    for (const std::string& expected :
         {"Proba pokazania zooma " + path, std::string("Parent: DeskHome"), std::string("Show Position 512:384"),
          "ZoomScenePosAbs " + Vec2ToString(sceneAt)})
        EXPECT_NE(std::find(warnings.begin(), warnings.end(), expected), warnings.end())
            << expected << ::testing::PrintToString(warnings);
}

TEST(ZContentShowScene, AHiddenObjectGameAndAHudSourceAreToldToTheScene) {
    ZoomWorldOptions options;
    options.extra = [](ZoomWorldMap& written) {
        HierarchyObjectPtr box = Written(written, "Box");
        written.map.Get()->CreateObject(CRTTISystem::FindType("CHOInstance", false), "Search", box);
        auto hud = written.map.Add<CHUD>("HUD", written.hudScene);
        ASSERT_TRUE(hud);
        projecttest::AddPlaced<CWidget>(written.map, "HudSpot", hud->GetObjectSelf(), {900.0f, 700.0f}, {50.0f, 50.0f});
    };
    ZContentGame game(options);
    ASSERT_TRUE(game.InLevel1());
    ASSERT_TRUE(GetActiveHUD());
    game.Open("Box", "HudSpot");
    EXPECT_TRUE(game.Content("Box")->GetShowParams().ContainsHOInstance);
    const auto& hudZooms = game.Zooms()->m_OnHudZoomsVector;
    ASSERT_EQ(hudZooms.size(), 1u) << "opened from the HUD";
    EXPECT_EQ(hudZooms.front().lock(), game.Content("Box"));
    game.Settle();
    game.CloseAndSettle("Box");
    game.OpenAndSettle("Desk", "DeskSpot");
    EXPECT_FALSE(game.Content("Desk")->GetShowParams().ContainsHOInstance);
    EXPECT_EQ(game.Zooms()->m_OnHudZoomsVector.size(), 1u) << "not opened from the HUD";
}

// --- Hiding and expiry of an open zoom ---

TEST(ZContentHide, OnlyTheScenesCurrentContentIsHidden) {
    ZContentGame game;
    ASSERT_TRUE(game.InLevel1());
    game.OpenAndSettle("Desk");
    LogLines log;
    game.Content("Box")->Hide();
    EXPECT_TRUE(log.Warnings().empty() && log.Errors().empty());
    EXPECT_EQ(game.Zooms()->GetCurrentContent(), game.Content("Desk"));
    game.Content("Desk")->Hide();
    EXPECT_EQ(log.Warnings().front(), "Exe HideZoomScene!");
    game.Settle();
    EXPECT_FALSE(CZoomScene::IsAnyZoomSceneVisible());
}

// The decrement-zoom-counter action on the "OnClick" of Desk's widget
// "Lever", at once.
ZoomWorldOptions DeskWithLever() {
    return DeskNotes([](ZoomWorldMap& written) {
        auto lever = projecttest::AddPlaced<CWidget>(written.map, "Lever", Written(written, "Desk"), {10.0f, 10.0f},
                                                     {40.0f, 40.0f});
        ASSERT_TRUE(lever);
        auto action = written.map.Add<CDecZoomCounterAction>("OnClick_dec", lever->GetObjectSelf());
        ASSERT_TRUE(action);
        action->m_TimeToDecrementExpired = 0.0f;
    });
}

TEST(ZContentHide, TheLastDecrementClosesTheOpenZoomAndFiresOnExpired) {
    ZContentGame game(DeskWithLever());
    ASSERT_TRUE(game.InLevel1());
    std::shared_ptr<CZoomContent> desk = game.Content("Desk");
    desk->m_ExpiredCounter = 2;
    game.OpenAndSettle("Desk");
    EarLog ears;
    ASSERT_TRUE(ears.Listen(desk, {"OnExpired", "OnHidingExpired", "OnHideExpired"}));
    LogLines log;
    const auto pull = [&] {
        game.Widget("Lever")->FireActions("OnClick");
        game.Frames(2);
    };
    pull();
    EXPECT_EQ(desk->GetExpiredCounter(), 1);
    game.Settle();
    EXPECT_TRUE(CZoomScene::IsAnyZoomSceneVisible()) << "one left";
    pull();
    EXPECT_EQ(desk->GetExpiredCounter(), 0);
    EXPECT_EQ(Heard(log), (Lines{"heard Desk.OnHidingExpired", "expired", "heard Desk.OnExpired"}))
        << "the close starts, then the content's own expiry";
    game.Settle();
    EXPECT_FALSE(CZoomScene::IsAnyZoomSceneVisible());
    EXPECT_FALSE(desk->IsVisible());
    EXPECT_EQ(Heard(log), (Lines{"heard Desk.OnHidingExpired", "expired", "heard Desk.OnExpired",
                                 "heard Desk.OnHideExpired", "hidden"}));
    const Lines warnings = log.Warnings();
    for (const char* line : {"DecExpiredCounter: 1", "DecExpiredCounter: 0", "Try to hide zoom", "Exe HideZoomScene!"})
        EXPECT_NE(std::find(warnings.begin(), warnings.end(), line), warnings.end()) << line;
    log.Clear();
    game.Open("Desk");
    EXPECT_EQ(log.Warnings(), Lines{"Trying to show expired zoom: '" + desk->GetPath() + "'. Operation skipped."});
}

}  // namespace
}  // namespace zcontenttest
