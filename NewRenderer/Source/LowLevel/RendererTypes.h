#pragma once
// Plain values shared by the low-level renderer, its resources and its back
// ends: state codes, display modes, window descriptions, texture
// descriptions and the statistics block.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>

namespace zk {

// Blend factors.
enum : int {
    kBlendZero = 0,
    kBlendOne = 1,
    kBlendSrcColor = 2,
    kBlendInvSrcColor = 3,
    kBlendSrcAlpha = 4,
    kBlendInvSrcAlpha = 5,
    kBlendDestAlpha = 6,
    kBlendInvDestAlpha = 7,
    kBlendDestColor = 8,
    kBlendInvDestColor = 9,
    kBlendBlendColor = 10,
    kBlendInvBlendColor = 11,
};

// Blend operations.
enum : int { kBlendOpAdd = 0, kBlendOpSubtract = 1, kBlendOpRevSubtract = 2, kBlendOpMin = 3, kBlendOpMax = 4 };

// Alpha-test comparisons.
enum : int {
    kCmpNever = 0,
    kCmpLess = 1,
    kCmpEqual = 2,
    kCmpLessEqual = 3,
    kCmpGreater = 4,
    kCmpNotEqual = 5,
    kCmpGreaterEqual = 6,
    kCmpAlways = 7,
};

enum : int { kCullClockwise = 0, kCullCounterClockwise = 1, kCullNone = 2 };
enum : int { kDrawPoints = 0, kDrawWireframe = 1, kDrawSolid = 2 };
enum : int { kWrapRepeat = 0, kWrapClamp = 1 };
// 0 and 1 both sample the nearest texel.
enum : int { kFilterPoint = 0, kFilterPoint2 = 1, kFilterLinear = 2 };

// Stage operations (colour and alpha); other values leave the stage as it was.
enum : int {
    kStageOpModulate = 0,
    kStageOpAdd = 1,
    kStageOpSubtract = 2,
    kStageOpSelectArg1 = 3,
    kStageOpSelectArg2 = 4,
    kStageOpBlendTextureAlpha = 5,
};

// Stage arguments; 4-7 behave as the texture.
enum : int { kStageArgCurrent = 0, kStageArgTexture = 1, kStageArgConstant = 2, kStageArgDiffuse = 3 };

// Primitive types; any other type draws nothing.
enum : int { kPrimitiveTriangleList = 1, kPrimitiveLineList = 2 };

// Resource kinds answered by IRendererRes::GetType.
enum : int {
    kResIndexBuffer = 1,
    kResVertexBuffer = 2,
    kResTexture = 3,
    kResRenderWindow = 4,
    kResRenderTexture = 5,
    kResVertexDef = 6,
};

// Back-end type numbers answered by IRenderer::GetBackEndType.
enum : int { kBackEndDevice = 0, kBackEndNull = -1 };

inline constexpr int kMaxTextureStages = 8;

// One entry of IRenderer::GetDisplayModes.
struct SAdapterDisplayMode {
    uint16_t adapter = 0;
    uint16_t refreshRate = 0;  // hertz
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const SAdapterDisplayMode&, const SAdapterDisplayMode&) = default;
};

// Base of the platform's window descriptions; callers build one for the
// duration of a call.
class OsData {
public:
    virtual ~OsData() = default;
};

class OsWinData : public OsData {
public:
    OsWinData() = default;
    explicit OsWinData(void* handle) : windowHandle(handle) {}
    void* windowHandle = nullptr;  // the host's native window
};

// The argument of IRenderer::CreateTexture.
struct STextureDesc {
    const void* data = nullptr;  // may be null for an empty uncompressed texture
    int32_t dataSize = 0;        // bytes
    int32_t format = 0;          // texture format code
    int32_t width = 0;
    int32_t height = 0;
    int32_t reserved = 0;  // every caller passes 0; no back end reads it
};

// Counts and bytes of one kind of device resource.
struct SResourceStatistics {
    int32_t createdThisFrame = 0;  // per-frame counters, cleared at frame end
    int32_t releasedThisFrame = 0;
    int32_t liveCount = 0;  // live device objects
    int32_t liveBytes = 0;  // and their bytes
};

inline constexpr int32_t kDefaultTextureStackBudget = 0x2000000;  // 32 MiB

// The 49-int statistics block of one frame.
struct SFrameStatistics {
    int32_t valid = 0;
    SResourceStatistics textures;
    SResourceStatistics vertexBuffers;
    SResourceStatistics indexBuffers;
    int32_t deviceReport[33] = {};  // filled by a back end with a device
    int32_t textureStackBudget = kDefaultTextureStackBudget;
    int32_t textureStackBytes = 0;
    int32_t textureStackCount = 0;
};
static_assert(sizeof(SFrameStatistics) == 49 * sizeof(int32_t));

}  // namespace zk
