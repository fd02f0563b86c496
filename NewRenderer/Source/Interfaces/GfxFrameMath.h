#pragma once
// The arithmetic of a frame: pass projections by target tag and the
// letterbox of the intermediate texture.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>

namespace zk {

// x + 0.5 truncated toward zero.
int RoundHalfUp(float x);

// Orthographic pixel projection of a × b with (0, 0) at the top-left and y
// down, depth 0 to 2; the identity when a or b is not positive.
matrix4 MakePixelProjection(float a, float b);

// The projection of a pass drawn w × h pixels into a target of this tag: 0
// upright, 1 and 3 a quarter turn either way, 2 a half turn, any other tag
// the identity.
matrix4 MakeTargetProjection(uint32_t tag, int width, int height);

matrix4 MakeTranslation(float x, float y, float z);
matrix4 MakeScale(float x, float y, float z);

// Where the intermediate picture of the given size goes in a window of
// windowWidth × windowHeight: the whole window when fit, else the largest
// rectangle of the picture's aspect, centred.
struct SLetterbox {
    int width;
    int height;
    float offsetX;
    float offsetY;
};
SLetterbox ComputeLetterbox(int pictureWidth, int pictureHeight, int windowWidth, int windowHeight, bool fit);

}  // namespace zk
