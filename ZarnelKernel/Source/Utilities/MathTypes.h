#pragma once
// Plain value types that reflected fields, values and variants carry. Floats
// throughout except vec2i; color is r, g, b, a with opaque white as default.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <cstdint>

namespace ZK_NS {

struct vec2 {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const vec2&, const vec2&) = default;
};

struct vec2i {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const vec2i&, const vec2i&) = default;
};

struct vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    friend bool operator==(const vec3&, const vec3&) = default;
};

struct color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    friend bool operator==(const color&, const color&) = default;
};

struct quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;
    friend bool operator==(const quaternion&, const quaternion&) = default;
};

// Row-major; identity by default.
struct matrix3 {
    float m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    friend bool operator==(const matrix3&, const matrix3&) = default;
};

struct matrix4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    friend bool operator==(const matrix4&, const matrix4&) = default;
};

static_assert(sizeof(vec2) == 8 && sizeof(vec2i) == 8 && sizeof(vec3) == 12);
static_assert(sizeof(color) == 16 && sizeof(quaternion) == 16);
static_assert(sizeof(matrix3) == 36 && sizeof(matrix4) == 64);

}  // namespace ZK_NS
