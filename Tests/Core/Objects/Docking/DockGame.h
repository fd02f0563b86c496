#pragma once
// The game of the docking tests: a project with the native resolution the
// test asks for, whose start-up map the test lays out; the map is written by
// the engine's writer (with its binary twin when asked) and entered after
// the window took its size, so that the scenes load for that window.

#include "Tests/Support/Game/ProjectGame.h"

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace docktest {

struct SDockGameSetup {
    // Index into the project's native resolutions: 0 is 1024 x 768, 1 is
    // 1280 x 768, 2 is 1366 x 768.
    uint32_t nativeResolution = 0;
    zk::vec2i window{1024, 768};
    bool twin = false;
};

class DockGame : public projecttest::ProjectGame {
public:
    using MapBuilder = std::function<void(projecttest::FileBuilder& map)>;
    DockGame(const SDockGameSetup& setup, const MapBuilder& build);
    ~DockGame();

    bool Started() const { return m_Started; }
    template <class T>
    std::shared_ptr<T> Find(const std::string& name) const {
        return projecttest::FindAs<T>(Current(), name);
    }
    // One frame of the shown map: its update, then its pre-render step.
    void Frame();
    // The start-up map loaded again into an editor hierarchy (empty when the
    // load fails); it is finalized with the game.
    std::shared_ptr<zk::CHierarchy> LoadForEditor();

private:
    bool m_Started = false;
    std::shared_ptr<zk::CHierarchy> m_Editor;
};

// A field of a written object set from its text form; false when the
// object has no such field or the text does not fit it.
bool SetField(const std::shared_ptr<zk::CRttiClass>& object, const std::string& group, const std::string& name,
              const std::string& text);
// A non-wide scene whose visible rectangle is (0, 0) to (1024, 768).
std::shared_ptr<zk::CRttiClass> AddDesignScene(projecttest::FileBuilder& map, const std::string& name);

}  // namespace docktest
