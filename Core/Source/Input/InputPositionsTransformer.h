#pragma once
// Maps a window client position into a game position: offset, then scale,
// then a clamp; a separate rectangle only reports whether the point was
// inside the game's valid area.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

namespace zk {

class IInputPositionsTransformer {
public:
    virtual ~IInputPositionsTransformer() = default;
    virtual void SetOffset(const vec2& offset) = 0;
    virtual void SetScale(const vec2& scale) = 0;
    virtual const vec2& GetOffset() = 0;
    virtual const vec2& GetScale() = 0;
    // Stored as given; a minimum above its maximum wins when clamping.
    virtual void SetClampRect(const vec2& min, const vec2& max) = 0;
    virtual void SetValidRect(const vec2& min, const vec2& max) = 0;
    virtual const vec2& GetClampMin() = 0;
    virtual const vec2& GetClampMax() = 0;
    virtual const vec2& GetValidMin() = 0;
    virtual const vec2& GetValidMax() = 0;
    virtual bool WasLastInside() = 0;
    virtual vec2 Transform(const vec2& windowPosition) = 0;
    // While input is locked the hierarchies find no widget under the
    // pointer, so nothing is hovered, pressed or dragged.
    virtual void SetInputLocked(bool locked) = 0;
    virtual bool IsInputLocked() = 0;
};

class CInputPositionsTransformer : public IInputPositionsTransformer {
public:
    void SetOffset(const vec2& offset) override { m_Offset = offset; }
    void SetScale(const vec2& scale) override { m_Scale = scale; }
    const vec2& GetOffset() override { return m_Offset; }
    const vec2& GetScale() override { return m_Scale; }
    void SetClampRect(const vec2& min, const vec2& max) override;
    void SetValidRect(const vec2& min, const vec2& max) override;
    const vec2& GetClampMin() override { return m_ClampMin; }
    const vec2& GetClampMax() override { return m_ClampMax; }
    const vec2& GetValidMin() override { return m_ValidMin; }
    const vec2& GetValidMax() override { return m_ValidMax; }
    bool WasLastInside() override { return m_LastInside; }
    // A NaN coordinate comes out as the clamp minimum, so nothing downstream
    // (hit tests, recognisers) ever sees NaN.
    vec2 Transform(const vec2& windowPosition) override;
    void SetInputLocked(bool locked) override { m_InputLocked = locked; }
    bool IsInputLocked() override { return m_InputLocked; }

private:
    vec2 m_Offset{0.0f, 0.0f};
    vec2 m_Scale{1.0f, 1.0f};
    vec2 m_ClampMin{-100000.0f, -100000.0f};
    vec2 m_ClampMax{100000.0f, 100000.0f};
    vec2 m_ValidMin{-100000.0f, -100000.0f};
    vec2 m_ValidMax{100000.0f, 100000.0f};
    bool m_LastInside = false;
    bool m_InputLocked = false;
};

}  // namespace zk
