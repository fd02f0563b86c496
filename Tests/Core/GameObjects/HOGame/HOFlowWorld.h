#pragma once
// The HO game the flow tests play, on real map files through the real
// project:
//   lobby.morlmap  "Lobby": LobbyScene, where the player comes from
//   hall.morlmap   "Hall": HallScene with the list "List", the back switcher
//                  "Back", the mechanics "Rules" (default list List, back
//                  switcher Back unless left out), the background
//                  "Backdrop" (the whole screen) with the items Item0 ..
//                  Item5, the panel "Gate" and the game "Game" with the
//                  instances A (Item0, Item1), B (Item2, Item3) and, one
//                  level deeper under "Later", C (Item4, Item5), each with
//                  its items assigned and the condition "Conditions_Gate"
//                  (the gate takes input, open unless closed by the
//                  options); and the fast-forward probe
//                  "Probe"
//   hud.morlmap    "HUD": HUDScene with the HUD "Hud" and, unless left out,
//                  the HO manager "Manager" with the mechanics "Looks" and
//                  its label template "LookLabel" (font "DejaVuSans")
// The game, its instances, the list and the items run their action lists
// into ears of the map (CTriggerEar, "<object>:<event>"); the journal hears
// them, the game's triggers ("<object>.<trigger>"), the instances'
// achievement events and the event reporter's HO reports, all in one order.

#include "Tests/Support/Game/MapGame.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CHOGame;
class CHOGameInstance;
class CHOGameItem;
class CHOList;
class CHOManager;
}  // namespace zk

namespace projecttest {

class AchievementEar;
class TriggerLog;

using HOFlowLines = std::vector<std::string>;

struct HOFlowOptions {
    bool autostart = false;    // the instances' "Autostart"
    bool backSwitcher = true;  // the mechanics names "Back"
    bool extras = false;       // the content is of the Extras kind
    bool manager = true;       // the HUD holds the HO manager
    bool customList = false;   // the game names "List" as its own list
    bool defaultList = true;   // the mechanics names "List" as its default
    bool gateOpen = true;      // the gate takes input from the start
};

// The lines heard, in order; one journal at a time.
class HOFlowJournal {
public:
    HOFlowJournal();
    ~HOFlowJournal();
    HOFlowJournal(const HOFlowJournal&) = delete;
    HOFlowJournal& operator=(const HOFlowJournal&) = delete;

    // The ears of the map write here from now on.
    void HearMap(const std::shared_ptr<zk::CHierarchy>& map);
    // The triggers of the object, as "<object>.<trigger>".
    bool HearTriggers(const std::shared_ptr<zk::CHierarchyObject>& source, const std::vector<std::string>& triggers);
    const HOFlowLines& Lines() const { return *m_Lines; }
    void Clear() { m_Lines->clear(); }

private:
    std::shared_ptr<HOFlowLines> m_Lines;
    std::unique_ptr<TriggerLog> m_Triggers;
    std::shared_ptr<void> m_Reporter;
    std::unique_ptr<AchievementEar> m_Achievements;
};

class HOFlowGame : public MapGame {
public:
    explicit HOFlowGame(const HOFlowOptions& options = {});
    ~HOFlowGame();

    // The hall's map, loaded or not yet (empty).
    std::shared_ptr<zk::CHierarchy> Hall() const;
    std::shared_ptr<zk::CHOGame> Game() const;
    std::shared_ptr<zk::CHOGameInstance> Instance(const std::string& name) const;
    std::shared_ptr<zk::CHOGameItem> Item(int index) const;
    std::shared_ptr<zk::CHOList> List() const;
    std::shared_ptr<zk::CHOManager> Manager() const;
    std::shared_ptr<zk::CHierarchyObject> HallObject(const std::string& name) const;
    // The names of the game's instances, depth first.
    HOFlowLines InstanceNames() const;
    // The number of list entries (children of "List" named "listitem_").
    int ListEntries() const;
    // The gate of the instances' conditions opens or closes.
    void SetGate(bool open);

    HOFlowJournal journal;
};

// The play clock of the instances, driven by the test while a HOFlowClock
// lives: starts at the given tick.
class HOFlowClock {
public:
    explicit HOFlowClock(int32_t start);
    ~HOFlowClock();
    HOFlowClock(const HOFlowClock&) = delete;
    HOFlowClock& operator=(const HOFlowClock&) = delete;
    void Advance(int32_t milliseconds);
    void Set(int32_t tick);
};

// Cheat mode on (or off) while it lives; off afterwards.
class HOFlowCheats {
public:
    explicit HOFlowCheats(bool enabled);
    ~HOFlowCheats();
    HOFlowCheats(const HOFlowCheats&) = delete;
    HOFlowCheats& operator=(const HOFlowCheats&) = delete;
};

}  // namespace projecttest
