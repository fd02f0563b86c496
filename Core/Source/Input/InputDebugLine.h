#pragma once
// One line of the input debug overlay: its text and colour.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <string>

namespace zk {

struct SInputDebugLine {
    std::string text;
    color textColor{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace zk
