#pragma once
// A cursor request placed on a layer, and the 40 cursor types a preset
// gives images for.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <string>

namespace zk {

inline constexpr int kCursorTypeCount = 40;
// What GetCursorTypeIndex answers for a name that is no cursor type.
inline constexpr int kNotACursorType = 41;

// The type's name; "Unknown" outside 0 to 39.
const std::string& GetCursorTypeName(int type);
// The index of the name (exact, case-sensitive), else kNotACursorType.
int GetCursorTypeIndex(const std::string& name);

enum ECursorDisplayMode : int32_t {
    CursorNotShown = 0,  // the system arrow or nothing
    CursorShownAsSystem = 1,
    CursorShownAsObject = 2,
};

struct SCursorDescription {
    std::string Name;            // a cursor type, an image file, "system", or empty for none
    std::string ImageName;       // the preset's image for a type name; shown when not empty
    vec2 HotSpot{-1.0f, -1.0f};  // offset from the image centre, pixels, y down
    int32_t HotSpotType = 0;
    vec2 HintContextOffset{0.0f, 0.0f};
    vec2 Scale{1.0f, 1.0f};
    int32_t Layer = -1;
    float Rotation = 0.0f;
    color Color{1.0f, 1.0f, 1.0f, 1.0f};
    bool Visible = true;
    int32_t DisplayMode = CursorNotShown;
};

}  // namespace zk
