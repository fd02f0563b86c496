#include "Core/Source/Cursor/CursorDescription.h"

#include <array>

namespace zk {
namespace {

const std::array<std::string, kCursorTypeCount>& TypeNames() {
    static const std::array<std::string, kCursorTypeCount> names = {
        "Default",
        "Pointer",
        "Hand",
        "Dragging",
        "Text",
        "Wait",
        "Help",
        "Close Up",
        "Pick Up",
        "Use",
        "Question Mark",
        "Nav Back",
        "Nav Forward",
        "Nav Forward Left",
        "Nav Forward Right",
        "Nav Up",
        "Nav Down",
        "Nav Left",
        "Nav Right",
        "Speech",
        "Nav Down Left",
        "Nav Down Right",
        "HO Punish",
        "Gears",
        "Custom 1",
        "Custom 2",
        "Custom 3",
        "Custom 4",
        "Custom 5",
        "Custom 6",
        "Custom 7",
        "Custom 8",
        "Custom 9",
        "Custom 10",
        "Comment",
        "Pointer Active",
        "Inv Item",
        "Inv Item Active",
        "Static Item",
        "Static Item Active",
    };
    return names;
}

}  // namespace

const std::string& GetCursorTypeName(int type) {
    static const std::string unknown = "Unknown";
    if (type < 0 || type >= kCursorTypeCount) return unknown;
    return TypeNames()[static_cast<size_t>(type)];
}

int GetCursorTypeIndex(const std::string& name) {
    const auto& names = TypeNames();
    for (int i = 0; i < kCursorTypeCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return kNotACursorType;
}

}  // namespace zk
