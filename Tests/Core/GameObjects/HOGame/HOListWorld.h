#pragma once
// The hall the HO list tests play on real map files through the real
// project, with DejaVu Sans Mono as the font "HOListFont" (20 pixels) and a
// dictionary:
//   hall.morlmap: HallLevel (1280 x 768, the test host's size) with
//   - the list List (400 x 100, pivot in its centre, top-left corner at
//     (100, 600)) with its children Keep (a template), Scratch (not one) and
//     its event notes ("List activated", "List deactivated", templates, as
//     the editor keeps event actions), and the counter label Counter;
//   - the mechanics Mech: every appearance a label cloned from NameTemplate
//     (font HOListFont, centred, no input), active white, inactive grey,
//     found red; the icon templates IconTemplate and CounterTemplate; the
//     transitions DeactivateFx, ActivateFx, FindFx, NumberFx and NextFx
//     (each with the hooks FromHook and ToHook and the timer Done as its
//     end source, so it runs until Done stops); the sonar panel Sonar
//     (60 x 40 at (900, 50)); notes for "OnSonarShow" ("Sonar shown") and
//     "OnSonarHide" ("Sonar hidden");
//   - the game Game (mechanics Mech, custom list List) with the instance
//     Round (no autostart);
//   - the items Teapot ("ITEM_TEAPOT": Blue teapot, icon teapot.png 40 x 20,
//     shadow teapot_shadow.png 20 x 40), Vase1..Vase3 ("ITEM_VASE": Vase,
//     icon vase.png 20 x 40), Cup ("ITEM_CUP": Cup, no icon: its panel
//     texture cup.png 30 x 30) and A..E ("ITEM_A".. : Apple, Bell, Comb,
//     Drum, Egg), all in Game and Round, none assigned yet.
// The renderer is the null one over the files, or the device back end
// drawing into a hidden SDL window for the pixel tests.

#include "Tests/Support/Game/DictionaryLocale.h"
#include "Tests/Support/Game/MapGame.h"

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZarnelTest {
class CGameDeviceWindow;
class PointerInputSource;
}  // namespace ZarnelTest

namespace zk {
class CHOGame;
class CHOGameInstance;
class CHOGameItem;
class CHOList;
class CHOListItem;
class CHOMechanics;
class CLabel;
class CPanel;
}  // namespace zk

namespace projecttest {

inline constexpr int kHOListHallWidth = 1280;
inline constexpr int kHOListHallHeight = 768;
inline constexpr const char* kHOListFont = "HOListFont";
// The list's top-left corner and size on the screen.
inline const zk::vec2 kHOListCorner{100.0f, 600.0f};
inline const zk::vec2 kHOListSize{400.0f, 100.0f};
inline const zk::color kHOListGrey{0.5f, 0.5f, 0.5f, 1.0f};
inline const zk::color kHOListRed{1.0f, 0.0f, 0.0f, 1.0f};

struct SHOListHallOptions {
    bool device = false;
};

class HOListHall : public MapGame {
public:
    explicit HOListHall(const SHOListHallOptions& options = {});
    ~HOListHall();

    std::shared_ptr<zk::CHOGame> Game() const;
    std::shared_ptr<zk::CHOGameInstance> Round() const;
    std::shared_ptr<zk::CHOList> List() const;
    std::shared_ptr<zk::CHOMechanics> Mechanics() const;
    std::shared_ptr<zk::CHOGameItem> Item(const std::string& name) const;
    std::shared_ptr<zk::CPanel> Sonar() const;
    std::shared_ptr<zk::CLabel> Counter() const;
    // Round's "Assigned items", in order; a name ending in "+" is linked to
    // the item before it as similar. Round becomes the game's current
    // instance.
    void Assign(const std::vector<std::string>& names);
    // The list for the grid: rows x cols, the smart-label layout off.
    void UseGrid(int32_t rows, int32_t cols);
    // Fills the list for Game and Round.
    void Fill();
    // The list's entries, in child order.
    std::vector<std::shared_ptr<zk::CHOListItem>> Entries() const;
    // The names of the items of each entry, in child order.
    std::vector<std::vector<std::string>> EntryItems() const;
    // An item marked found as the game marks it (no pick, no report).
    void MarkFound(const std::string& name);
    // Every item not found, active, unlinked and off the list again.
    void ResetItems();
    // The pointer moved to the point through the input queue, one frame.
    void PointAt(const zk::vec2& point);
    // The frame drawn and read back (device renderer only).
    std::vector<uint32_t> Pixels();

    ::testing::AssertionResult entered = ::testing::AssertionFailure();

private:
    std::unique_ptr<ZarnelTest::CGameDeviceWindow> m_Device;
    std::shared_ptr<ZarnelTest::PointerInputSource> m_Source;
    DictionaryLocale m_Locale;
};

// The presentation's label: its first child that is a label.
std::shared_ptr<zk::CLabel> HOListLabelOf(const zk::CHOListItem& entry);
// The presentation's children that are exactly panels.
std::vector<std::shared_ptr<zk::CPanel>> HOListPanelsOf(const zk::CHOListItem& entry);

}  // namespace projecttest
