// The keys of a frame's show and hide scenarios that the zoom scene writes
// from a content's show parameters: positions (kept inside the margins when
// asked), rotations and the scale from the size of the object the zoom
// was opened from; the errors of frames whose tracks are missing.

#include "Tests/Core/GameObjects/Zoom/ZoomWorld.h"

#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomFrame.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/Widgets/Widget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zoomtest {
namespace {

using projecttest::LogCapture;
using zk::CZoomScene;
using zk::SZoomShowParams;
using zk::vec2;

using ZSceneEKey = zk::CZoomFrame::EScenarioKey;

// A key's value, from its key object or from the key store that holds it.
vec2 ZSceneVec2Of(zk::CZoomFrame& frame, ZSceneEKey which) {
    std::shared_ptr<zk::CTrack> track;
    int32_t index = -1;
    vec2 value{-1.0f, -1.0f};
    if (!frame.FindScenarioKey(which, track, index)) return value;
    if (std::shared_ptr<zk::CKey> key = track->GetKey(index)) return key->GetVec2();
    track->GetKeyVec2(index, value);
    return value;
}

float ZSceneFloatOf(zk::CZoomFrame& frame, ZSceneEKey which) {
    std::shared_ptr<zk::CTrack> track;
    int32_t index = -1;
    float value = -1.0f;
    if (!frame.FindScenarioKey(which, track, index)) return value;
    if (std::shared_ptr<zk::CKey> key = track->GetKey(index)) return key->GetFloat();
    track->GetKeyFloat(index, value);
    return value;
}

// Frames for the error cases: one whose scenarios have no track, one whose
// scenarios move only the position.
void ZSceneAddKeyFrames(ZoomWorldMap& written) {
    zk::HierarchyObjectPtr container = projecttest::FindNamed(written.map.Get(), "TemplateContainer");
    ASSERT_TRUE(container);
    auto bare = written.map.Add<zk::CZoomFrame>("Bare_Template", container);
    bare->m_ShowScenario = written.map.Add<zk::CScenario>("BareShow", bare->GetObjectSelf());
    bare->m_HideScenario = written.map.Add<zk::CScenario>("BareHide", bare->GetObjectSelf());
    auto half = written.map.Add<zk::CZoomFrame>("Half_Template", container);
    auto root = written.map.Add<zk::CWidget>("HalfRoot", half->GetObjectSelf());
    auto show = written.map.Add<zk::CScenario>("HalfShow", half->GetObjectSelf());
    auto hide = written.map.Add<zk::CScenario>("HalfHide", half->GetObjectSelf());
    AddTransformationTrack(written.map, *show, *root, "Position", vec2{0, 0}, vec2{512, 384}, 0.5f);
    AddTransformationTrack(written.map, *hide, *root, "Position", vec2{512, 384}, vec2{0, 0}, 0.5f);
    half->m_ShowScenario = show;
    half->m_HideScenario = hide;
}

struct SZScenePositionCase {
    const char* name;
    SZoomShowParams params;
    vec2 showStart, showEnd, hideStart, hideEnd;
};

SZoomShowParams ZSceneParams(bool hasStart, vec2 start, bool hasShow, vec2 show, bool hasHide, vec2 hide, bool fit) {
    SZoomShowParams params;
    params.HasStartPosition = hasStart;
    params.StartPosition = start;
    params.HasShowPosition = hasShow;
    params.ShowPosition = show;
    params.HasHidePosition = hasHide;
    params.HidePosition = hide;
    params.FitShowPosition = fit;
    return params;
}

TEST(ZSceneKeys, PositionKeysFollowTheParametersAndTheMargins) {
    // The authored keys of Zoom_Template: show (0, 0) -> (512, 384), hide
    // (512, 384) -> (0, 0); the frame's margins 250/518/250/774.
    const vec2 none{0, 0};
    const vec2 shown{512, 384};
    const std::vector<SZScenePositionCase> cases = {
        {"start only", ZSceneParams(true, {10, 20}, false, {}, false, {}, false), {10, 20}, shown, shown, none},
        {"show as given",
         ZSceneParams(false, {}, true, {900, 100}, false, {}, false),
         none,
         {900, 100},
         {900, 100},
         none},
        {"show fitted", ZSceneParams(false, {}, true, {900, 100}, false, {}, true), none, {774, 250}, {774, 250}, none},
        {"fitted at the low edges",
         ZSceneParams(false, {}, true, {100, 600}, false, {}, true),
         none,
         {250, 518},
         {250, 518},
         none},
        {"inside the margins",
         ZSceneParams(false, {}, true, {300, 300}, false, {}, true),
         none,
         {300, 300},
         {300, 300},
         none},
        {"hide only", ZSceneParams(false, {}, false, {}, true, {5, 6}, false), none, shown, shown, {5, 6}},
        {"every position",
         ZSceneParams(true, {1, 2}, true, {3, 4}, true, {7, 8}, false),
         {1, 2},
         {3, 4},
         {3, 4},
         {7, 8}},
    };
    for (const SZScenePositionCase& item : cases) {
        SCOPED_TRACE(item.name);
        // A game of its own each: the keys start as authored.
        ZoomWorld game;
        ASSERT_TRUE(game.InLevel1());
        auto zooms = game.Zooms();
        auto frame = game.Frame("Zoom_Template");
        ASSERT_TRUE(zooms && frame);
        LogCapture log;
        zooms->PrepareScenarioKeysOnShow(item.params, frame);
        zooms->PrepareScenarioKeysOnHide(item.params, frame);
        EXPECT_EQ(ZSceneVec2Of(*frame, ZSceneEKey::ShowStartPosition), item.showStart);
        EXPECT_EQ(ZSceneVec2Of(*frame, ZSceneEKey::ShowEndPosition), item.showEnd);
        EXPECT_EQ(ZSceneVec2Of(*frame, ZSceneEKey::HideStartPosition), item.hideStart);
        EXPECT_EQ(ZSceneVec2Of(*frame, ZSceneEKey::HideEndPosition), item.hideEnd);
        EXPECT_TRUE(log.Messages('e').empty());
    }
}

TEST(ZSceneKeys, RotationAndScaleKeys) {
    ZoomWorld game;
    ASSERT_TRUE(game.InLevel1());
    auto zooms = game.Zooms();
    auto frame = game.Frame("Zoom_Template");
    ASSERT_TRUE(zooms && frame);
    SZoomShowParams params;
    params.HasStartRotation = true;
    params.StartRotation = 15.0f;
    zooms->PrepareScenarioKeysOnShow(params, frame);
    zooms->PrepareScenarioKeysOnHide(params, frame);
    EXPECT_FLOAT_EQ(ZSceneFloatOf(*frame, ZSceneEKey::ShowStartRotation), 15.0f);
    EXPECT_FLOAT_EQ(ZSceneFloatOf(*frame, ZSceneEKey::HideEndRotation), 15.0f);
    // Without a start rotation both become 0; without a source the first
    // scale key becomes (0, 0), and the last one is left alone unless the
    // size is animated.
    params.HasStartRotation = false;
    zooms->PrepareScenarioKeysOnShow(params, frame);
    zooms->PrepareScenarioKeysOnHide(params, frame);
    EXPECT_FLOAT_EQ(ZSceneFloatOf(*frame, ZSceneEKey::ShowStartRotation), 0.0f);
    EXPECT_FLOAT_EQ(ZSceneFloatOf(*frame, ZSceneEKey::HideEndRotation), 0.0f);
    EXPECT_EQ(ZSceneVec2Of(*frame, ZSceneEKey::ShowStartScale), (vec2{0, 0}));
    auto hideScale = std::dynamic_pointer_cast<zk::CKeyVec2>(frame->GetHideEndScaleKey());
    ASSERT_TRUE(hideScale);
    hideScale->SetPosition(vec2{0.5f, 0.5f});
    zooms->PrepareScenarioKeysOnHide(params, frame);
    EXPECT_EQ(ZSceneVec2Of(*frame, ZSceneEKey::HideEndScale), (vec2{0.5f, 0.5f}));
    params.AnimateSize = true;
    zooms->PrepareScenarioKeysOnHide(params, frame);
    EXPECT_EQ(ZSceneVec2Of(*frame, ZSceneEKey::HideEndScale), (vec2{0, 0})) << "no source: the zoom shrinks to nothing";
}

struct SZSceneScaleCase {
    const char* name;
    bool source;
    bool animateSize, sizeFlag, startSizeGiven;
    vec2 startSize, sourceScale, contentSize;
    vec2 expected;
};

TEST(ZSceneKeys, TheSourceScaleComesFromTheSourceSize) {
    ZoomWorld game;
    ASSERT_TRUE(game.InLevel1());
    auto spot = game.Widget("DeskSpot");  // 100 x 80
    auto desk = game.Content("Desk");
    ASSERT_TRUE(spot && desk);
    const vec2 one{1, 1};
    const vec2 deskSize{400, 300};
    const std::vector<SZSceneScaleCase> cases = {
        {"no source", false, true, true, false, {}, one, deskSize, {0, 0}},
        {"neither flag", true, false, false, false, {}, one, deskSize, {0, 0}},
        {"animate size", true, true, false, false, {}, one, deskSize, {0.25f, 80.0f / 300.0f}},
        {"size flag", true, false, true, false, {}, one, deskSize, {0.25f, 80.0f / 300.0f}},
        {"start size given", true, true, true, true, {200, 150}, one, deskSize, {0.5f, 0.5f}},
        {"scaled source", true, true, true, false, {}, {2, 3}, deskSize, {0.5f, 0.8f}},
        {"content without width", true, true, true, false, {}, one, {0, 300}, {0, 0}},
        {"content without height", true, true, true, false, {}, one, {400, 0}, {0, 0}},
    };
    for (const SZSceneScaleCase& item : cases) {
        SCOPED_TRACE(item.name);
        SZoomShowParams params;
        if (item.source) params.SourceWidget = spot;
        params.AnimateSize = item.animateSize;
        params.SizeFlag = item.sizeFlag;
        params.StartSizeGiven = item.startSizeGiven;
        params.StartSize = item.startSize;
        spot->SetScale(item.sourceScale);
        desk->SetWidth(item.contentSize.x);
        desk->SetHeight(item.contentSize.y);
        const vec2 scale = CZoomScene::ComputeSourceScale(desk, params);
        EXPECT_FLOAT_EQ(scale.x, item.expected.x);
        EXPECT_FLOAT_EQ(scale.y, item.expected.y);
    }
    SZoomShowParams params;
    params.SourceWidget = spot;
    params.AnimateSize = true;
    EXPECT_EQ(CZoomScene::ComputeSourceScale(nullptr, params), (vec2{0, 0}));
}

// The real show: a custom show position outside the margins, fitted, and
// the start scale from the switcher's own size.
void ZSceneUseCustomShowPosition(ZoomWorldMap& written) {
    written.zoomTemplate->m_ContentShowPosition = static_cast<int32_t>(zk::EZoomPositionSource::Custom);
    written.zoomTemplate->m_ShowPosition = vec2{900, 100};
    written.zoomTemplate->m_FitShowPosition = true;
    written.zoomTemplate->m_UseCustomStartSize = true;
    written.zoomTemplate->m_UseSameAsSource = true;
}

TEST(ZSceneKeys, AShownZoomGetsItsKeysFromItsFrameAndSource) {
    ZoomWorldOptions options;
    options.extra = ZSceneUseCustomShowPosition;
    ZoomWorld game(options);
    ASSERT_TRUE(game.InLevel1());
    auto desk = game.Content("Desk");
    game.Open("Desk", "DeskSpot");
    std::shared_ptr<zk::CZoomFrame> frame = desk->GetZoomFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(ZSceneVec2Of(*frame, ZSceneEKey::ShowStartPosition), (vec2{100, 100}));
    EXPECT_EQ(ZSceneVec2Of(*frame, ZSceneEKey::ShowEndPosition), (vec2{774, 250}));
    const vec2 scale = ZSceneVec2Of(*frame, ZSceneEKey::ShowStartScale);
    EXPECT_FLOAT_EQ(scale.x, 0.25f);
    EXPECT_FLOAT_EQ(scale.y, 80.0f / 300.0f);
    game.Settle();
    // The copy's tracks keep their keys in key stores; the show played the
    // values written there.
    zk::CHierarchyObject* root = frame->GetZoomRootNode() ? frame->GetZoomRootNode()->GetParentRaw() : nullptr;
    auto outer = root ? zk::rtti_pointer_cast<zk::CWidget>(root->GetSelf()) : nullptr;
    ASSERT_TRUE(outer);
    EXPECT_EQ(outer->GetPosition(), (vec2{774, 250}));
    desk->Hide();
    EXPECT_EQ(ZSceneVec2Of(*frame, ZSceneEKey::HideStartPosition), (vec2{774, 250}));
    EXPECT_EQ(ZSceneVec2Of(*frame, ZSceneEKey::HideEndPosition), (vec2{100, 100}));
    const vec2 back = ZSceneVec2Of(*frame, ZSceneEKey::HideEndScale);
    EXPECT_FLOAT_EQ(back.x, 0.25f);
    EXPECT_FLOAT_EQ(back.y, 80.0f / 300.0f);
    game.Settle();
}

size_t ZSceneCountErrors(const LogCapture& log, const std::string& message) {
    size_t count = 0;
    for (const auto& entry : log.Entries()) count += entry.kind == 'e' && entry.level == 0 && entry.message == message;
    return count;
}

TEST(ZSceneKeys, MissingTracksAreReportedAndTheOtherKeysStillWritten) {
    ZoomWorldOptions options;
    options.extra = ZSceneAddKeyFrames;
    ZoomWorld game(options);
    ASSERT_TRUE(game.InLevel1());
    auto zooms = game.Zooms();
    SZoomShowParams params = ZSceneParams(true, {1, 2}, true, {3, 4}, true, {5, 6}, false);
    params.HasStartRotation = true;
    params.StartRotation = 30.0f;
    params.AnimateSize = true;
    {
        LogCapture log;
        zooms->PrepareScenarioKeysOnShow(params, game.Frame("Bare_Template"));
        zooms->PrepareScenarioKeysOnHide(params, game.Frame("Bare_Template"));
        const std::string frame = "Bare_Template";
        EXPECT_EQ(ZSceneCountErrors(
                      log, "Zoom Frame " + frame +
                               ". Show animation should use forced position but POSITION track is not available "
                               "in show scenario."),
                  2u);
        EXPECT_EQ(ZSceneCountErrors(
                      log, "Zoom Frame " + frame +
                               ". Show animation should use rotation but ROTATION track is not available in show "
                               "scenario."),
                  1u);
        EXPECT_EQ(ZSceneCountErrors(
                      log, "Zoom Frame " + frame +
                               ". Hide animation should use forced position but POSITION track is not available "
                               "in hide scenario."),
                  2u);
        EXPECT_EQ(ZSceneCountErrors(
                      log, "Zoom Frame " + frame +
                               ". Hide animation should use rotation but ROTATION track is not available in hide "
                               "scenario."),
                  1u);
        EXPECT_EQ(ZSceneCountErrors(
                      log, "Zoom Frame " + frame +
                               ". Hide animation should use forced size but SCALE track is not available in hide "
                               "scenario."),
                  1u);
        EXPECT_EQ(log.Messages('e').size(), 7u);
    }
    {
        LogCapture log;
        auto half = game.Frame("Half_Template");
        zooms->PrepareScenarioKeysOnShow(params, half);
        zooms->PrepareScenarioKeysOnHide(params, half);
        EXPECT_EQ(ZSceneVec2Of(*half, ZSceneEKey::ShowStartPosition), (vec2{1, 2}));
        EXPECT_EQ(ZSceneVec2Of(*half, ZSceneEKey::ShowEndPosition), (vec2{3, 4}));
        EXPECT_EQ(ZSceneVec2Of(*half, ZSceneEKey::HideStartPosition), (vec2{3, 4}));
        EXPECT_EQ(ZSceneVec2Of(*half, ZSceneEKey::HideEndPosition), (vec2{5, 6}));
        EXPECT_EQ(log.Messages('e').size(), 3u) << "the two rotations and the hide scale";
    }
    {
        LogCapture log;
        zooms->PrepareScenarioKeysOnShow(params, nullptr);
        zooms->PrepareScenarioKeysOnHide(params, nullptr);
        EXPECT_EQ(ZSceneCountErrors(log, "Can't get ZoomFrame containing zoom content and scenario data!"), 2u);
        EXPECT_EQ(log.Messages('e').size(), 2u);
    }
}

}  // namespace
}  // namespace zoomtest
