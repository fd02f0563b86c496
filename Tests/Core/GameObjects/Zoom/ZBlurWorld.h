#pragma once
// The played game of the zoom-blur tests: real map files through the real
// project on a design screen of 1024 x 768. Its location "Blurred"
// (blurred.morlmap) holds, in this order:
//   "Location"   the location's 2D scene (the first one: the zoom scene's
//                main scene) with "Checker", a sharp black-and-white checker
//                of 16-pixel cells over the whole screen;
//   "Zooms"      the zooms' 2D scene ("Zooms Scene2D") with the zoom scene
//                "ZoomScene": its background node "Waiting" (drawn under
//                the open zoom), display node "Display" and cache node
//                "Cache"; the template frame
//                "ZoomFrame" (cloned for each content) under the hidden
//                "Templates", with its background "FrameBg" over the whole
//                screen and its zoom root "FrameRoot"; its descriptor
//                "Zoom Templates_Zoom"; and two contents in the cache node,
//                "Drawer" (red, 300 x 200) and "Box" (blue, 200 x 150);
//   "TopScene2D" the HUD's top scene.
// A second location "Elsewhere" (elsewhere.morlmap) holds an empty scene.
// The frame has no show or hide scenario, so a show or a hide ends at once.
// The renderer is the null one over the game's files, or the device back
// end drawing into a hidden SDL window for the pixel tests.

#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/Objects/RenderController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZarnelTest {
class CGameDeviceWindow;
}  // namespace ZarnelTest

namespace zk {
class CBaseScene2D;
class CZoomBackground;
class CZoomContent;
class CZoomScene;
}  // namespace zk

namespace zblurtest {

inline constexpr int kZBlurScreenWidth = 1024;
inline constexpr int kZBlurScreenHeight = 768;
inline constexpr int kZBlurTextureX = 256;
inline constexpr int kZBlurTextureY = 192;
inline constexpr int kZBlurCell = 16;
inline constexpr const char* kZBlurSequence = "ZoomBlur";

struct ZBlurOptions {
    // "Use Blur Effect" of the zoom scene.
    bool blur = true;
    // Drawn by the device back end (real OpenGL in a hidden window).
    bool device = false;
};

class ZBlurGame : public projecttest::MapGame {
public:
    explicit ZBlurGame(ZBlurOptions options = {});
    ~ZBlurGame();

    std::shared_ptr<zk::CZoomScene> Scene() const;
    std::shared_ptr<zk::CZoomContent> Content(const std::string& name) const;
    std::shared_ptr<zk::CBaseScene2D> SceneNamed(const std::string& name) const;
    // The content shown as a zoom switcher shows it (no source), then a frame.
    void OpenZoom(const std::string& content);
    // The content's hide as its background or close button starts it, then a
    // frame.
    void CloseZoom(const std::string& content);
    // The zoom background of that blur level (the zoom scene's entry).
    std::shared_ptr<zk::CZoomBackground> Background(size_t level) const;
    // The render controller of the location's map.
    std::shared_ptr<zk::CRenderController> Controller() const;
    // Its sequences named "ZoomBlur", in creation order.
    std::vector<zk::CRenderController::SequencePtr> BlurSequences() const;
    // The frame drawn and read back (device renderer only).
    std::vector<uint32_t> Pixels();

    ::testing::AssertionResult entered = ::testing::AssertionFailure();
    zk::TestSupport::LogCapture log;

private:
    std::unique_ptr<ZarnelTest::CGameDeviceWindow> m_Device;
};

// A zoom-blur sequence split by what it does: the blur (a scene group and
// two blur passes) or the composition (one scene group drawn to the screen).
struct ZBlurSequenceParts {
    zk::CRenderController::SequencePtr blur;
    zk::CRenderController::SequencePtr compose;
    std::shared_ptr<zk::RenderController::CRenderGroup> blurGroup;
    std::shared_ptr<zk::RenderController::CRenderBlurEffect> across;
    std::shared_ptr<zk::RenderController::CRenderBlurEffect> down;
    std::shared_ptr<zk::RenderController::CRenderGroup> composeGroup;
};
ZBlurSequenceParts SplitBlurSequences(const std::vector<zk::CRenderController::SequencePtr>& sequences);

// The variance of the grey level (the mean of the three channels) over the
// pixels of the rectangle (left, top, width, height) of a frame of the
// given width.
double GreyVariance(const std::vector<uint32_t>& pixels, int frameWidth, int left, int top, int width, int height);

}  // namespace zblurtest
