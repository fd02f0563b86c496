#pragma once
// The maps of the scene-view tests, played through the real project: the
// content starts at "Level1" (level1.morlmap), whose scene "Scene" is a wide
// or non-wide scene the test fills. The project's native resolution is the
// test's; the screen is the window size the project was told last.

#include "Tests/Support/Game/MapGame.h"

#include "Core/Source/Objects/BaseScene2D.h"

#include <functional>
#include <memory>
#include <string>

namespace zk {
class CBaseScene2D;
}  // namespace zk

namespace projecttest {

struct SSceneViewLayout {
    // 0: 1024 x 768, 1: 1280 x 768, 2: 1366 x 768.
    uint32_t nativeResolution = 0;
    bool wide = false;
    bool overrideDeformation = false;
    // Fills the map: the scene "Scene" is made already.
    std::function<void(FileBuilder& map, const zk::HierarchyObjectPtr& scene)> fill;
};

MapGame::Layout SceneViewLevel(const SSceneViewLayout& layout);

// Sets a reflected field of the object by group and name from its text.
bool SetField(const zk::HierarchyObjectPtr& object, const std::string& group, const std::string& name,
              const std::string& text);

// A game in "Level1" with a window of the size.
class SceneViewGame : public MapGame {
public:
    SceneViewGame(const SSceneViewLayout& layout, zk::vec2i window = {1024, 768});
    bool Entered() const { return m_Entered; }
    std::shared_ptr<zk::CBaseScene2D> Scene() const { return In<zk::CBaseScene2D>("Scene"); }

private:
    bool m_Entered = false;
};

}  // namespace projecttest
