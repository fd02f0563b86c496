#pragma once
// Interfaces of the flat drawables the facade's factories hand out. Each
// carries the operations of IGfxObject2D; the operations of its own are
// declared with its drawable class.

#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class IGfxFont;

// Colour runs of a text: (first character, ARGB colour) pairs sorted by the
// first character; a character takes the colour of the last run starting
// at or before it.
struct SColorRunList {
    std::vector<std::pair<int32_t, uint32_t>> runs;
};

// One line of UTF-8 text in one font: a quad per character, colour runs, the
// font's shadow, snapped to whole pixels at its natural size.
class IGfxText2D : public virtual IGfxObject2D {
public:
    virtual const std::string& GetText() const = 0;
    virtual bool SetText(const std::string& text) = 0;
    virtual const std::string& GetFontName() const = 0;
    virtual bool SetFontName(const std::string& name) = 0;
    virtual void SetColorRuns(const std::shared_ptr<SColorRunList>& runs) = 0;
    virtual std::shared_ptr<SColorRunList> GetColorRuns() const = 0;
    virtual float GetTextWidth() = 0;
    virtual float GetTextHeight() = 0;
    virtual bool SetPixelSnapping(bool snapping) = 0;
    virtual bool GetPixelSnapping() const = 0;
    // 0 left / top, 1 centre, other values right / bottom; they move only the
    // pivot of pixel snapping.
    virtual bool SetHorizontalAlignment(int alignment) = 0;
    virtual bool SetVerticalAlignment(int alignment) = 0;
    virtual int GetHorizontalAlignment() const = 0;
    virtual int GetVerticalAlignment() const = 0;
    virtual std::shared_ptr<IGfxFont> GetFont() = 0;
    virtual float GetFontAscent() = 0;
    virtual float GetFontDescent() = 0;
    virtual float GetFontHeight() = 0;
    virtual float GetLineHeight() = 0;
    virtual float GetMeasuredTop() = 0;
    virtual float GetMeasuredBottom() = 0;
    virtual float GetMeasuredHeight() = 0;
};
// A picture stored as "_left", "_center" and "_right" atlas entries (or one
// image), drawn as one: a window of the whole picture over the rectangle.
class IGfxWideImage2D : public virtual IGfxObject2D {
public:
    virtual const std::string& GetTextureName() const = 0;
    virtual bool SetTextureName(const std::string& name) = 0;
    virtual bool SetUVRect(float u0, float v0, float u1, float v1) = 0;
    virtual float GetImageWidth() = 0;
    virtual float GetImageHeight() = 0;
    virtual float GetWidth() const = 0;
    virtual float GetHeight() const = 0;
    virtual bool SetSize(float width, float height) = 0;
};
// A free-form mesh built vertex by vertex (Begin ... End) or edited in place
// (BeginEdit ... EndEdit): positions, colours, two coordinate sets and 16-bit
// indices, drawn as a triangle list (1) or a line list (2) with up to two
// textures.
class IGfxCustom2D : public virtual IGfxObject2D {
public:
    virtual bool Reserve(int type, uint32_t vertexCount, uint32_t primitiveCount) = 0;
    virtual bool Begin(int type) = 0;
    virtual bool End() = 0;
    virtual bool BeginEdit() = 0;
    virtual bool EndEdit() = 0;
    virtual void Clear() = 0;
    virtual void AddVertex(float x, float y, float z) = 0;
    virtual void AddVertex(const vec3& position) = 0;
    virtual void AddVertex(float x, float y) = 0;
    virtual void AddVertex(const vec2& position) = 0;
    virtual void AddColor(const color& vertexColor) = 0;
    virtual void AddUV(float u, float v) = 0;
    virtual void AddUV2(float u, float v) = 0;
    virtual void AddIndex(uint16_t index) = 0;
    virtual void AddTriangle(uint16_t a, uint16_t b, uint16_t c) = 0;
    virtual void AddQuad(uint16_t a, uint16_t b, uint16_t c, uint16_t d) = 0;
    virtual int GetPrimitiveCount() const = 0;
    virtual void SetPrimitiveCount(int count) = 0;
    virtual bool SetTextureName(const std::string& name) = 0;
    virtual bool SetTexture2Name(const std::string& name) = 0;
    virtual bool GetTextureEnabled() const = 0;
    virtual bool EnableTexture(bool enable) = 0;
    virtual bool GetTexture2Enabled() const = 0;
    virtual bool EnableTexture2(bool enable) = 0;
    virtual int GetTexture2AlphaOp() const = 0;
    virtual bool SetTexture2AlphaOp(int operation) = 0;
    virtual int GetTexture2ColorOp() const = 0;
    virtual bool SetTexture2ColorOp(int operation) = 0;
    virtual bool SetWireframe(bool wireframe) = 0;
    virtual bool IsWireframe() const = 0;
    virtual bool SetCullMode(int mode) = 0;
    virtual int GetCullMode() const = 0;
};
// A mesh for a programmable pipeline: a named shader program, up to four
// named textures and named shader variables.
class IGfxShaderCustom2D : public virtual IGfxObject2D {
public:
    virtual void SetShaderName(const std::string& name) = 0;
    virtual const std::string& GetShaderName() const = 0;
    virtual bool Reserve(int type, uint32_t spare, uint32_t count) = 0;
    virtual void Begin(int type) = 0;
    virtual void End() = 0;
    virtual void Clear() = 0;
    virtual void AddVertex(float x, float y, float z) = 0;
    virtual void AddVertex(const vec3& position) = 0;
    virtual void AddVertex(float x, float y) = 0;
    virtual void AddVertex(const vec2& position) = 0;
    virtual void AddColor(const color& vertexColor) = 0;
    virtual void AddUV(float u, float v) = 0;
    virtual void AddUV2(float u, float v) = 0;
    virtual void AddIndex(uint16_t index) = 0;
    virtual void AddTriangle(uint16_t a, uint16_t b, uint16_t c) = 0;
    virtual void AddQuad(uint16_t a, uint16_t b, uint16_t c, uint16_t d) = 0;
    virtual int GetPrimitiveCount() const = 0;
    virtual void SetPrimitiveCount(int count) = 0;
    virtual bool SetTextureName(uint8_t slot, const std::string& name) = 0;
    virtual const std::string& GetTextureName(uint8_t slot) const = 0;
    virtual void SetTextureRepeat(uint8_t slot, bool repeat) = 0;
    virtual bool GetTextureRepeat(uint8_t slot) const = 0;
    virtual void SetShaderMatrices4(const std::string& name, const float* data, int count) = 0;
    virtual void SetShaderMatrices3(const std::string& name, const float* data, int count) = 0;
    virtual void SetShaderValues1(const std::string& name, const float* data, int count) = 0;
    virtual void SetShaderValues0(const std::string& name, const int32_t* data, int count) = 0;
    virtual void SetShaderMatrix4(const std::string& name, const float* data) = 0;
    virtual void SetShaderMatrix3(const std::string& name, const float* data) = 0;
    virtual void SetShaderValue1(const std::string& name, const float* data) = 0;
    virtual void SetShaderValue0(const std::string& name, const int32_t* data) = 0;
    virtual void SetShaderVarFlipY(const std::string& name) = 0;
};
// A mesh with one coordinate set whose texture may be a movie or a frame
// sequence; the animation controls go to that element.
class IGfxAnimatedCustom2D : public virtual IGfxObject2D {
public:
    virtual bool Reserve(int type, uint32_t vertexCount, uint32_t primitiveCount) = 0;
    virtual bool Begin(int type) = 0;
    virtual bool End() = 0;
    virtual bool BeginEdit() = 0;
    virtual bool EndEdit() = 0;
    virtual void Clear() = 0;
    virtual void AddVertex(float x, float y, float z) = 0;
    virtual void AddVertex(float x, float y) = 0;
    virtual void AddVertex(const vec3& position) = 0;
    virtual void AddVertex(const vec2& position) = 0;
    virtual void AddColor(const color& vertexColor) = 0;
    virtual void AddUV(float u, float v) = 0;
    virtual void AddIndex(uint16_t index) = 0;
    virtual void AddTriangle(uint16_t a, uint16_t b, uint16_t c) = 0;
    virtual void AddQuad(uint16_t a, uint16_t b, uint16_t c, uint16_t d) = 0;
    virtual int GetPrimitiveCount() const = 0;
    virtual void SetPrimitiveCount(int count) = 0;
    virtual bool SetTextureName(const std::string& name) = 0;
    virtual bool PlayAnimation(bool looped) = 0;
    virtual bool StopAnimation() = 0;
    virtual bool PauseAnimation() = 0;
    virtual bool ResumeAnimation() = 0;
    virtual bool IsAnimationPlaying() const = 0;
    virtual bool IsAnimationPaused() const = 0;
    virtual bool IsAnimationLooped() const = 0;
    virtual bool SetAnimationLooped(bool looped) = 0;
    virtual int GetAnimationFrameCount() const = 0;
    virtual int GetAnimationFrame() const = 0;
    virtual bool SetAnimationFrame(int frame) = 0;
    virtual bool HasAnimationLooped() const = 0;
    virtual bool HasAnimationFinished() const = 0;
    virtual float AnimationFrameToTime(int frame) const = 0;
    virtual int AnimationTimeToFrame(float seconds) const = 0;
};
// One particle as the effects hand it over (56 bytes).
struct SGfxParticle {
    float x, y;
    float reserved;  // carried along, not read by the drawable
    float rotation;  // radians
    float width, height;
    float r, g, b, a;
    float ua, va, ub, vb;
};
static_assert(sizeof(SGfxParticle) == 56);

// One emitter's particles as textured, coloured, rotated quads.
class IGfxParticleEmitter2D : public virtual IGfxObject2D {
public:
    virtual const std::string* GetTextureName() const = 0;
    virtual bool SetTextureName(const std::string& name) = 0;
    virtual bool SetParticles(const std::vector<SGfxParticle>& particles) = 0;
};

}  // namespace zk
