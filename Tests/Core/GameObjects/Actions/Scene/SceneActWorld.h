#pragma once
// The played game of the scene action tests: real map files through the
// real project. Its location "Level1" (level1.morlmap, written as XML or
// with its binary twin, which the loader then reads) holds the scene
// "Level1Scene" with the inventory bar "Inventory", the HUD "HUD" with its
// hidden black bars "Blackbars", and whatever the test lays out. The null
// renderer draws over the game's files, so panels play their animations.
// Actions are
// fired through the real firing protocol; the real logger is captured.

#include "Tests/Support/Core/FixedSizeHost.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/StopMotionReader.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace sceneacttest {

using FieldValues = std::map<std::string, std::string>;

// The map being written.
class SceneActMap {
public:
    SceneActMap(projecttest::FileBuilder& file, zk::HierarchyObjectPtr scene, std::string folder)
        : m_File(file), m_Scene(std::move(scene)), m_Folder(std::move(folder)) {}

    zk::HierarchyObjectPtr Scene() const { return m_Scene; }
    zk::HierarchyObjectPtr Root() const { return m_File.Root(); }
    // An object of the class under the parent (the scene when none).
    zk::HierarchyObjectPtr Add(const std::string& className, const std::string& name,
                               const zk::HierarchyObjectPtr& parent = nullptr, const FieldValues& fields = {});
    void Set(const zk::HierarchyObjectPtr& object, const std::string& field, const std::string& text);
    // A reference field naming the target.
    void Link(const zk::HierarchyObjectPtr& object, const std::string& field, const zk::HierarchyObjectPtr& target);
    // One more entry of a reference list naming the target.
    void Append(const zk::HierarchyObjectPtr& object, const std::string& field, const zk::HierarchyObjectPtr& target);
    // A panel animation "<stem>.morlimage" of four frames at 10 a second
    // over "<stem>.png", written into the game folder beside the map.
    std::string WriteAnimation(const std::string& stem);

private:
    projecttest::FileBuilder& m_File;
    zk::HierarchyObjectPtr m_Scene;
    std::string m_Folder;
};

struct SceneActOptions {
    bool twin = false;      // the binary twin beside the XML map
    bool inventory = true;  // the inventory bar in the scene
    bool hud = true;        // the HUD with its black bars
};

class SceneActGame {
public:
    using Lay = std::function<void(SceneActMap&)>;
    // The game runs in "Level1" once built (check Entered()).
    explicit SceneActGame(const Lay& lay, const SceneActOptions& options = {});

    bool Entered() const { return m_Entered; }
    projecttest::MapGame& Game() { return m_Game; }
    template <class T>
    std::shared_ptr<T> In(const std::string& name) const {
        return m_Game.In<T>(name);
    }
    // The named action through the firing protocol: its answer.
    bool Fire(const std::string& action);
    // The named action's firing in the hint system's simulation: whether it
    // counted as game progression. The simulation is left again.
    bool SimulatedProgression(const std::string& action);
    // Removes the named object from the played map.
    void Delete(const std::string& name);
    void Frames(int count, double step = 0.05) { m_Game.Frames(count, step); }

    zk::TestSupport::LogCapture log;

private:
    // Declared before the game: the window outlives the renderer drawn into
    // it, which the game's world releases; animated images are read while
    // the reader lives.
    std::unique_ptr<ZarnelTest::FixedSizeHost> m_Window;
    ZarnelTest::StopMotionReader m_Reader;
    projecttest::MapGame m_Game;
    bool m_Entered = false;
};

}  // namespace sceneacttest
