#pragma once
// The hints' game: real map files written by the engine's writer and played
// through the real project from its main menu with the player's real
// profile "Alice", entered at location A. Three hierarchies of the content:
//
// a.morlmap, "AScene" (1024 x 768 shown whole):
//   Lever        active element (100, 100) 100 x 100; its "OnUse" entry
//                "OnUse_Open" activates Gate (a game-progression action)
//   Gate         active element, hidden (not a candidate itself)
//   ToCloseup    zoom switcher (300, 100) 100 x 100, "Target" Closeup
//   Closeup      zoom content, hidden, holding
//     KeyObject  item object (100, 100) 80 x 80 giving Key
//   Key          the collectable item KeyObject gives (on the map, state 0)
//   ToB          location switcher (100, 660) 100 x 80 to B
//   ToHOZoom     zoom switcher (500, 100) 100 x 100, "Target" HOZoom
//   HOZoom       zoom content, hidden, holding
//     Shelf      panel 1024 x 768 with the HO items Item0, Item1 (80 x 80)
//     Hunt       HO instance, "HO Scene Root" Shelf, "Zoom Roots" HOZoom,
//                two items to find
// b.morlmap, "BScene": Puzzle, the minigame kit's test minigame with
//   "StartOnEnter" set (it wants a hint), and Ihos, an IHOS instance (not
//   enabled).
// hud.morlmap, "HUDScene" (moved into every entered location): Hud (the
//   HUD), Inventory (the bar, one slot row), Zooms (the zoom scene, readied
//   when a zoom is opened through OpenZoom), HOInventory (the hidden-object
//   inventory), HintSystem (the hint system) and, with the option, Map (a
//   travel map that uses hints and is hidden, so it has a hint to give).
//
// Each part can be left out; a test's own layout adds objects to the three
// files before they are written.

#include "Tests/Support/Game/MapGame.h"

#include "Core/Source/GameObjects/HintSystem/HintData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CHintSystem;
class CInventory;
class CItem;
class CPAHintLogic;
class CZoomContent;
class CZoomScene;
}  // namespace zk

namespace hintworld {

using HintList = std::vector<std::shared_ptr<zk::SHintData>>;

// What a test's own layout writes into.
struct SHintWorldFiles {
    projecttest::FileBuilder& a;
    zk::HierarchyObjectPtr aScene;
    projecttest::FileBuilder& b;
    zk::HierarchyObjectPtr bScene;
    projecttest::FileBuilder& hud;
    zk::HierarchyObjectPtr hudScene;
};

struct SHintWorldOptions {
    bool lever = true;
    bool closeup = true;
    bool switcherToB = true;
    bool hoZoom = true;
    bool minigame = true;
    bool ihos = true;
    bool map = false;
    std::function<void(SHintWorldFiles&)> extra;
};

// An object of the named class under the parent; empty for an unknown class.
zk::HierarchyObjectPtr AddNamed(projecttest::FileBuilder& file, const std::string& className, const std::string& name,
                                const zk::HierarchyObjectPtr& parent);
// A field by its full name from text; false when the object refuses it.
bool SetField(const zk::HierarchyObjectPtr& object, const std::string& field, const std::string& text);
// A reference field naming the target.
bool LinkField(const zk::HierarchyObjectPtr& object, const std::string& field, const zk::HierarchyObjectPtr& target);
// An activate action under the owner's event entry ("<event>_<name>")
// that activates the target: a game-progression action.
void AddProgression(projecttest::FileBuilder& file, const zk::HierarchyObjectPtr& owner, const std::string& event,
                    const zk::HierarchyObjectPtr& target);
// A second lever "Lever2" (100, 300) 100 x 100 in A whose use activates Gate
// too (the world's lever must be laid out).
void AddSecondLever(SHintWorldFiles& files);

class HintWorld {
public:
    explicit HintWorld(SHintWorldOptions options = {});
    ~HintWorld();
    HintWorld(const HintWorld&) = delete;
    HintWorld& operator=(const HintWorld&) = delete;

    // Entered A, with the hint system and the inventory found.
    bool Ready() const { return m_Ready; }
    // A loaded object by name: A (with the HUD moved in), then B.
    template <class T>
    std::shared_ptr<T> In(const std::string& name) const {
        return projecttest::HeldAs<T>(Find(name));
    }
    zk::HierarchyObjectPtr Find(const std::string& name) const;
    std::shared_ptr<zk::CHierarchy> HierarchyA() const;
    std::shared_ptr<zk::CHierarchy> HierarchyB() const;
    // The roots of A's and B's hierarchies (the scenes a search starts at).
    std::shared_ptr<zk::CHierarchyObject> RootA() const;
    std::shared_ptr<zk::CHierarchyObject> RootB() const;
    std::shared_ptr<zk::CPAHintLogic> Logic() const;

    // The full search from A's root as the hint request runs it (follow
    // map switchers, no excluded scene), into the list.
    bool Search(HintList& out, bool shuffle = false, bool skipMapStep = false);
    // Puts the item into the first free slot of the bar (state 1).
    bool Stock(const std::shared_ptr<zk::CItem>& item);
    // Opens the content in the zoom scene at once, and closes it.
    void OpenZoom(const std::string& content);
    bool CloseZoom();

    projecttest::MapGame game;
    std::shared_ptr<zk::CHintSystem> hints;
    std::shared_ptr<zk::CInventory> inventory;

private:
    bool m_Ready = false;
};

// "<kind>:<target name>" of each record, in order ("-" for no target).
std::vector<std::string> Describe(const HintList& hints);

}  // namespace hintworld
