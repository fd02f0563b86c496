#pragma once
// The hover overlay the active and passive elements draw over their picture
// while the pointer is on them: an additive copy of the picture that fades
// in at the highlight settings' rate, and out again when the pointer leaves.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CHierarchyObject2D;
class IGfxImage2D;
struct SObjectHighlightRecord;

// The overlay's fade: fading in, fading out, or still.
enum EHighlightFade : int32_t { kHighlightFadeIn = 0, kHighlightFadeOut = 1, kHighlightIdle = 2 };

struct SHoverOverlay {
    std::shared_ptr<IGfxImage2D> image;
    float level = 0.0f;
    int32_t fade = kHighlightIdle;

    // Starts the fade in; the overlay is made on first use, when the record
    // is enabled and the owner has a picture (and a renderer).
    void Show(CHierarchyObject2D& owner, const std::string& texture, const SObjectHighlightRecord& record);
    void Hide();
    // One frame of the fade, then the colour.
    void Step(const SObjectHighlightRecord& record, float timeStep, const color& absolute);
    // The owner's absolute colour with its alpha scaled by the level and
    // the record's intensity.
    void Tint(const SObjectHighlightRecord& record, const color& absolute);
    void Resize(float width, float height);
};

}  // namespace zk
