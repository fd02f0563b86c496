#pragma once
// Zoom scenes laid out in the three layouts a map file may hold, written by
// the engine's hierarchy writer: the current one (template frames under
// "TemplateContainer", their descriptors under "Zoom Templates"), the node
// layout (one "ZoomContentNode" template with the frame widgets "Frame",
// "MiniZoomFrame" and "MiniHOFrame") and the old zoom system (scenarios on
// the scene's own triggers). Each scene is "ZoomScene" under the map's 2D
// scene "Scene"; the loaded map is inspected by name.

#include "Tests/Support/Game/MapForms.h"

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CHierarchy;
class CHierarchyObject;
class CScenario;
class CZoomScene;
}  // namespace zk

namespace zmig {

// The zoom scene's place and size, which the migrated nodes take.
inline const zk::vec2 kScenePivot{100.0f, 50.0f};
inline const zk::vec2 kScenePosition{112.0f, 84.0f};
inline constexpr float kSceneWidth = 800.0f;
inline constexpr float kSceneHeight = 600.0f;

// The template node's own settings (the mini hidden-object template keeps
// them; the other kinds get their rows).
inline const zk::vec2 kNodeStart{1.0f, 2.0f};
inline const zk::vec2 kNodeShow{3.0f, 4.0f};
inline const zk::vec2 kNodeHide{5.0f, 6.0f};
inline const zk::vec2 kNodeStartSize{7.0f, 8.0f};
inline constexpr float kNodeRotation = 15.0f;

struct SNodeLayout {
    // Which of the scene's frame references are set.
    bool frame = true;
    bool miniZoom = true;
    bool miniHO = true;
    // The template node holds "Holder" > "ZoomRoot" > "ZoomRoot" (its "Zoom
    // root node" the inner one); without, the node has no zoom root.
    bool zoomRoot = true;
    // A "TemplateContainer" (visible, enabled) stands last among the
    // scene's children; a "Zoom Templates" group without template flag
    // stands among them.
    bool existingContainer = false;
    bool existingGroup = false;
};

struct SOldLayout {
    // A zoom background "OldFader" lies below "Picture" > "Deep", and a
    // second one "LaterFader" after it.
    bool background = false;
    // A child of the scene that no move can take ("Pinned", a hierarchy
    // root among the children; "Trailer" follows it).
    bool pinnedChild = false;
};

// The scene in the node layout.
void FillNodeLayout(projecttest::FileBuilder& map, const zk::HierarchyObjectPtr& scene, const SNodeLayout& layout);
// The scene in the old zoom system: children "Picture" (> "Deep"), the frame
// widgets "ZoomFrame" ("Frame"), "HOFrame" ("MiniHOFrame") and "MiniFrame"
// ("MiniZoomFrame"), and eight scenarios, two per trigger, connected in the
// reverse of their child order: "OnShowFirst" to "SF1" then "SF2" (after a
// connection to "Picture"'s "Hide"), "OnHideLast" to "HL1", "HL2",
// "OnShowPopUp" to "SP1", "SP2", "OnHidePopUp" to "HP1", "HP2". Each
// scenario has two tracks animating "Picture" and "Deep".
void FillOldLayout(projecttest::FileBuilder& map, const zk::HierarchyObjectPtr& scene, const SOldLayout& layout);
// The scene in the current layout: "TemplateContainer" with "Zoom_Template"
// (of the frame class given), "Zoom Templates" with its descriptor "Zoom",
// and the migrated flag as given.
void FillCurrentLayout(projecttest::FileBuilder& map, const zk::HierarchyObjectPtr& scene, bool contentNodeClass,
                       bool migratedFlag);

// The map loaded into a new tool hierarchy (the editor's kind).
std::shared_ptr<zk::CHierarchy> LoadToolMap(const std::string& path);
// The loaded map saved into the folder as "<name>.morlmap" and, with twin,
// its binary twin beside it.
void SaveLoadedMap(const std::shared_ptr<zk::CHierarchy>& map, const std::string& folder, const std::string& name,
                   bool twin);

std::shared_ptr<zk::CZoomScene> SceneOf(const std::shared_ptr<zk::CHierarchy>& map);
// The child names of the object, in order.
std::vector<std::string> ChildNames(const zk::CHierarchyObject& object);
// The names of the objects every track of the scenario animates, in order.
std::vector<std::string> TrackTargets(zk::CScenario& scenario);
// The object's path below the map's root ("Scene.ZoomScene...").
std::string PathInMap(const zk::CHierarchyObject& object);

}  // namespace zmig
