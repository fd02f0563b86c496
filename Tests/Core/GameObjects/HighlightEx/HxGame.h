#pragma once
// The played game of the extended-highlight tests: real map files through
// the real project. Its location "Level1" (level1.morlmap, written by the
// engine's writer, with its binary twin when asked) holds the scene
// "Level1Scene" with the HUD "HUD", the inventory bar "Inventory", the
// extended highlight "Highlight" (placed in the scene's holder "Holder"),
// whose event lists write "show", "step" and "finished" through log actions,
// the widgets "Lamp" at (300, 200) and "Door" at (700, 500), and whatever the
// test adds.

#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CHighLightEx;
class CHighLightSpot;
class CHierarchyObject;
class CWidget;
}  // namespace zk

namespace hxtest {

// What the layout writes into.
struct HxMap {
    projecttest::FileBuilder& file;
    std::shared_ptr<zk::CHierarchyObject> scene;
    std::shared_ptr<zk::CHighLightEx> highlight;
    std::shared_ptr<zk::CWidget> lamp;
    std::shared_ptr<zk::CWidget> door;
    // A spot of the highlight on the target (none: no target).
    std::shared_ptr<zk::CHighLightSpot> Spot(const std::string& name, const std::shared_ptr<zk::CWidget>& target,
                                             float radius, float offsetX = 0.0f, float offsetY = 0.0f);
};

class HxGame {
public:
    using Lay = std::function<void(HxMap&)>;
    // The game runs in "Level1" once built (check Entered()).
    explicit HxGame(const Lay& lay = {}, bool twin = false);

    bool Entered() const { return m_Entered; }
    projecttest::MapGame& Game() { return m_Game; }
    template <class T>
    std::shared_ptr<T> In(const std::string& name) const {
        std::shared_ptr<T> found = m_Game.In<T>(name);
        EXPECT_TRUE(found) << name;
        return found;
    }
    std::shared_ptr<zk::CHighLightEx> Highlight() const;
    // Frames of the step, each updated and drawn.
    void Frames(int count, double step = 0.05) { m_Game.Frames(count, step); }
    // The lines of the log actions since the last call.
    std::vector<std::string> TakeNotes();
    // The warnings so far, those of the load included.
    std::vector<std::string> Warnings() const;

    zk::TestSupport::LogCapture log;

private:
    projecttest::MapGame m_Game;
    bool m_Entered = false;
    std::vector<std::string> m_Warnings;
};

}  // namespace hxtest
