#pragma once
// A strategy guide played in the zoom switchers' game (ZSwWorld.h): the
// room's scene holds the guide "Guide" (600 x 500 at (100, 100)) with
//   - the table-of-contents page "Contents" and the template page
//     "Template" (both 600 x 400 at the guide's corner), the template with
//     the labels "Title" and "Content" and two image slots "Slot0" (at
//     (20, 200)) and "Slot1" (at (120, 200)), 80 x 60, both opening the
//     pop-up "Photo";
//   - the buttons "Prev" (at (20, 440)), "Back" (at (260, 440)) and "Next"
//     (at (500, 440)), 80 x 40, and the page number label "Number" (80 x 20
//     at (260, 410));
//   - the availability condition: the widget "Gatekeeper" is active (an
//     is-active condition under "Chapters Available Conditions"), and a log
//     note "Guide.OnChapterNotAvailable" under that event;
//   - the chapters Intro (map, well, gate), Garden (S_1, always available),
//     Empty (no steps), Tower (S_2, tower) and Cellar (S_3).
// With no fonts every text fits, so the two slots break the pages: the
// table of contents, then Intro's [map, well] and [gate], Garden, Tower and
// Cellar: six pages. The step images and their thumbnails are PNG files of
// the game folder. A chapter action "ShowGarden" lies in the scene, and a
// second location "Hall" lets the game leave the room and come back.

#include "Tests/Core/GameObjects/Switchers/ZSwWorld.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CShowStrategyGuideChapterAction;
class CStrategyGuide;
class CStrategyGuidePage;
class CStrategyGuidePopupSwitcher;
}  // namespace zk

namespace guidetest {

struct SPlayOptions {
    bool useFlick = true;
    bool contents = true;
    // The null renderer reads the pictures through the file layer (16 x 12
    // thumbnails, 64 x 48 images).
    bool fileRenderer = false;
};

class GuideGame : public zswtest::ZSwGame {
public:
    explicit GuideGame(const SPlayOptions& options = {});

    std::shared_ptr<zk::CStrategyGuide> Guide() const;
    std::shared_ptr<zk::CStrategyGuidePage> Page(const std::string& name) const;
    // The page widget shown now and its content text, or "(none)".
    std::string ShownText() const;
    // Which of "Prev", "Back" and "Next" are visible, in that order.
    std::vector<std::string> VisibleButtons() const;
    std::string PageNumber() const;
    // A quick touch stroke through the input queue from the point by the
    // offset: four moves a frame and 15 ms apart, then the release.
    void Stroke(const zk::vec2& from, const zk::vec2& by);
    // The guide's current page index after the frames of a fade.
    uint32_t SettledPage();
};

}  // namespace guidetest
