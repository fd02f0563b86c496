#pragma once
// Pieces the travel-map games share: the lower-case file names of the
// locations, the switchers a
// location's scene leads on with, the middle of a widget on the screen, and
// the check of a class's own field table against rows.

#include "Tests/Support/Game/MapGame.h"

#include "Core/Source/RTTI/ClassTypeInfo.h"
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

// One own field: its group, name, editor category, description, the flags
// it carries (within kMapCheckedFlags exactly these), whether it names an
// image, and the default's text (nullptr: an event, which holds no value).
struct SMapFieldRow {
    const char* group;
    const char* name;
    const char* category;
    const char* description;
    uint32_t flags;
    bool image;
    const char* defaultText;
};

extern const uint32_t kMapCheckedFlags;

// The rows' full names: "<group>.<name>", or the name alone.
std::string KeyOf(const SMapFieldRow& row);

// The type's own fields are the rows, in order, with the rows' group,
// category, description, flags and file filter; a new object of the made
// type (the type itself by default) carries the rows' defaults; an event
// offers the action classes and a choice no drop-down provider.
void ExpectOwnFieldTable(const zk::ClassTypeInfoPtr& type, const std::vector<SMapFieldRow>& rows,
                         const zk::ClassTypeInfoPtr& made = nullptr);

}  // namespace maptest
