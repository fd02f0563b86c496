#pragma once
// A played game whose first location holds a zoom scene laid out as the
// designers' maps hold one after their conversion to templates, for the
// tests of the zoom classes. The content starts at Level1 (level1.morlmap);
// Level2 (level2.morlmap) holds only its scene "Level2Scene".
//
// level1.morlmap (a 1024 x 768 screen; scene and screen coordinates agree):
//   Level1Scene  the location's scene
//     DeskSpot, BoxSpot, LetterSpot  widgets 100 x 80 at (100, 100),
//                 (300, 100), (500, 100) that tests open zooms from
//     DeskSwitcher  a zoom switcher 100 x 80 at (100, 300), "Target" Desk
//     DeskHome    a widget that is Desk's "Content Node"
//       Desk      zoom content 400 x 300, template "Zoom", hidden
//     Box         zoom content 300 x 200, template "Zoom", hidden
//     Letter      zoom content 200 x 150, template "Popup", hidden
//   HUDScene     the HUD's scene
//     Zooms      the zoom scene, 1024 x 768, hidden and disabled,
//                "ZoomSceneMigratedFlag" set
//       TemplateContainer  hidden, no input, disabled
//         Zoom_Template    a frame 1024 x 768 that "Can be cloned", its
//                          show "Position" (512, 384):
//           ZoomFader      its zoom background, 1024 x 768
//           ZoomRoot       outer root, pivot in its centre, animated
//             ZoomRoot     inner root: the frame's "Zoom root node"
//           ShowScenario   outer root's "Transformation" "Position" (0, 0)
//                          -> (512, 384), "Scale" (0, 0) -> (1, 1),
//                          "Rotation" 0 -> 0, over the scenario time
//           HideScenario   the same backwards
//         Popup_Template   the same frame, not cloned ("Can be cloned"
//                          off), scenarios PopupShow and PopupHide
//       Zoom Templates     the group of descriptors (template flag)
//         Zoom_Template_Descriptor   "Name" "Zoom", "Target" Zoom_Template
//         Popup_Template_Descriptor  "Name" "Popup", "Target" Popup_Template
//       ZoomCacheRoot        "Zooms cache node", hidden
//       ZoomBackgroundGroup  "Content Background Node", hidden
//       ZoomAnimGroup        "Content Display Node", hidden
// Every widget of the zoom scene covers the screen from (0, 0).

#include "Tests/Support/Game/MapGame.h"

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <functional>
#include <memory>
#include <string>

namespace zk {
class CHierarchyObject;
class CScenario;
class CWidget;
class CZoomBackground;
class CZoomContent;
class CZoomFrame;
class CZoomScene;
class CZoomTemplateDescriptor;
}  // namespace zk

namespace zoomtest {

// What a test may add to level1.morlmap before it is written.
struct ZoomWorldMap {
    projecttest::FileBuilder& map;
    projecttest::MapGameLayout& layout;
    zk::HierarchyObjectPtr levelScene;  // Level1Scene
    zk::HierarchyObjectPtr hudScene;    // HUDScene
    std::shared_ptr<zk::CZoomScene> zooms;
    std::shared_ptr<zk::CZoomFrame> zoomTemplate;   // Zoom_Template
    std::shared_ptr<zk::CZoomFrame> popupTemplate;  // Popup_Template
};

struct ZoomWorldOptions {
    // Length of every show and hide scenario, in seconds.
    float scenarioSeconds = 0.5f;
    // Zoom_Template has its "Show scenario" / "Hide scenario".
    bool showScenario = true;
    bool hideScenario = true;
    // Zoom_Template's "Zoom root node" is set.
    bool zoomRoot = true;
    // Run last, before the map is saved.
    std::function<void(ZoomWorldMap&)> extra;
};

// Writes the two maps and their nodes into the layout (for games of the
// test's own that hold this world's maps).
void LayOutZoomWorld(projecttest::MapGameLayout& layout, const ZoomWorldOptions& options);

// Adds to the scenario one track of the object's "Transformation" property
// with a key at 0 s and one at the given time (vec2 keys for "Position"
// and "Scale", angle keys with from.x and to.x for "Rotation").
void AddTransformationTrack(projecttest::FileBuilder& map, zk::CScenario& scenario, zk::CHierarchyObject& object,
                            const std::string& property, const zk::vec2& from, const zk::vec2& to, float seconds);

// A zoom scene readied by hand in the node layout the engine works with (no
// conversion needed), for worlds of their own:
//   <name>       the zoom scene over the screen, hidden, the camera not
//                zooming
//     Waiting    its "Content Background Node"
//     Display    its "Content Display Node"
//     Cache      its "Zooms cache node", hidden
//     Templates  hidden: the template frame "ZoomFrame" (cloned for each
//                content, no scenarios) holding, when asked, its zoom
//                background "FrameBg", then its "Zoom root node"
//   Zoom Templates_Zoom  the descriptor "Zoom" of the frame
// Every node but the frame and its children covers the screen from (0, 0).
struct HandZoomSceneLayout {
    std::string name = "ZoomScene";
    zk::vec2 screen{1024.0f, 768.0f};
    // "Display" stands before "Waiting", which is hidden.
    bool displayFirst = false;
    zk::vec2 framePosition{0.0f, 0.0f};
    zk::vec2 frameSize{1024.0f, 768.0f};
    // "FrameBg" at the frame's (0, 0) with this size, or none for (0, 0).
    zk::vec2 backgroundSize{0.0f, 0.0f};
    std::string rootName = "FrameRoot";
    zk::vec2 rootPosition{0.0f, 0.0f};
    zk::vec2 rootSize{600.0f, 400.0f};
};

struct HandZoomScene {
    std::shared_ptr<zk::CZoomScene> scene;
    std::shared_ptr<zk::CWidget> waiting, display, cache, templates;
    std::shared_ptr<zk::CZoomFrame> frame;
    std::shared_ptr<zk::CZoomBackground> background;
    std::shared_ptr<zk::CWidget> root;
    std::shared_ptr<zk::CZoomTemplateDescriptor> descriptor;
};

// Writes the scene under the parent; a failed step is a test failure and
// leaves the later members empty.
HandZoomScene AddHandZoomScene(projecttest::FileBuilder& map, const zk::HierarchyObjectPtr& parent,
                               const HandZoomSceneLayout& layout = {});

// A hidden zoom content (of the class given, a plain one by default) with
// its top-left corner at the point, shown in the descriptor's template (none
// when empty).
std::shared_ptr<zk::CZoomContent> AddZoomContent(projecttest::FileBuilder& map, const std::string& name,
                                                 const zk::HierarchyObjectPtr& parent, const zk::vec2& at,
                                                 const zk::vec2& size,
                                                 const std::shared_ptr<zk::CZoomTemplateDescriptor>& descriptor,
                                                 const zk::ClassTypeInfoPtr& type = nullptr);

class ZoomWorld : public projecttest::MapGame {
public:
    explicit ZoomWorld(const ZoomWorldOptions& options = {});

    // The game entered Level1.
    bool InLevel1() const { return CurrentNodeName() == "Level1"; }
    std::shared_ptr<zk::CZoomScene> Zooms() const;
    std::shared_ptr<zk::CZoomContent> Content(const std::string& name) const;
    std::shared_ptr<zk::CWidget> Widget(const std::string& name) const;
    std::shared_ptr<zk::CZoomFrame> Frame(const std::string& name) const;
    // Shows the content opened from the widget of that name (none for an
    // empty name), through the content's own Show.
    void Open(const std::string& content, const std::string& source = "DeskSpot");
    // Frames of 0.05 s until every scenario of the world has had time to
    // end.
    void Settle();
    // Saves the game through the project, closes it and opens it again over
    // the same files and profile; a success when the player is back in
    // Level1.
    ::testing::AssertionResult SaveAndReload();

    const ZoomWorldOptions options;
};

}  // namespace zoomtest
