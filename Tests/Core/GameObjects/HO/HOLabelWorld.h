#pragma once
// The hidden-object shelf the label tests play on real map files through
// the real project, with DejaVu Sans Mono as the inventory's font "Default"
// (20 pixels, every advance the same) drawn through FreeType:
//   shelf.morlmap: ShelfLevel (1024 x 768) with the inventory Inv, whose
//   "Labels area" Labels (800 x 100 at (100, 600)) may hold labels of an
//   earlier layout ("Old0", "Old1", ... 30 high), and the scene Shelf with
//   the items Vase1..Vase5 (all "Vase"), Clock, Coin, Blank (no name) and,
//   inside the closed zoom Drawer, Ring; every item 80 x 80 in a row at
//   y 100.
// The renderer is the null one, or the device back end drawing into a
// hidden SDL window for the pixel tests.

#include "Tests/Support/Game/MapGame.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ZarnelTest {
class CGameDeviceWindow;
class PointerInputSource;
}  // namespace ZarnelTest

namespace zk {
class CHOInstance;
class CHOInventory;
class CHOItem;
class CHOStdEffects;
class CLabel;
class CLowLevelInput;
}  // namespace zk

namespace projecttest {

inline constexpr int kShelfWidth = 1024;
inline constexpr int kShelfHeight = 768;
inline constexpr float kShelfOldLabelHeight = 30.0f;

struct SLabelShelfOptions {
    int oldLabels = 0;
    bool device = false;
    // The inventory's "Inv Item found scenario" FoundMark and "Item
    // Deactivated label scenario" GreyMark, and ProbeMark: each a 0.5 s
    // "Position" track standing still at (0, 0), moving FoundDot, GreyDot
    // and ProbeDot (parked at kShelfParked).
    bool scenarios = false;
};

inline const zk::vec2 kShelfParked{-500.0f, -500.0f};

class LabelShelf : public MapGame {
public:
    explicit LabelShelf(const SLabelShelfOptions& options = {});
    ~LabelShelf();

    std::shared_ptr<zk::CHOInventory> Inv() const;
    std::shared_ptr<zk::CHOInstance> Scene() const;
    std::shared_ptr<zk::CHOItem> Item(const std::string& name) const;
    std::shared_ptr<zk::CHierarchyObject2D> Area() const;
    std::shared_ptr<zk::CHOStdEffects> Effects() const;
    // The label the item was given.
    std::shared_ptr<zk::CLabel> LabelOf(const std::string& item) const;
    // The names of the labels under the labels area, in child order.
    std::vector<std::string> AreaLabelNames() const;
    // Starts Shelf through its own start.
    bool Start();
    // The player's find: picked; without a found scenario the item reaches
    // the inventory at once.
    void Find(const std::string& item);
    // Lays the labels out again as the inventory does.
    void Relist();
    // The font's advance, the width of a text in it and its line height.
    float Advance() const;
    float TextWidth(const std::string& text) const;
    float FontLineHeight() const;
    // The pointer moved to the point through the input queue, one frame.
    void PointAt(const zk::vec2& point);
    // The frame drawn and read back (device renderer only).
    std::vector<uint32_t> Pixels();

    ::testing::AssertionResult entered = ::testing::AssertionFailure();

private:
    zk::CLowLevelInput& Low();

    std::unique_ptr<ZarnelTest::CGameDeviceWindow> m_Device;
    std::shared_ptr<ZarnelTest::PointerInputSource> m_Source;
};

}  // namespace projecttest
