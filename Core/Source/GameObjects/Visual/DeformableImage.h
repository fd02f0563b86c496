#pragma once
// CDeformableImage: a widget showing an image, possibly an animated one, on
// a grid mesh whose vertices are twisted around the image centre. The twist
// is strongest in the middle and fades to nothing at half the image size (a
// swirl); its amount, "Deformation", is a field so scenarios and property
// changes can animate it. The image plays its frames like an animated panel,
// with start, stop, loop and end events.

#include "Core/Source/Widgets/Widget.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class IGfxAnimatedCustom2D;

class CDeformableImage : public CWidget {
    ZK_RTTI_CLASS(CDeformableImage)

public:
    // Bits of the flag word (the widget's are below 0x40).
    static constexpr uint32_t kAutostartOnceBit = 0x40;
    static constexpr uint32_t kLoopedBit = 0x80;
    static constexpr uint32_t kAutostartBit = 0x100;
    static constexpr uint32_t kPlayingBit = 0x200;
    static constexpr uint32_t kPausedBit = 0x400;
    // Segment counts are kept in these bounds: below 2 the grid step divides
    // by zero.
    static constexpr int32_t kMinSegments = 2;
    static constexpr int32_t kMaxSegments = 40;

    CDeformableImage() noexcept { m_BoolFields |= kAutostartOnceBit; }
    ~CDeformableImage() override;

    // --- Operations added by the class, in their order ---
    // From frame 0 (with "Looped") unless playing; fires "OnStart" and the
    // "OnPlay" actions.
    virtual void Play();
    // Stops a playing image; no event.
    virtual void Stop();

    bool IsBusy(float& remainingTime) override;
    void FastForward() override;
    void Update(float timeStep) override;
    void EnterLocation() override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    // Replaces the drawable by a new one holding the twisted grid.
    void RebuildMesh();
    // The unit mesh centred on 0 covers the widget's rectangle.
    void UpdateTransform();
    // Moves every vertex to its twisted place; coordinates stay.
    void ApplyDeformation();

    // The twisted unit position of the grid point in row and column.
    vec2 TwistedPoint(int32_t row, int32_t column) const;

    bool IsLooped() const { return (m_BoolFields & kLoopedBit) != 0; }
    bool IsAutostart() const { return (m_BoolFields & kAutostartBit) != 0; }
    bool IsAutostartOnce() const { return (m_BoolFields & kAutostartOnceBit) != 0; }
    bool IsPlayingBit() const { return (m_BoolFields & kPlayingBit) != 0; }
    bool IsPausedBit() const { return (m_BoolFields & kPausedBit) != 0; }
    int32_t GetSegmentsX() const { return m_SegmentsX; }
    int32_t GetSegmentsY() const { return m_SegmentsY; }
    float GetDeformation() const { return m_Deformation; }
    int32_t GetPreviewFrame() const { return m_PreviewFrame; }
    const std::shared_ptr<IGfxAnimatedCustom2D>& GetDrawable() const { return m_Drawable; }
    bool IsMeshBuilt() const { return m_MeshBuilt; }

private:
    // Blend mode, texture, colour, visibility and frame to the drawable.
    void ApplyDrawableState();
    // Brings both counts into their bounds; true when one was outside.
    bool ClampSegments();
    void SetBit(uint32_t bit, bool on);
    void FireEndEvents();

    std::string m_TextureName;      // "Texture Name"
    uint32_t m_AlphaBlendMode = 1;  // "Alpha Blend Mode"
    int32_t m_SegmentsX = 8;        // "Segments X"
    int32_t m_SegmentsY = 8;        // "Segments Y"
    float m_Deformation = 0.0f;     // "Deformation"
    int32_t m_PreviewFrame = 0;     // "Preview Frame"
    std::shared_ptr<IGfxAnimatedCustom2D> m_Drawable;
    bool m_MeshBuilt = false;
};

}  // namespace zk
