#pragma once
// Types, enumerations and records of the gfx9 graphics layer. The names follow
// the device model the renderer's back end is written against; the numbering
// is this layer's own. Every enumeration has a Count entry (or a mask) so that
// out-of-range values can be refused.

#include <cstdint>
#include <string>

struct SDL_Window;

namespace plat::gfx9 {

using WindowHandle = SDL_Window*;  // an SDL window created with SDL_WINDOW_OPENGL
using Monitor = std::uintptr_t;    // display index + 1; 0 = none
using Color = std::uint32_t;       // A8R8G8B8: alpha in the top byte, then red, green, blue

constexpr std::uint32_t kRuntimeVersion = 32;  // the version CreateObject accepts
constexpr std::uint32_t kMaxStages = 8;        // texture stages and samplers

// Pixel and index formats.
enum class Format : std::uint32_t { Unknown, A8R8G8B8, X8R8G8B8, A8, DXT1, DXT3, DXT5, Index16, Index32, D24S8, Count };

enum class Pool : std::uint32_t { Default, Managed, SystemMem, Count };

// Resource usage bits.
namespace Usage {
constexpr std::uint32_t RenderTarget = 0x1;
constexpr std::uint32_t WriteOnly = 0x2;
constexpr std::uint32_t SoftwareProcessing = 0x4;
constexpr std::uint32_t Mask = 0x7;
}  // namespace Usage

// Lock flags of textures, surfaces and buffers.
namespace Lock {
constexpr std::uint32_t ReadOnly = 0x1;
constexpr std::uint32_t Discard = 0x2;
constexpr std::uint32_t Mask = 0x3;
}  // namespace Lock

// Clear flags.
namespace ClearFlag {
constexpr std::uint32_t Target = 0x1;
constexpr std::uint32_t ZBuffer = 0x2;
constexpr std::uint32_t Stencil = 0x4;
constexpr std::uint32_t Mask = 0x7;
}  // namespace ClearFlag

enum class DevType : std::uint32_t { Hal, Ref, Count };

// Behaviour flags of CreateDevice: exactly one vertex-processing bit.
namespace Create {
constexpr std::uint32_t SoftwareVertexProcessing = 0x1;
constexpr std::uint32_t HardwareVertexProcessing = 0x2;
constexpr std::uint32_t MixedVertexProcessing = 0x4;
constexpr std::uint32_t Multithreaded = 0x8;
constexpr std::uint32_t Mask = 0xF;
}  // namespace Create

enum class SwapEffect : std::uint32_t { Discard, Flip, Copy, Count };
enum class MultiSample : std::uint32_t { None, Count };
enum class BackBufferType : std::uint32_t { Mono, Count };

// Presentation intervals (values of PresentParameters and bits of the caps).
namespace PresentInterval {
constexpr std::uint32_t Default = 0x0;
constexpr std::uint32_t One = 0x1;
constexpr std::uint32_t Immediate = 0x80000000u;
}  // namespace PresentInterval

// Vertex format bits: position, normal, diffuse, specular, then the number of
// texture-coordinate sets (two floats each) in bits 4-7.
namespace FVF {
constexpr std::uint32_t XYZ = 0x01;
constexpr std::uint32_t Normal = 0x02;
constexpr std::uint32_t Diffuse = 0x04;
constexpr std::uint32_t Specular = 0x08;
constexpr std::uint32_t TexCountShift = 4;
constexpr std::uint32_t TexCountMask = 0xF0;
constexpr std::uint32_t Tex0 = 0x00;
constexpr std::uint32_t Tex1 = 0x10;
constexpr std::uint32_t Tex2 = 0x20;
constexpr std::uint32_t MaxTexSets = 2;
}  // namespace FVF

enum class PrimitiveType : std::uint32_t {
    PointList,
    LineList,
    LineStrip,
    TriangleList,
    TriangleStrip,
    TriangleFan,
    Count
};

enum class TransformState : std::uint32_t { World, View, Projection, Count };

// Render states; the value type of each is given beside it.
enum class RS : std::uint32_t {
    ZEnable,           // 0/1 (no depth buffer: kept only)
    ZWriteEnable,      // 0/1 (kept only)
    FillMode,          // Fill
    CullMode,          // Cull
    AlphaTestEnable,   // 0/1
    AlphaFunc,         // Cmp
    AlphaRef,          // 0-255
    AlphaBlendEnable,  // 0/1
    SrcBlend,          // Blend
    DestBlend,         // Blend
    BlendOp,           // BlendOp
    BlendFactor,       // Color
    Lighting,          // 0/1
    Ambient,           // Color
    ColorVertex,       // 0/1
    Count
};

enum class Fill : std::uint32_t { Point, Wireframe, Solid, Count };
enum class Cull : std::uint32_t { None, CW, CCW, Count };
enum class Cmp : std::uint32_t { Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always, Count };
enum class Blend : std::uint32_t {
    Zero,
    One,
    SrcColor,
    InvSrcColor,
    SrcAlpha,
    InvSrcAlpha,
    DestAlpha,
    InvDestAlpha,
    DestColor,
    InvDestColor,
    BlendFactor,
    InvBlendFactor,
    Count
};
enum class BlendOp : std::uint32_t { Add, Subtract, RevSubtract, Min, Max, Count };

// Sampler states.
enum class SAMP : std::uint32_t { AddressU, AddressV, MagFilter, MinFilter, MipFilter, Count };
enum class TextureAddress : std::uint32_t { Wrap, Mirror, Clamp, Count };
// Anisotropic is accepted and filters as Linear.
enum class TextureFilter : std::uint32_t { None, Point, Linear, Anisotropic, Count };

// Texture stage states.
enum class TSS : std::uint32_t {
    ColorOp,
    ColorArg1,
    ColorArg2,
    AlphaOp,
    AlphaArg1,
    AlphaArg2,
    TexCoordIndex,
    Constant,
    Count
};
enum class TOP : std::uint32_t { Disable, SelectArg1, SelectArg2, Modulate, Add, Subtract, BlendTextureAlpha, Count };
enum class TA : std::uint32_t { Diffuse, Current, Texture, Constant, Count };

enum class QueryType : std::uint32_t { Event, ResourceManager, Count };
namespace Issue {
constexpr std::uint32_t End = 0x1;
}  // namespace Issue
namespace GetDataFlag {
constexpr std::uint32_t Flush = 0x1;
}  // namespace GetDataFlag

// Capability bits.
namespace TextureCaps {
constexpr std::uint32_t Pow2 = 0x1;
constexpr std::uint32_t NonPow2Conditional = 0x2;
}  // namespace TextureCaps
namespace DevCaps {
constexpr std::uint32_t HwTransformAndLight = 0x1;
}  // namespace DevCaps
namespace CursorCaps {
constexpr std::uint32_t Color = 0x1;
constexpr std::uint32_t LowRes = 0x2;
}  // namespace CursorCaps
namespace PrimitiveMiscCaps {
constexpr std::uint32_t PerStageConstant = 0x1;
}  // namespace PrimitiveMiscCaps

struct Caps {
    DevType deviceType = DevType::Hal;
    std::uint32_t adapterOrdinal = 0;
    std::uint32_t devCaps = 0;
    std::uint32_t primitiveMiscCaps = 0;
    std::uint32_t textureCaps = 0;
    std::uint32_t cursorCaps = 0;
    std::uint32_t presentationIntervals = 0;
    std::uint32_t maxTextureWidth = 0;
    std::uint32_t maxTextureHeight = 0;
    std::uint32_t maxSimultaneousTextures = 0;
    std::uint32_t numSimultaneousRTs = 0;
};

struct DisplayMode {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t refreshRate = 0;
    Format format = Format::X8R8G8B8;
};

struct AdapterIdentifier {
    std::string driver;       // GL version text
    std::string description;  // GL renderer text
    std::string deviceName;   // the display's name
    std::uint32_t driverVersionHigh = 0;
    std::uint32_t driverVersionLow = 0;
    std::uint32_t vendorId = 0;
    std::uint32_t deviceId = 0;
    std::uint32_t subSysId = 0;
    std::uint32_t revision = 0;
};

struct PresentParameters {
    std::uint32_t backBufferWidth = 0;  // 0: the window's drawable size (windowed)
    std::uint32_t backBufferHeight = 0;
    Format backBufferFormat = Format::X8R8G8B8;
    std::uint32_t backBufferCount = 1;
    MultiSample multiSampleType = MultiSample::None;
    std::uint32_t multiSampleQuality = 0;
    SwapEffect swapEffect = SwapEffect::Discard;
    WindowHandle deviceWindow = nullptr;
    bool windowed = true;
    bool enableAutoDepthStencil = false;
    Format autoDepthStencilFormat = Format::D24S8;
    std::uint32_t flags = 0;
    std::uint32_t fullScreenRefreshRateInHz = 0;
    std::uint32_t presentationInterval = PresentInterval::Default;
};

struct Rect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};

struct Viewport {
    std::uint32_t x = 0, y = 0, width = 0, height = 0;
    float minZ = 0.0f, maxZ = 1.0f;
};

// Row-vector convention (v' = v x M), rows in memory order.
struct Matrix {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};

struct ColorValue {
    float r = 0, g = 0, b = 0, a = 0;
};

struct Material {
    ColorValue diffuse, ambient, specular, emissive;
    float power = 0.0f;
};

struct LockedRect {
    std::int32_t pitch = 0;
    void* bits = nullptr;
};

struct SurfaceDesc {
    Format format = Format::Unknown;
    std::uint32_t usage = 0;
    Pool pool = Pool::Default;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

struct VertexBufferDesc {
    std::uint32_t size = 0;
    std::uint32_t usage = 0;
    std::uint32_t fvf = 0;
    Pool pool = Pool::Managed;
};

struct IndexBufferDesc {
    std::uint32_t size = 0;
    std::uint32_t usage = 0;
    Format format = Format::Index16;
    Pool pool = Pool::Managed;
};

// Packs a colour from 0-255 channels.
constexpr Color ColorArgb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return ((a & 0xFF) << 24) | ((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF);
}

// Vertex size in bytes of a vertex format; 0 for an invalid format.
std::uint32_t FvfStride(std::uint32_t fvf);

}  // namespace plat::gfx9
