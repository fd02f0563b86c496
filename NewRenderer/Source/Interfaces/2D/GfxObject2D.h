#pragma once
// The base of every flat drawable: tint colour, alpha mode, clip quad and the
// per-frame update hook. A fully transparent blended or additive drawable is
// never drawn.

#include "NewRenderer/Source/Interfaces/GfxObject.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>

namespace zk {

// How a 2D drawable blends while drawn.
enum : int {
    kAlphaOpaque = 0,
    kAlphaBlended = 1,
    kAlphaAdditive = 2,
    kAlphaSubtractive = 3,
    kAlphaColorFill = 4,
};

class IGfxObject2D : public virtual IGfxObject {
public:
    virtual const color* GetColor() const = 0;
    virtual bool SetColor(const color& tint) = 0;
    virtual int GetAlphaMode() const = 0;
    virtual bool SetAlphaMode(int mode) = 0;
    virtual void Update(float elapsedSeconds) = 0;
    // Whether Update does anything: owners pass over the update of a drawable
    // that answers false. The answer stays the same for the drawable's life.
    virtual bool HasFrameUpdate() const = 0;
    virtual bool IsClipped() const = 0;
    virtual bool SetClipped(bool clipped) = 0;
    // Corners in world space, cyclic from the top-left; the clipper uses the
    // first edgeCount edges (0 to 4).
    virtual bool SetClipQuad(const vec2 corners[4], int edgeCount) = 0;
    // The clip quad is in world space: a moved drawable must be cut again.
    virtual void RefreshClip() = 0;
    virtual void NotifyReserved() = 0;
};

class CGfxObject2D : public CGfxObject, public virtual IGfxObject2D {
public:
    CGfxObject2D() = default;

    const color* GetColor() const override { return &m_Color; }
    bool SetColor(const color& tint) override;
    int GetAlphaMode() const override { return m_AlphaMode; }
    bool SetAlphaMode(int mode) override;
    void Update(float elapsedSeconds) override;
    // A kind whose Update does nothing answers false and makes Update final,
    // so that no kind derived from it can add an update that goes unrun.
    bool HasFrameUpdate() const override { return true; }
    bool IsClipped() const override { return m_Clipped; }
    bool SetClipped(bool clipped) override;
    bool SetClipQuad(const vec2 corners[4], int edgeCount) override;
    void RefreshClip() override;
    void NotifyReserved() override;

    bool IsRenderable() const override;
    // The geometry must be rebuilt before the next draw.
    virtual void InvalidateGeometry();

    const vec2* GetClipQuad() const { return m_ClipQuad; }
    int GetClipEdgeCount() const { return m_ClipEdgeCount; }

protected:
    color m_Color;
    int m_AlphaMode = kAlphaBlended;
    bool m_Clipped = false;
    vec2 m_ClipQuad[4];
    int m_ClipEdgeCount = 0;
};

// A vertex colour word A·2^24 + R·2^16 + G·2^8 + B, each channel the component
// times 255, truncated (components are not clamped).
uint32_t PackVertexColor(const color& value);

}  // namespace zk
