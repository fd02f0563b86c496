// The screen size as a vector of floats, read from the current project.

#include "Core/Source/Objects/WindowSize.h"

#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"

#include <utility>

namespace zk {

vec2 GetWindowSize() {
    const std::pair<int, int> size = GetProjectScreenSize();
    return vec2{static_cast<float>(size.first), static_cast<float>(size.second)};
}

}  // namespace zk
