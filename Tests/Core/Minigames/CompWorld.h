#pragma once
// The composite-minigame tests' game: a real project over real map files
// with one location "Hall" (hall.morlmap, the scene "Scene") that the test
// lays out, and on request a HUD (hud.morlmap: "HUD" with its help label
// "HelpLabel" and help scenario "HelpShow"). Objects are placed as a
// designer would: minigames and the actions that start them, and journal
// actions under the events the test follows.

#include "Tests/Core/Minigames/CompTestMinigame.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/MapParts.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CHUD;
class CLabel;
}  // namespace zk

namespace comptest {

using projecttest::FileBuilder;

// What a test's layout writes into.
struct CompLayout {
    FileBuilder& map;
    zk::HierarchyObjectPtr scene;
    // The folder and the file the map goes to, for a layout that edits the
    // written file's text.
    std::string folder;
    std::string fileName;
    // Runs once the map file has been written.
    std::function<void(CompLayout&)> afterSave;
};

struct CompGameOptions {
    bool hud = false;
};

class CompGame : public projecttest::MapGame {
public:
    using Lay = std::function<void(CompLayout&)>;
    explicit CompGame(const Lay& lay, const CompGameOptions& options = {});

    // Switches to "Hall"; a success when the player is there.
    ::testing::AssertionResult EnterHall() { return Enter("Hall"); }
    template <class T>
    std::shared_ptr<T> Find(const std::string& name) const {
        return In<T>(name);
    }
    // Fires the action of that name on the current map; false when there
    // is none or it answers false.
    bool Fire(const std::string& actionName) const;
    std::shared_ptr<zk::CHUD> Hud() const;
    std::shared_ptr<zk::CLabel> HelpLabel() const;
};

// A counting minigame under the parent, with its help text.
std::shared_ptr<CCompTestMinigame> AddTestMinigame(FileBuilder& map, const std::string& name,
                                                   const zk::HierarchyObjectPtr& parent,
                                                   const std::string& helpText = "");
// Journal actions under the owner's events: each writes "<owner>.<event>".
void AddJournalEntries(FileBuilder& map, zk::CHierarchyObject& owner, const std::vector<std::string>& events);
// A start-minigame action named so under the parent for the minigame.
void AddStartAction(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& parent,
                    zk::CHierarchyObject& minigame);
// A start-next-stage action named so under the parent for the stage
// minigame.
void AddNextStageAction(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& parent,
                        zk::CHierarchyObject& stages);

// The identity text of an object, as a reference field's text form.
using projecttest::IdOf;

}  // namespace comptest
