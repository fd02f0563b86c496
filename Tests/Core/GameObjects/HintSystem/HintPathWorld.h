#pragma once
// The game of the hint path tests: places (locations, HO rooms, puzzles)
// connected by switchers, written as real map files by the engine's writer
// and played through the real project from its main menu with the player's
// real profile "Alice"; the player starts in the first place.
//
// Each place "<P>" (node "<P>", file "<p>.morlmap") holds:
//   <P>Scene   a 2D scene showing 1024 x 768 whole
//   <P>Probe   a game object that notes its name whenever the search uses
//              it (so the journal tells which scenes were examined, in
//              which order)
//   <P>Lever   with a hint only: an active element whose "OnUse" shows the
//              hidden panel <P>Secret, which progresses the game
//   <P>Ihos    when asked: an IHOS instance with its "IHOS Enabled" and
//              "Finished" as asked
//   the place's ways: switchers of their kinds, 100 x 80 in a row
//   its zooms "<Z>": hidden zoom contents, each with its probe "<Z>Probe",
//              its lever "<Z>Lever" when it holds a hint, and ways of its own
// With the bar, the start place also holds the inventory "Inventory" with
// the designer slots "Slot1" and "Slot2" and the composite item "Vase"
// (type 3, not in a slot yet) built in its zoom "VaseZoom", which holds a
// hint.

#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/HintSystem/PAHintLogic.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/LogCapture.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {
class CHierarchy;
class CHierarchyObject;
}  // namespace zk

namespace hptest {

// A game object that notes its name into the journal whenever it is used
// (the search asks every candidate of a scene it examines).
class CHpVisitProbe : public zk::CGameObject {
    ZK_RTTI_CLASS(CHpVisitProbe)
public:
    CHpVisitProbe() noexcept = default;
    void FireUseActions() override;

    static std::vector<std::string>& Journal();
};

enum class HpWayKind { Location, Back, Plain, HO, Minigame, Fullscreen, Zoom };

// A switcher of a place or zoom: its name, kind and where it leads (a
// place's name; for zoom switchers a zoom of the same file; for HO
// switchers with miniHo, a zoom of the same file as "Mini Ho Zoom" and no
// "Target").
struct HpWay {
    HpWay(std::string wayName, HpWayKind wayKind, std::string wayTo)
        : name(std::move(wayName)), kind(wayKind), to(std::move(wayTo)) {}

    std::string name;
    HpWayKind kind = HpWayKind::Location;
    std::string to;
    bool onDiaryMap = false;  // "Is On Diary Map" of location and back switchers
    bool active = true;       // false: deactivated in the file
    bool miniHo = false;
};

struct HpZoom {
    HpZoom(std::string zoomName, bool withHint = false, std::vector<HpWay> zoomWays = {})
        : name(std::move(zoomName)), hint(withHint), ways(std::move(zoomWays)) {}

    std::string name;
    bool hint = false;
    std::vector<HpWay> ways;
};

enum class HpNodeKind { Location, HOGame, Minigame };

struct HpPlace {
    HpPlace(std::string placeName, HpNodeKind nodeKind = HpNodeKind::Location, bool withHint = false,
            std::vector<HpWay> placeWays = {}, std::vector<HpZoom> placeZooms = {})
        : name(std::move(placeName)),
          node(nodeKind),
          hint(withHint),
          ways(std::move(placeWays)),
          zooms(std::move(placeZooms)) {}

    std::string name;
    HpNodeKind node = HpNodeKind::Location;
    bool hint = false;
    std::vector<HpWay> ways;
    std::vector<HpZoom> zooms;
    bool ihos = false;
    bool ihosEnabled = true;
    bool ihosFinished = false;
};

struct HpLayout {
    HpLayout(std::vector<HpPlace> all, bool withBar = false) : places(std::move(all)), bar(withBar) {}

    std::vector<HpPlace> places;
    bool bar = false;
};

// What one walk gave.
struct HpWalk {
    bool found = false;
    zk::CPAHintLogic::HintList results;
    size_t collections = 0;
    std::vector<std::string> visits;  // the probes' journal
    std::vector<std::string> lines;   // the messages the walk logged
};

class HpGame : public projecttest::MapGame {
public:
    explicit HpGame(const HpLayout& layout);
    ~HpGame();

    // The player stands in the first place.
    bool Ready() const { return m_Ready; }
    std::shared_ptr<zk::CHierarchy> MapOf(const std::string& place) const;
    // The root of the place's hierarchy: the scene object the search walks.
    std::shared_ptr<zk::CHierarchyObject> SceneOf(const std::string& place) const;
    template <class T>
    std::shared_ptr<T> Get(const std::string& place, const std::string& name) const {
        return projecttest::FindAs<T>(MapOf(place), name);
    }

    // The switcher walk as the search runs it (fake-fire mode on, a search
    // object of its own) from the current place, optionally never entering
    // the excluded place's scene (or zoom, with "<place>/<zoom>").
    HpWalk Walk(bool filterMapSwitchers, const std::string& excluded = std::string(), bool logFound = true);
    // The whole search from the current place (no map step), as the hint
    // system asks it; results holds what it found.
    bool Search(bool followMapSwitchers, bool shuffle, zk::CPAHintLogic::HintList& results);
    // The switchers of the place's scene (or of its zoom) in walking order,
    // by name, from a search object of its own.
    std::vector<std::string> Switchers(const std::string& place, bool filterMapSwitchers,
                                       const std::string& zoom = std::string());

    // A walk's scene or zoom by "<place>" or "<place>/<zoom>".
    std::shared_ptr<zk::CHierarchyObject> Resolve(const std::string& where) const;

private:
    bool m_Ready = false;
};

// The name of the object an entry or record points at, or "(none)".
std::string NameOf(const std::shared_ptr<zk::CHierarchyObject>& object);

}  // namespace hptest
