// The HO list as the player sees it: the hall's list filled through the
// real project, its entries' labels drawn in DejaVu Sans Mono through
// FreeType by the engine's renderer on the device back end (real OpenGL
// through Mesa in a hidden SDL window), and read back. A name still to find
// is drawn in the active look (white); once its item is found, its entry
// shows the found look (red) while the other entry stays white.

#include "Tests/Core/GameObjects/HOGame/HOListWorld.h"
#include "Tests/Support/Renderer/DevicePixelWindow.h"

#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOList.h"
#include "Core/Source/GameObjects/HOGame/HOListItem.h"
#include "Core/Source/GameObjects/HOGame/HOMechanics.h"
#include "Core/Source/Widgets/Label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace projecttest {
namespace {

struct SHOListInk {
    int white = 0;
    int red = 0;
};

// The lit pixels over the entry's rectangle, by colour.
SHOListInk HOListInkOver(const std::vector<uint32_t>& frame, zk::CHOListItem& entry) {
    SHOListInk ink;
    const zk::vec2 centre = entry.GetPositionAbsolute();
    const int left = std::max(0, int(centre.x - entry.GetWidth() * 0.5f));
    const int right = std::min(kHOListHallWidth, int(centre.x + entry.GetWidth() * 0.5f));
    const int top = std::max(0, int(centre.y - entry.GetHeight() * 0.5f));
    const int bottom = std::min(kHOListHallHeight, int(centre.y + entry.GetHeight() * 0.5f));
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const ZarnelTest::SPixelRgb p = ZarnelTest::PixelRgb(frame[size_t(y) * kHOListHallWidth + size_t(x)]);
            if (p.r > 150 && p.g > 150 && p.b > 150) ++ink.white;
            if (p.r > 150 && p.g < 80 && p.b < 80) ++ink.red;
        }
    return ink;
}

TEST(HOListPixels, AFoundEntryIsDrawnInTheFoundLook) {
    HOListHall hall({true});
    ASSERT_TRUE(hall.entered);
    hall.Assign({"Teapot", "Cup"});
    hall.UseGrid(1, 2);
    hall.Fill();
    const auto entries = hall.Entries();
    ASSERT_EQ(entries.size(), 2u);
    // The entries lie side by side in the list's area.
    for (const auto& entry : entries) {
        const zk::vec2 centre = entry->GetPositionAbsolute();
        EXPECT_GE(centre.x - entry->GetWidth() * 0.5f, kHOListCorner.x);
        EXPECT_LE(centre.x + entry->GetWidth() * 0.5f, kHOListCorner.x + kHOListSize.x);
        EXPECT_EQ(centre.y, kHOListCorner.y + kHOListSize.y * 0.5f);
    }

    hall.Frames(1);
    std::vector<uint32_t> frame = hall.Pixels();
    ASSERT_EQ(frame.size(), size_t(kHOListHallWidth) * kHOListHallHeight);
    const SHOListInk before = HOListInkOver(frame, *entries[0]);
    EXPECT_GT(before.white, 30) << "the name is drawn in the active look";
    EXPECT_EQ(before.red, 0);

    hall.MarkFound("Teapot");
    hall.List()->ItemFound(hall.Mechanics(), hall.Item("Teapot"), true);
    hall.Frames(1);
    frame = hall.Pixels();
    ASSERT_EQ(frame.size(), size_t(kHOListHallWidth) * kHOListHallHeight);
    const SHOListInk after = HOListInkOver(frame, *entries[0]);
    EXPECT_GT(after.red, 30) << "drawn in the found look";
    EXPECT_EQ(after.white, 0);
    const SHOListInk other = HOListInkOver(frame, *entries[1]);
    EXPECT_GT(other.white, 30) << "the cup is still to find";
    EXPECT_EQ(other.red, 0);
}

}  // namespace
}  // namespace projecttest
