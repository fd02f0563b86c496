#pragma once
// Interfaces of the flat drawables the facade's factories hand out. Each
// carries the operations of IGfxObject2D; the operations of its own are
// declared with its drawable class.

#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zk {

class IGfxText2D : public virtual IGfxObject2D {};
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
class IGfxShaderCustom2D : public virtual IGfxObject2D {};
class IGfxAnimatedCustom2D : public virtual IGfxObject2D {};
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
