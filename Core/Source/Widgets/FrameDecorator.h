#pragma once
// CFrameDecorator: an ornament pin of a frame (CFrame, Frame.h). A child
// object of the frame, not a widget: it moves its "Target object" to a
// chosen corner of the enclosing frame, optionally pushed along one side by
// a fixed or percentage "Offset". The frame applies its decorators whenever
// its size or geometry changes; a decorator applies itself when created or
// edited.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>

namespace zk {

class CFrame;
class CHierarchyObject2D;

class CFrameDecorator : public CHierarchyObject {
    ZK_RTTI_CLASS(CFrameDecorator)

public:
    // "Positioning": bits 0-3 the corner, bits 4-7 the side "Offset" pushes
    // along, bit 8 "Offset" in percent of the frame's width or height.
    static constexpr int32_t kCornerMask = 0xF;
    static constexpr int32_t kCornerTopRight = 2;
    static constexpr int32_t kCornerBottomLeft = 3;
    static constexpr int32_t kCornerBottomRight = 4;  // any other corner value is top left
    static constexpr int32_t kSideMask = 0xF0;
    static constexpr int32_t kSideVertical = 0x10;
    static constexpr int32_t kSideHorizontal = 0x20;  // any other side value pushes nowhere
    static constexpr int32_t kOffsetInPercent = 0x100;
    // Top left, no push.
    static constexpr int32_t kDefaultPositioning = 0x31;

    CFrameDecorator() noexcept = default;

    // Places the target in the frame's coordinate space, measured from the
    // frame's pivot; nothing without a live target.
    void Apply(CFrame& frame);
    // Applies with the nearest frame among the decorator's ancestors;
    // nothing when there is none.
    void Reapply();
    // The nearest ancestor that is a frame, empty when there is none.
    std::shared_ptr<CFrame> FindFrame() const;

    int32_t GetPositioning() const { return m_Positioning; }
    float GetOffset() const { return m_Offset; }

    // --- Inherited operations ---
    void OnCreate(bool loading) override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

private:
    reference_ptr<CHierarchyObject2D> m_TargetObject;  // "Target object"
    int32_t m_Positioning = kDefaultPositioning;       // "Positioning"
    float m_Offset = 0.0f;                             // "Offset"
};

// The point (before the frame's pivot is subtracted) where a decorator with
// that "Positioning" and "Offset" puts its target on a frame of that size.
// The pushed coordinate is the corner's plus the direction times the offset,
// with 0.5 added and the sum truncated toward zero (−10 gives −9).
vec2 FrameDecoratorPoint(int32_t positioning, float offset, float width, float height);

}  // namespace zk
