#pragma once
// The map-location tests' game: a real project over map files the engine's
// writer put into a temporary game folder, on a 1024 x 768 screen (the
// scenes' coordinates are the screen's). The content holds:
//   Map   (map.morlmap): MapScene with the travel map "Map" (cursor types:
//         map 2 "Hand", locked location 11 "Nav Back", locked macro-location
//         10 "Question Mark") and under it
//           LocA   -> A at (100, 100), 120 x 80, texture "a.png", over
//                  "a_over.png", context "To A", linked widgets ShownOnA
//                  (hidden at first) and, to hide, HiddenOnA
//           LocB   -> B at (300, 100), every state texture its own,
//                  in Macro, "Context Offset" ContextAnchor
//           SubMap a sub-map at (0, 300) holding LocC -> C at (100, 50)
//                  (absolute (100, 350)), scaled 2 x 2, in Macro
//           LocGone  -> Gone (a content location whose map file is missing)
//           Macro   a macro-location at (700, 100), main location LocB
//           Lonely  a macro-location no location names
//           connectors AB (A - B), CA (C -> A, one way), AGone (A - Gone)
//           ContextAnchor, ShownOnA, HiddenOnA: panels
//         and, outside the map, Loose: a map location at (700, 500)
//         Every location and macro-location logs a note for each of its
//         events: "<name> <event>".
//   A, B, C (a/b/c.morlmap): a scene with location switchers: A to B, C and
//         Map; B to A and Map; C to A and Map, and the scene's probe "Probe"
//         (below). A also holds a travel map of its own, AMap, with the
//         location HereA -> A.
//   HUD   (hud.morlmap): the HUD with its cursor-context label (font
//         "context"); with the option, the hint system "HintSystem".

#include "Tests/Core/GameObjects/Map/MapTestParts.h"
#include "Tests/Support/Game/MapGame.h"

#include "Core/Source/GameObjects/HintSystem/HintSystem.h"

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class CGameMap;
class CGameMapLocation;
class CGameMapLocationBase;
class CGameMapMacroLocation;
class CGameSubMap;
class CHUD;
class CHierarchy;
}  // namespace zk

namespace mloctest {

struct MLocOptions {
    int clickAction = 1;           // "Map Click Action Type"
    int travelMethod = 1;          // "Travel Method"
    float fadeTime = 0.5f;         // "Mouse Over Fade Time"
    bool useLockedCursor = false;  // "Use Location Locked Cursor"
    bool overOnLocked = false;     // "Show Over Effect On Locked Locations"
    bool hud = true;               // the HUD with its context label
    bool enterMap = true;          // the game goes from the menu into the map
    bool hintSystem = false;       // the HUD's file holds the hint system
};

// What the scene probes answer and heard. A, B and C each hold a probe: a
// hint hook that the hint search asks before anything else in its scene.
// The probe answers that its scene holds a hint when its hierarchy's name
// ("b" for B's map) is listed, and notes each question: the hierarchy and
// whether the map's own hint evaluation was on at that moment.
struct SMLocProbeJournal {
    std::vector<std::string> withHint;
    std::vector<std::string> asked;
    std::vector<bool> evaluationWhenAsked;
};
SMLocProbeJournal& MLocProbes();

// The probes' journal, emptied for the life of the scope.
class MLocProbeScope {
public:
    MLocProbeScope();
    ~MLocProbeScope();
    MLocProbeScope(const MLocProbeScope&) = delete;
    MLocProbeScope& operator=(const MLocProbeScope&) = delete;
    SMLocProbeJournal& probes;
};

// The game starts in the main menu and, unless asked not to, enters Map.
class MLocWorld : public projecttest::MapGame {
public:
    explicit MLocWorld(const MLocOptions& options = {});

    // The content's loaded map of the travel map, and objects in it.
    std::shared_ptr<zk::CHierarchy> MapFile() const;
    std::shared_ptr<zk::CGameMap> Map() const;
    std::shared_ptr<zk::CGameMapLocation> Location(const std::string& name) const;
    std::shared_ptr<zk::CGameMapMacroLocation> Macro(const std::string& name = "Macro") const;
    std::shared_ptr<zk::CGameSubMap> SubMap() const;
    std::shared_ptr<zk::CHUD> Hud() const;
    template <class T>
    std::shared_ptr<T> OnMap(const std::string& name) const {
        return projecttest::FindAs<T>(MapFile(), name);
    }
    // A point well inside the widget on the screen.
    zk::vec2 PointOn(const zk::CGameMapLocationBase& location) const;
    // A point of the map's scene where nothing takes input.
    static zk::vec2 Nowhere() { return zk::vec2{900.0f, 700.0f}; }
    // Enters the node and then the map again (a success when both happen).
    ::testing::AssertionResult Visit(const std::string& node);
    // Destroys the loaded hint system; a success when there was one and none
    // is loaded afterwards.
    ::testing::AssertionResult RemoveHintSystem();
};

}  // namespace mloctest
