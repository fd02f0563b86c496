#pragma once
// The layout tests' game: a project whose main menu (written by the engine's
// writer, loaded from disk by the project) holds widget containers with
// their members straight under the root, and parallax widgets with their
// layers and the pictures those move, inside two 2D scenes (one square, one
// 1920 by 1080), with its binary twin (the game loads the twin, the editor
// the map file). The game folder has real PNG textures, drawn by the null
// back end. Head tracking comes from the feature pack, and this engine's
// pack has none; a game made with head tracking installs a stand-in pack
// whose motion-sensor service the test drives by hand.

#include "Core/Source/Services/HeadTracking.h"
#include "Core/Source/Widgets/ParallaxWidget.h"
#include "Core/Source/Widgets/ParallaxWidgetLayer.h"
#include "Core/Source/Widgets/WidgetContainer.h"
#include "Tests/Support/Core/QuietFeaturePack.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/FeaturePackStandIn.h"
#include "Tests/Support/Game/ProjectGame.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace layouttest {

using namespace zk;

// The stand-in's head tracking: it keeps its listeners and hands each
// listening one the positions the test delivers.
class HeadTrackingStandIn : public IMotionSensorService {
public:
    void AddListener(const std::shared_ptr<IHeadTrackingListener>& listener) override;
    void RemoveListener(const std::shared_ptr<IHeadTrackingListener>& listener) override;
    void Deliver(const SHeadTrackingInfo& info);
    std::vector<std::shared_ptr<IHeadTrackingListener>> listeners;
    int removed = 0;
};

class HeadTrackingPack : public ZarnelTest::QuietFeaturePack {
public:
    std::shared_ptr<IMotionSensorService> GetMotionSensorService() override { return service; }
    std::shared_ptr<HeadTrackingStandIn> service = std::make_shared<HeadTrackingStandIn>();
};

// Containers (members are 60 by 40 panels with their pivot at the top-left
// corner unless said otherwise, saved at (0, 10) in the container):
//   "Row": 300 x 100 at (100, 50), along the width, members A, B, C (and a
//          reference that resolves to nothing between A and B);
//   "Column": 100 x 400 at (500, 50), along the height, members P, Q, R
//          (80 x 60 at (5, 0));
//   "Crowded": 300 x 100 at (100, 300), along the width, members W1, W2 200
//          wide;
//   "Centred": 300 x 100 at (100, 500), along the width, members M1, M2 with
//          their pivot in their middle (30, 20).
// Parallax ("Square" scene, 0..500 x 0..500): "Depth" with "Effect Scale"
// 100 and "Maximum Distance" 4, layers Layers_Far (distance 4), Layers_Half
// (2), Layers_Flat (no distance), and in its group "Layers" the layer Near
// (distance 1, "Scale Factor" 2); they move FarPicture, HalfPicture,
// FlatPicture and NearPicture, saved at (40, 30). "Sortable": layers
// Layers_A, Layers_B, Layers_C at distances 3, 7, 5 (no pictures).
// Parallax ("Wide" scene, 0..1920 x 0..1080): "WideDepth" with "Effect
// Scale" 1 and one layer Layers_One (no distance) moving WidePicture.
class LayoutGame : public projecttest::ProjectGame {
public:
    explicit LayoutGame(bool withHeadTracking = false);
    ~LayoutGame();

    std::shared_ptr<CHierarchy> Menu() const { return Current(); }
    template <class T>
    std::shared_ptr<T> Find(const std::string& name) const {
        return projecttest::FindAs<T>(Menu(), name);
    }
    std::shared_ptr<CWidget> Widget(const std::string& name) const { return Find<CWidget>(name); }
    void Frames(int count);
    // Where a panel's image is drawn: the translation of its final transform
    // in the null renderer.
    vec2 Drawn(const std::string& panel) const;
    // The stand-in's service; empty without head tracking.
    std::shared_ptr<HeadTrackingStandIn> HeadTracking() const { return m_Pack ? m_Pack->service : nullptr; }

private:
    void WriteFiles();

    std::shared_ptr<HeadTrackingPack> m_Pack;
    std::optional<projecttest::PackInstalled> m_Installed;
};

using ZarnelTest::EditField;
using ZarnelTest::SetField;

}  // namespace layouttest
