#pragma once
// What the rotor and the carousel share of their card rings: the keyframes
// built from the ring's fields, the pair of keyframes a card between two
// stops is blended from, the signed ring distance of a slot, the draw order
// that puts near cards over far ones, the perspective divide of the cards'
// mappings, and the pointer speed a drag is flung with.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zk {

// One stop of a ring: where a card at that distance from the centre stands
// (x and angle before the side sign) and how it looks.
struct SRingKeyframe {
    float x = 0.0f;
    float y = 0.0f;
    float opacity = 1.0f;
    float angle = 0.0f;
    float scale = 1.0f;
    float shadowOpacity = 0.0f;
    float overOpacity = 1.0f;
    float glowOpacity = 1.0f;
};

// The ring's fields the keyframes are built from.
struct SRingShape {
    uint32_t rows = 2;                  // "Inactive Elements Rows"
    float radius = 100.0f;              // "Rotor Radius"
    float deviationDegrees = 10.0f;     // "Element Deviation"
    float offsetFromCenter = 0.0f;      // "Offset From Center"
    float farSizePercentage = 30.0f;    // "Far Element Size Percentage"
    float farOverPercentage = 50.0f;    // "Far Element Over Percentage"
    float farShadowPercentage = 30.0f;  // "Far Element Shadow Percentage"
};

// rows + 2 stops: the centre (index 0, the defaults), the side rows and one
// invisible stop past the last row that cards fade out towards.
void BuildRingKeyframes(const SRingShape& shape, std::vector<SRingKeyframe>& keys);
// Where the starting animation brings every card in from.
SRingKeyframe RingStartKeyframe();

SRingKeyframe MixRingKeyframes(const SRingKeyframe& a, const SRingKeyframe& b, float t);

// The two stops a card at the ring distance is blended from, with the
// sine-eased share of the second; distances past the last stop stay on it.
struct SRingStop {
    size_t from = 0;
    size_t to = 0;
    float factor = 0.0f;
};
SRingStop FindRingStop(float distance, size_t keyCount);

// -1, 0 or 1: the side of the centre the card stands on.
float RingSide(float distance);

// The signed distance of the slot from the ring's position the short way
// round a ring of count slots.
float RingDistance(size_t slot, float position, size_t count);

// Near cards over far ones, and of two cards at one distance the one on
// the right over the left.
int RingDrawOrder(float distance, int count);

// The point (u, v) of a card mapping with a perspective divide (row
// vectors); a zero w leaves the point undivided.
vec2 ProjectRingPoint(const matrix4& m, float u, float v);

// The horizontal pointer speed of a drag in pixels per second, measured on
// the tick clock between successive updates.
class CRingDragSpeed {
public:
    void Start(float x, uint32_t tick);
    // The speed since the last update; two updates within one tick count
    // as a thousandth of a tick apart.
    float Update(float x, uint32_t tick);
    void Clear();
    float GetVelocity() const { return m_Velocity; }

private:
    float m_Velocity = 0.0f;
    float m_LastX = 0.0f;
    uint32_t m_LastTick = 0;
};

}  // namespace zk
