#include "NewRenderer/Source/Interfaces/GfxFrameMath.h"

#include "NewRenderer/Source/Interfaces/GfxObject.h"

namespace zk {

int RoundHalfUp(float x) { return static_cast<int>(x + 0.5f); }

matrix4 MakePixelProjection(float a, float b) {
    matrix4 m;
    if (a <= 0.0f || b <= 0.0f) return m;
    m.m[0] = 2.0f / a;
    m.m[5] = -2.0f / b;
    m.m[10] = -0.5f;
    m.m[12] = -1.0f;
    m.m[13] = 1.0f;
    return m;
}

matrix4 MakeTargetProjection(uint32_t tag, int width, int height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    matrix4 turn;
    switch (tag) {
        case 0:
            return MakePixelProjection(w, h);
        case 1:
            turn.m[0] = 0, turn.m[1] = 1, turn.m[4] = -1, turn.m[5] = 0;
            return MultiplyMatrices(MakePixelProjection(h, w), turn);
        case 2:
            turn.m[0] = -1, turn.m[5] = -1;
            return MultiplyMatrices(MakePixelProjection(w, h), turn);
        case 3:
            turn.m[0] = 0, turn.m[1] = -1, turn.m[4] = 1, turn.m[5] = 0;
            return MultiplyMatrices(MakePixelProjection(h, w), turn);
        default:
            return matrix4{};
    }
}

matrix4 MakeTranslation(float x, float y, float z) {
    matrix4 m;
    m.m[12] = x;
    m.m[13] = y;
    m.m[14] = z;
    return m;
}

matrix4 MakeScale(float x, float y, float z) {
    matrix4 m;
    m.m[0] = x;
    m.m[5] = y;
    m.m[10] = z;
    return m;
}

SLetterbox ComputeLetterbox(int pictureWidth, int pictureHeight, int windowWidth, int windowHeight, bool fit) {
    SLetterbox box{windowWidth, windowHeight, 0.0f, 0.0f};
    if (!fit && pictureWidth > 0 && pictureHeight > 0 && windowHeight > 0) {
        const float aspect = static_cast<float>(pictureWidth) / static_cast<float>(pictureHeight);
        const float windowAspect = static_cast<float>(windowWidth) / static_cast<float>(windowHeight);
        if (aspect < windowAspect) {
            box.width = RoundHalfUp(static_cast<float>(windowHeight) * aspect);
        } else {
            box.height = RoundHalfUp(static_cast<float>(windowWidth) / aspect);
        }
    }
    box.offsetX = static_cast<float>(windowWidth - box.width) * 0.5f;
    box.offsetY = static_cast<float>(windowHeight - box.height) * 0.5f;
    return box;
}

}  // namespace zk
