#pragma once
// Cutting a flat drawable's triangles to its clip quad. The quad is kept in
// world space; drawables map it into their own space first (through the
// inverse of their final transformation) and then cut their triangle list.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <vector>

namespace zk {

// The 24-byte vertex of the flat drawables (position, packed colour, one
// texture coordinate set).
struct SClipVertex {
    float x, y, z;
    uint32_t color;
    float u, v;
};
static_assert(sizeof(SClipVertex) == 24);

// Maps the four corners through the 2D part of `inverse` (row vectors) and
// reorders them so that they stay top-left, top-right, bottom-right,
// bottom-left in drawable space when the mapping mirrors.
void ClipQuadToLocal(const vec2 worldQuad[4], const matrix4& inverse, vec2 localQuad[4]);

// Cuts an indexed triangle list against the half-planes of the first
// edgeCount edges of the quad. Unchanged vertices are shared between the
// output triangles; new vertices interpolate x, y, u and v along the cut
// edge and copy z and the colour from the edge's first vertex. Unused
// vertices are dropped from the output.
void ClipTriangles(const std::vector<SClipVertex>& vertices, const std::vector<uint16_t>& indices, const vec2 quad[4],
                   int edgeCount, std::vector<SClipVertex>& outVertices, std::vector<uint16_t>& outIndices);

// The same for a plain triangle list (three vertices per triangle); the
// result is a plain triangle list too.
void ClipTriangleList(const std::vector<SClipVertex>& triangles, const vec2 quad[4], int edgeCount,
                      std::vector<SClipVertex>& out);

}  // namespace zk
