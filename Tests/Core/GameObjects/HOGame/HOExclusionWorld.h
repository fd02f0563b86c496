#pragma once
// The exclusion map's scenes, played on real map files through the real
// project: the location "Level1" (level1.morlmap) holds the 2D scene
// "Level1Scene" with the HO background "Background" covering it, the HO
// items under the background, the widgets the items name as "Intersecting
// objects" beside it, and items outside any background. Each box gets a
// generated one-bit hit mask in the game folder. The project lays the game
// out on a small screen, kExclScreenWidth x kExclScreenHeight pixels, onto
// which the native 1024 x 768 scene is mapped; boxes are given in those
// screen pixels.

#include "Tests/Support/Game/MapGame.h"

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CHierarchy;
class CHOBackground;
class CHOGameItem;
}  // namespace zk

namespace projecttest {

inline constexpr int kExclScreenWidth = 160;
inline constexpr int kExclScreenHeight = 120;

// The set pixels of a box's mask.
enum class EExclMask { kFull, kLeftHalf, kRightHalf };

struct SExclBox {
    std::string name;
    zk::vec2 at;    // top-left corner on the screen
    zk::vec2 size;  // on the screen
    EExclMask mask = EExclMask::kFull;
    // Items only: the boxes of the objects named in "Intersecting objects".
    std::vector<std::string> intersecting;
    // Items only: the item under which this one lies; empty for the
    // background itself.
    std::string parent;
};

struct SExclScene {
    std::vector<SExclBox> items;    // under the background, in this order
    std::vector<SExclBox> objects;  // widgets beside the background
    std::vector<SExclBox> strays;   // items in the scene, under no background
    // Items without size ("Filler0", "Filler1", ...) after the others.
    int fillers = 0;
    // "Exclusion map" and the items' "Backgr Idx" as saved (empty: unset).
    std::vector<uint16_t> savedMap;
    std::vector<int32_t> savedIndices;
    // The binary twin is written beside the map file, and the game loads it.
    bool twin = false;
    // The game enters "Level1"; without, it stays in the main menu.
    bool enter = true;
};

// The boxes items0, items1, ... at the given corners, size x size, full masks.
std::vector<SExclBox> ExclItems(const std::vector<zk::vec2>& corners, float size);

class ExclusionGame : public MapGame {
public:
    explicit ExclusionGame(const SExclScene& scene);
    ~ExclusionGame();
    // The game runs on the small screen and, when asked, entered "Level1".
    bool Ready() const { return m_Ready; }
    std::shared_ptr<zk::CHOBackground> Background() const;
    std::shared_ptr<zk::CHOGameItem> Item(const std::string& name) const;
    std::vector<uint16_t> Map() const;
    // The items the background's query gives for the item, as ExclNames.
    std::string Excluded(const std::string& item) const;
    // The location's map file loaded into a hierarchy made with the two
    // construction flags (the first: a tools hierarchy; the second: it
    // forces the binary form).
    std::shared_ptr<zk::CHierarchy> LoadWithFlags(bool first, bool second) const;

private:
    bool m_Ready = false;
};

// "a|b|c" of names, "-" for none.
std::string ExclNames(const std::vector<std::shared_ptr<zk::CHOGameItem>>& items);

}  // namespace projecttest
