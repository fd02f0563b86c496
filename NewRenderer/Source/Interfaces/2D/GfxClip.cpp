#include "NewRenderer/Source/Interfaces/2D/GfxClip.h"

#include <cmath>
#include <utility>

namespace zk {
namespace {

constexpr float kOnEdge = 1e-5f;

struct HalfPlane {
    float nx, ny, offset;
    float Distance(const SClipVertex& v) const { return nx * v.x + ny * v.y + offset; }
};

HalfPlane MakeHalfPlane(const vec2& from, const vec2& to) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    HalfPlane plane{0.0f, 0.0f, 0.0f};
    if (length > 0.0f) {
        plane.nx = -dy / length;
        plane.ny = dx / length;
    }
    plane.offset = -(plane.nx * from.x + plane.ny * from.y);
    return plane;
}

SClipVertex Interpolate(const SClipVertex& a, const SClipVertex& b, float t) {
    SClipVertex v = a;  // z and colour from the edge's first vertex
    v.x = a.x + (b.x - a.x) * t;
    v.y = a.y + (b.y - a.y) * t;
    v.u = a.u + (b.u - a.u) * t;
    v.v = a.v + (b.v - a.v) * t;
    return v;
}

// Cuts every triangle against one half-plane; new vertices are appended.
void CutAgainst(const HalfPlane& plane, std::vector<SClipVertex>& vertices, std::vector<uint32_t>& triangles) {
    std::vector<uint32_t> kept;
    kept.reserve(triangles.size());
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const uint32_t corner[3] = {triangles[t], triangles[t + 1], triangles[t + 2]};
        float distance[3];
        int outside = 0;
        for (int i = 0; i < 3; ++i) {
            distance[i] = plane.Distance(vertices[corner[i]]);
            if (distance[i] < -kOnEdge) ++outside;
        }
        if (outside == 3) continue;
        if (outside == 0) {
            kept.insert(kept.end(), corner, corner + 3);
            continue;
        }
        uint32_t polygon[4];
        int count = 0;
        for (int i = 0; i < 3; ++i) {
            const int j = (i + 1) % 3;
            const bool inI = distance[i] >= -kOnEdge;
            const bool inJ = distance[j] >= -kOnEdge;
            if (inI) polygon[count++] = corner[i];
            if (inI != inJ) {
                const float t = distance[i] / (distance[i] - distance[j]);
                const SClipVertex cut = Interpolate(vertices[corner[i]], vertices[corner[j]], t);
                vertices.push_back(cut);
                polygon[count++] = static_cast<uint32_t>(vertices.size() - 1);
            }
        }
        for (int i = 1; i + 1 < count; ++i) {
            kept.push_back(polygon[0]);
            kept.push_back(polygon[i]);
            kept.push_back(polygon[i + 1]);
        }
    }
    triangles.swap(kept);
}

void Clip(std::vector<SClipVertex> vertices, std::vector<uint32_t> triangles, const vec2 quad[4], int edgeCount,
          std::vector<SClipVertex>& outVertices, std::vector<uint32_t>& outTriangles) {
    if (edgeCount > 4) edgeCount = 4;
    for (int e = 0; e < edgeCount && !triangles.empty(); ++e)
        CutAgainst(MakeHalfPlane(quad[e], quad[(e + 1) % 4]), vertices, triangles);
    // Keep only the vertices still in use, in first-use order.
    std::vector<int64_t> remap(vertices.size(), -1);
    outVertices.clear();
    outTriangles.clear();
    outTriangles.reserve(triangles.size());
    for (uint32_t index : triangles) {
        if (remap[index] < 0) {
            remap[index] = static_cast<int64_t>(outVertices.size());
            outVertices.push_back(vertices[index]);
        }
        outTriangles.push_back(static_cast<uint32_t>(remap[index]));
    }
}

}  // namespace

void ClipQuadToLocal(const vec2 worldQuad[4], const matrix4& inverse, vec2 localQuad[4]) {
    const float* m = inverse.m;
    for (int i = 0; i < 4; ++i) {
        const float x = worldQuad[i].x;
        const float y = worldQuad[i].y;
        localQuad[i] = {x * m[0] + y * m[4] + m[12], x * m[1] + y * m[5] + m[13]};
    }
    if (m[0] < 0.0f) {  // mirrored horizontally
        std::swap(localQuad[0], localQuad[1]);
        std::swap(localQuad[2], localQuad[3]);
    }
    if (m[5] < 0.0f) {  // mirrored vertically
        std::swap(localQuad[0], localQuad[3]);
        std::swap(localQuad[1], localQuad[2]);
    }
}

void ClipTriangles(const std::vector<SClipVertex>& vertices, const std::vector<uint16_t>& indices, const vec2 quad[4],
                   int edgeCount, std::vector<SClipVertex>& outVertices, std::vector<uint16_t>& outIndices) {
    std::vector<uint32_t> triangles;
    triangles.reserve(indices.size());
    // A triangle that names a missing vertex is dropped whole.
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        if (indices[t] >= vertices.size() || indices[t + 1] >= vertices.size() || indices[t + 2] >= vertices.size())
            continue;
        triangles.insert(triangles.end(), {indices[t], indices[t + 1], indices[t + 2]});
    }
    std::vector<uint32_t> result;
    Clip(vertices, std::move(triangles), quad, edgeCount, outVertices, result);
    outIndices.assign(result.begin(), result.end());
}

void ClipTriangleList(const std::vector<SClipVertex>& triangles, const vec2 quad[4], int edgeCount,
                      std::vector<SClipVertex>& out) {
    std::vector<uint32_t> indices(triangles.size() - triangles.size() % 3);
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<uint32_t>(i);
    std::vector<SClipVertex> vertices;
    std::vector<uint32_t> result;
    Clip(triangles, std::move(indices), quad, edgeCount, vertices, result);
    out.clear();
    out.reserve(result.size());
    for (uint32_t index : result) out.push_back(vertices[index]);
}

}  // namespace zk
