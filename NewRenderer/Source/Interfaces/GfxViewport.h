#pragma once
// A viewport: a rectangle in units of its target's size plus how the pass
// clears it.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

namespace zk {

class IGfxViewport {
public:
    virtual ~IGfxViewport() = default;
    virtual float GetX() const = 0;
    virtual float GetY() const = 0;
    virtual float GetWidth() const = 0;
    virtual float GetHeight() const = 0;
    virtual bool SetRect(float x, float y, float width, float height) = 0;
    virtual bool GetClear() const = 0;
    virtual bool SetClear(bool clear) = 0;
    virtual const color* GetClearColor() const = 0;
    virtual bool SetClearColor(const color& clearColor) = 0;
};

class CGfxViewport : public IGfxViewport {
public:
    float GetX() const override { return m_X; }
    float GetY() const override { return m_Y; }
    float GetWidth() const override { return m_Width; }
    float GetHeight() const override { return m_Height; }
    bool SetRect(float x, float y, float width, float height) override;
    bool GetClear() const override { return m_Clear; }
    bool SetClear(bool clear) override;
    const color* GetClearColor() const override { return &m_ClearColor; }
    bool SetClearColor(const color& clearColor) override;

private:
    color m_ClearColor{0.0f, 0.0f, 0.0f, 1.0f};
    float m_X = 0.0f;
    float m_Y = 0.0f;
    float m_Width = 1.0f;
    float m_Height = 1.0f;
    bool m_Clear = true;
};

// The pixel rectangle of a viewport on a target of the given size: each
// fraction times the size, plus 0.5, truncated.
struct SPixelRect {
    int x, y, width, height;
};
SPixelRect ViewportToPixels(const IGfxViewport& viewport, unsigned targetWidth, unsigned targetHeight);

}  // namespace zk
