#pragma once
// What an animated custom drawable holds, read back from the null
// renderer's vertex buffer after the drawable's upload.

#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"

#include <memory>
#include <vector>

namespace visualtest {

struct SClothReadVertex {
    float x = 0.0f, y = 0.0f;
    float u = 0.0f, v = 0.0f;
};

// The uploaded vertices in buffer order; empty when nothing was uploaded.
std::vector<SClothReadVertex> ReadAnimatedVertices(const std::shared_ptr<zk::IGfxAnimatedCustom2D>& drawable);

}  // namespace visualtest
