#pragma once
// The travel map drawn: a project over real map files played by the real
// project frame, drawn by the null renderer over the game folder's files.
// The content starts in the location "Atlas" (atlas.morlmap), whose scene
// "AtlasScene" shows the screen's 1024 x 768 and holds the map "Map" with
// the marker textures of the folder:
//   - "here.png" (20 x 20) for the current location, size (20, 20), offset
//     (0, -40);
//   - "action.png" (16 x 16) for an available action, size (16, 16), offset
//     (30, 0);
//   - "sub.png" (32 x 32) for sub-locations and connectors, size (24, 24),
//     offset (-30, 0);
//   - no location-locked texture;
// "Mouse Over Fade Time" 0.5 and free travel, so that the locations keep
// the reachability the test gives them. Under the map: the location "Home"
// (the current one: it stands for "Atlas"), 100 x 100 with its pivot in the
// centre at (200, 300), textures "home.png" and over texture "glow.png",
// visited, revealed and reachable; then what the test lays out; then the
// panel "After", drawn after everything on the map.
// The game can also be opened as the tools open it: the project and its
// maps read as the editor reads them, the atlas as the main menu's map.

#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/MapParts.h"

#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CGameMap;
class CGameMapConnector;
class CGameMapLocation;
class CGameMapLocationBase;
class CGameMapMacroLocation;
class CHierarchyObject2D;
class CPanel;
class IGfxImage2D;
}  // namespace zk

namespace mdrawtest {

inline constexpr double kMDrawFrame = 0.05;
inline const zk::vec2 kMDrawHomeAt{200.0f, 300.0f};
// A point over no widget of the atlas.
inline const zk::vec2 kMDrawNowhere{1000.0f, 740.0f};

// What a layout writes into.
struct MDrawAtlas {
    projecttest::MapGameLayout& layout;
    projecttest::FileBuilder& file;
    std::shared_ptr<zk::CNonWideScene2D> scene;
    std::shared_ptr<zk::CGameMap> map;
    std::shared_ptr<zk::CGameMapLocation> home;

    // A location under the map (or the parent), 100 x 100 with its pivot in
    // the centre at the point, picture "home.png"; revealed, nothing else.
    std::shared_ptr<zk::CGameMapLocation> AddLocation(const std::string& name, const zk::vec2& at,
                                                      const zk::HierarchyObjectPtr& parent = nullptr);
    // A macro-location likewise.
    std::shared_ptr<zk::CGameMapMacroLocation> AddMacroLocation(const std::string& name, const zk::vec2& at);
    // A connector under the map between the two (either may be empty), 40 x
    // 40 at the point; "Show Available Location" on.
    std::shared_ptr<zk::CGameMapConnector> AddConnector(const std::string& name, const zk::vec2& at,
                                                        const std::shared_ptr<zk::CGameMapLocation>& start,
                                                        const std::shared_ptr<zk::CGameMapLocation>& end);
};

using MDrawLayout = std::function<void(MDrawAtlas&)>;

// Writes the atlas (the map, "Home", the layout's objects, "After") as the
// map file of that name, the marker and location pictures beside it.
void WriteMDrawAtlas(projecttest::MapGameLayout& layout, const std::string& fileName, const MDrawLayout& extra);

// The atlas played: the game is in "Atlas" after one frame.
class MDrawGame : public projecttest::MapGame {
public:
    explicit MDrawGame(const MDrawLayout& layout = {});
    ~MDrawGame();

    bool Ready() const { return m_Ready; }
    template <class T>
    std::shared_ptr<T> Get(const std::string& name) const {
        return In<T>(name);
    }
    std::shared_ptr<zk::CGameMap> Map() const;
    std::shared_ptr<zk::CGameMapLocation> Home() const;
    // The pointer moves to the point within one frame that takes no time.
    void PointAt(const zk::vec2& at);
    // Frames of kMDrawFrame for the seconds.
    void Advance(double seconds);

    // The lines logged since the game was made.
    projecttest::LogCapture log;

private:
    bool m_Ready = false;
};

// The atlas as the main menu's map, opened as the tools (or the game) open
// the project.
class MDrawToolGame : public projecttest::ProjectGame {
public:
    MDrawToolGame(bool tools, const MDrawLayout& layout);
    ~MDrawToolGame();

    bool Opened() const { return m_Opened; }
    template <class T>
    std::shared_ptr<T> Get(const std::string& name) const {
        return projecttest::FindAs<T>(Current(), name);
    }
    // The debug lines queued while one frame is updated and the map is
    // prepared for drawing.
    std::vector<zk::CGfxRenderer::SDebugLine> LinesOfOneFrame();

private:
    bool m_Opened = false;
};

// --- Reading back what is drawn ----------------------------------------------

// The drawable's matrix as the renderer takes it (its own times its owner's).
zk::matrix4 FinalTransform(const zk::IGfxImage2D& image);
// The drawable's rectangle as drawn from its size, in the units of the
// scene that shows it (the screen's scaling of the scene taken out): left,
// top, right, bottom.
struct MDrawRect {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
};
MDrawRect DrawnRect(const zk::IGfxImage2D& image);
// The object's absolute position in those units.
zk::vec2 ScenePosition(zk::CHierarchyObject2D& object);
// The location's drawables that the frame's render list takes, in drawn
// order, named "picture", "hover", "current", "action", "locked", "sub".
std::vector<std::string> DrawnOverlays(const zk::CGameMapLocationBase& location);
// Whether the render list takes the drawable.
bool IsDrawn(const zk::IGfxImage2D& image);

}  // namespace mdrawtest
