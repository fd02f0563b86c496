#pragma once
// The travel map's game: real map files written by the engine's writer and
// played through the real project from its main menu with the player's real
// profile "Alice". The map lives in the HUD, as designers place it: the
// content's "HUDScene" moves into every entered location, so the map, its
// switchers and its buttons are part of the location being played.
//
// Project: the content "Content_SE" with the locations A..F (files
// "a.morlmap".."f.morlmap"), the HUD (hud.morlmap); the game starts in the
// main menu, the content's start-up location is A (the first location
// entered from the menu is A, whatever was asked).
//
// Each location's file: the scene "<X>Scene" (1024 x 768 shown whole), its
// CLocation "Location<X>", a location switcher "To<Y>" (100 x 80, along
// the bottom edge from (100, 660)) to each neighbour:
//   A: ToB, ToE   B: ToA, ToC   C: ToB, ToD   D: ToC   E: ToA, ToF   F: ToE
// and the scene's hint: the active element "Lever" (960, 300) 40 x 40,
// hidden, whose "OnUse" shows the hidden panel "Lamp"; while the lever is
// shown, using it is the scene's next step.
//
// hud.morlmap, "HUDScene" (1024 x 768):
//   HUD                 the CHUD
//   HintSystem          with the option, the hint system
//   ShowMapButton       widget (900, 20) 100 x 60, "OnClick_ShowMap" a
//                       control-map action showing the map
//   MainSwitcher,       hidden location switchers without target: the map's
//   TravelSwitcher      "Main Switcher Reference" / "Travel Switcher
//                       Reference"
//   Map                 the CGameMap (fields from the options). Under its
//                       events: "Show Start Action_Show" shows MapPanel,
//                       "Hide End Action_Hide" hides it, and a log note per
//                       event (see kMapNotes). MapFade, a colour progress
//                       controller on MapPanel's alpha, with a fade time.
//     MapPanel          widget (0, 0) 1024 x 768, hidden: what the player
//                       sees of the map
//       MapA..MapD      map locations, 80 x 60 at (100, 100), (300, 100),
//                       (500, 100), (700, 100), standing for A..D
//       SubMap          sub-map (100, 400) 600 x 200 holding
//         MapE, MapF    at (0, 0) and (200, 0) in it: E and F
//       MacroTown       macro-location (100, 250) 80 x 60: A and B, main A
//       MacroHarbour    macro-location (500, 250) 80 x 60: C and D, main D
//       RoadAB, RoadBC  two-way connectors
//       OneWayCD        one-way connector C -> D
//       RoadAE, RoadEF  two-way connectors
//       SelfLoop        a connector from A to A
//       Dangling        a connector from B to nothing
//       TravelButton    widget (850, 650) 120 x 60, hidden: the map's "Travel
//                       Button Reference"; "OnClick_Travel" calls
//                       TravelSwitcher's "SwitchToTarget"
// Every location and macro-location logs a note on its events (kLocation-
// Notes, with its name first: "MapA clicked ex").
// Textures: the map's markers "marker_action.png", "marker_here.png",
// "marker_sub.png", "marker_locked.png"; each location's "Texture Name"
// "map_<x>.png"; "Over Texture" "over_town.png" (A, B), "over_harbour.png"
// (C, D), "over_e.png" (E), F none; macro-locations "Over Normal Texture"
// "macro_over.png". All written as small pictures.

#include "Tests/Core/GameObjects/Map/MapTestParts.h"
#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Game/MapGame.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CGameMap;
class CGameMapConnector;
class CGameMapLocation;
class CGameMapMacroLocation;
class CGameSubMap;
class CHierarchyObject2D;
class CHierarchySwitcher;
class CLocation;
class CLocationSwitcher;
class CWidget;
}  // namespace zk

namespace travelmap {

inline const char* const kLetters[] = {"A", "B", "C", "D", "E", "F"};

// The notes the map's events log, by event.
inline const std::map<std::string, std::string> kMapNotes = {
    {"Show Start Action", "map show start"}, {"Show End Action", "map show end"},
    {"Hide Start Action", "map hide start"}, {"Hide End Action", "map hide end"},
    {"Map Hint Action", "map hint"},         {"OnRemoveMeHideRequest", "map remove me"},
};
// The notes a location or macro-location logs, after its name and a blank.
inline const std::map<std::string, std::string> kLocationNotes = {
    {"OnLocationClicked", "clicked"},   {"OnLocationClickedEx", "clicked ex"},  {"OnLocationZoomed", "zoomed"},
    {"OnLocationUnzoomed", "unzoomed"}, {"OnRemoveMeHideRequest", "remove me"},
};

struct TravelMapOptions {
    int32_t clickAction = 2;       // "Map Click Action Type"
    int32_t macroClickAction = 4;  // "Macro Click Action Type"
    int32_t travelMethod = 1;      // "Travel Method"
    // Above 0: MapFade is the map's "Progress Controler" with this time and
    // MapPanel its "Progress target"; otherwise the map has no controller.
    float fadeSeconds = 0.0f;
    bool hideOnEnter = true;  // "Hide On Enter"
    bool hideOnLoad = true;   // "Hide On Load"
    bool useHints = true;     // "Use Hints"
    bool touch = false;       // the input offers touch only
    // "Map Visible" set in the file and MapPanel shown, as a map saved open.
    bool shownInFile = false;
    bool hintSystem = false;  // the HUD's file holds the hint system

    // The defaults with MapFade as the map's controller over the seconds.
    static TravelMapOptions Fading(float seconds) {
        TravelMapOptions options;
        options.fadeSeconds = seconds;
        return options;
    }
    // The defaults with the hint system.
    static TravelMapOptions WithHints() {
        TravelMapOptions options;
        options.hintSystem = true;
        return options;
    }
};

class TravelMapGame : public projecttest::MapGame {
public:
    explicit TravelMapGame(const TravelMapOptions& options = {});
    ~TravelMapGame();

    // Objects of the HUD file wherever the HUD is (the current location, or
    // its own hierarchy before the first enter).
    template <class T>
    std::shared_ptr<T> Hud(const std::string& name) const {
        return projecttest::HeldAs<T>(FindInHud(name));
    }
    std::shared_ptr<zk::CGameMap> Map() const;
    // "MapA".."MapF" by letter.
    std::shared_ptr<zk::CGameMapLocation> Location(const std::string& letter) const;
    std::shared_ptr<zk::CGameMapMacroLocation> Macro(const std::string& name) const;
    std::shared_ptr<zk::CGameMapConnector> Connector(const std::string& name) const;
    std::shared_ptr<zk::CGameSubMap> SubMap() const;
    std::shared_ptr<zk::CWidget> MapPanel() const;
    std::shared_ptr<zk::CLocationSwitcher> MainSwitcher() const;
    std::shared_ptr<zk::CLocationSwitcher> TravelSwitcher() const;
    std::shared_ptr<zk::CWidget> TravelButton() const;
    std::shared_ptr<zk::CWidget> ShowMapButton() const;

    // The hierarchy the content keeps for the location, its CLocation and
    // its switcher "To<to>".
    std::shared_ptr<zk::CHierarchy> LocationMap(const std::string& letter) const;
    std::shared_ptr<zk::CLocation> SceneLocation(const std::string& letter) const;
    std::shared_ptr<zk::CHierarchySwitcher> SceneSwitcher(const std::string& from, const std::string& to) const;
    // The scenes of the listed locations hold a hint (their lever is shown),
    // the others none (hidden); a location whose hierarchy the content does
    // not keep is passed over.
    void GiveHints(const std::vector<std::string>& letters) const;

    // Enters the location through the project; a success when the player
    // is there.
    ::testing::AssertionResult Go(const std::string& letter);
    // Home, the other location, then home again: both visited, revealed and
    // reachable, the player at home.
    ::testing::AssertionResult VisitThenBack(const std::string& away, const std::string& home = "A");
    // The map shown by its own operation (immediate: no transition), then a
    // frame.
    void ShowMap(bool immediate = true);
    // A click (touch: a tap) on the show-map button through the input queue.
    void ClickShowMapButton();
    // A click (touch: a tap) in the middle of the widget through the input
    // queue.
    void ClickOn(zk::CHierarchyObject2D& widget);
    // The middle of the widget on the screen.
    static zk::vec2 Middle(zk::CHierarchyObject2D& widget);
    // A later start over the same files and profile: the project closed and
    // opened again, back in the main menu (the next entry loads the save).
    bool Restart();

    TravelMapOptions options;
    std::shared_ptr<ZarnelTest::PointerInputSource> source;

private:
    zk::HierarchyObjectPtr FindInHud(const std::string& name) const;
};

}  // namespace travelmap
