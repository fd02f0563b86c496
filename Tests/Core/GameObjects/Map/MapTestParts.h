#pragma once
// Pieces the travel-map games share: the lower-case file names of the
// locations, the switchers a
// location's scene leads on with, the middle of a widget on the screen, and
// the flags the field tables check.

#include "Tests/Support/Game/MapGame.h"

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {
class CHierarchyObject2D;
class CProject_Location;
}  // namespace zk

namespace maptest {

std::string LowerCase(std::string text);

// A location switcher per (name, target) under the parent, 100 x 80, the
// first at the point and each next one further right by the step.
void AddSwitcherRow(projecttest::FileBuilder& file, const zk::HierarchyObjectPtr& parent,
                    const std::vector<std::pair<std::string, std::shared_ptr<zk::CProject_Location>>>& switchers,
                    const zk::vec2& first, float step);

// The middle of the widget on the screen.
zk::vec2 MiddleOnScreen(zk::CHierarchyObject2D& widget);

// Frames of the length until the seconds have passed.
void AdvanceInFrames(projecttest::MapGame& game, double seconds, double frame);

// The flags the map classes decide themselves, for the field tables.
extern const uint32_t kMapCheckedFlags;

}  // namespace maptest
