#pragma once
// The HUD tests' game: a project read from map files that the engine's
// writer put into a temporary game folder, played by the real project
// frame from the main menu. The content holds the locations Level1
// (level1.morlmap, scene Level1Scene), Level2 (level2.morlmap, Level2Scene)
// and Level3 (level3.morlmap, Level3Scene), and its HUD node "HUD"
// (hud.morlmap): the scene "HUDScene" with the HUD "HUD" under it, which
// the project moves into each location the player enters. Each test lays
// the parts it needs into the maps.

#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/MapParts.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CHUD;
class CScenario;
}  // namespace zk

namespace projecttest {
class CTriggerEar;
}  // namespace projecttest

namespace hudtest {

// One map being written: its file and its scene (new objects go under the
// scene unless a parent is given); in the HUD's map, the HUD.
struct HudMap {
    projecttest::FileBuilder& file;
    zk::HierarchyObjectPtr scene;
    std::shared_ptr<zk::CHUD> hud;
    // The project's nodes, for switcher targets.
    std::vector<std::shared_ptr<zk::CProject_Location>> levels;

    template <class T>
    std::shared_ptr<T> Add(const std::string& name, const zk::HierarchyObjectPtr& parent = nullptr) {
        return file.Add<T>(name, parent ? parent : scene);
    }
    // A scenario under the parent whose one track animates the animated
    // object's width over the seconds.
    std::shared_ptr<zk::CScenario> AddTimeline(const std::string& name, const zk::HierarchyObjectPtr& parent,
                                               const zk::HierarchyObjectPtr& animated, float seconds);
};

struct HudLayout {
    std::function<void(HudMap&)> hud;
    std::function<void(HudMap&)> level1;
    std::function<void(HudMap&)> level2;
    std::function<void(HudMap&)> level3;
    // The project holds difficulty settings ("Difficulty").
    bool difficulty = false;
    // Runs on the game folder once every file is written, before the game
    // starts (to age a file, say).
    std::function<void(const std::string&)> written;
};

class HudGame : public projecttest::MapGame {
public:
    explicit HudGame(const HudLayout& layout);
    ~HudGame();

    // The HUD of the map the player is in.
    std::shared_ptr<zk::CHUD> Hud() const;
    // Loads a map file of the game folder into a hierarchy of its own (as
    // the editor opens it when editorMode is set); kept until the game ends.
    std::shared_ptr<zk::CHierarchy> LoadExtra(const std::string& fileName, bool editorMode);
    // A reflected listener in a hierarchy of the game's own: its "Heard"
    // writes "<as>" into the journal.
    std::shared_ptr<projecttest::CTriggerEar> Ear(const std::string& as);
    const std::vector<std::string>& Journal() const { return *m_Journal; }

private:
    std::vector<std::shared_ptr<zk::CHierarchy>> m_Extra;
    std::shared_ptr<zk::CHierarchy> m_Ears;
    std::shared_ptr<std::vector<std::string>> m_Journal = std::make_shared<std::vector<std::string>>();
};

// The object's GUID in its text form, as reference fields store it.
using projecttest::IdOf;
// How many connections the object's trigger has (0 without the trigger).
uint32_t ConnectionCount(zk::CHierarchyObject& object, const std::string& trigger);
// Whether the object's trigger calls the target's function.
bool Connects(zk::CHierarchyObject& object, const std::string& trigger, const std::shared_ptr<zk::CRttiClass>& target,
              const std::string& function);

}  // namespace hudtest
