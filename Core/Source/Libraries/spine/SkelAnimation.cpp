// Timelines and animations: curves between key frames, the frame lookup,
// and what each timeline kind does to the pose.

#include "Core/Source/Libraries/spine/SkelAnimation.h"

#include "Core/Source/Libraries/spine/SkelPose.h"

#include <algorithm>
#include <cmath>

namespace zk::skel {

float WrapDegrees(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180.0f) degrees -= 360.0f;
    if (degrees < -180.0f) degrees += 360.0f;
    return degrees;
}

namespace {

float SkelCubic(float t, float p1, float p2) {
    const float u = 1.0f - t;
    return 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t;
}

float SkelCubicSlope(float t, float p1, float p2) {
    const float u = 1.0f - t;
    return 3.0f * u * u * p1 + 6.0f * u * t * (p2 - p1) + 3.0f * t * t * (1.0f - p2);
}

// The y of the cubic from (0, 0) through the two control points to (1, 1)
// at the x given. Newton steps on the curve's parameter converge in a few
// steps (this runs for every curved key of every frame); where the slope
// flattens, bisection finishes (x grows with the parameter for control x
// values within 0..1).
float SolveBezierCurve(float x, float cx1, float cy1, float cx2, float cy2) {
    float t = x;
    for (int i = 0; i < 8; ++i) {
        const float error = SkelCubic(t, cx1, cx2) - x;
        if (std::fabs(error) < 1e-6f) return SkelCubic(t, cy1, cy2);
        const float slope = SkelCubicSlope(t, cx1, cx2);
        if (std::fabs(slope) < 1e-4f) break;
        t = std::clamp(t - error / slope, 0.0f, 1.0f);
    }
    float low = 0.0f, high = 1.0f;
    for (int i = 0; i < 32; ++i) {
        t = (low + high) / 2.0f;
        if (SkelCubic(t, cx1, cx2) < x)
            low = t;
        else
            high = t;
    }
    return SkelCubic(t, cy1, cy2);
}

// The index of the last time at or before time; -1 before the first.
int FindFrameAt(const std::vector<float>& times, float time) {
    const auto after = std::upper_bound(times.begin(), times.end(), time);
    return static_cast<int>(after - times.begin()) - 1;
}

}  // namespace

CCurveTimeline::CCurveTimeline(int frameCount) : m_Curves(static_cast<size_t>(std::max(frameCount, 1))) {}

void CCurveTimeline::SetLinear(int frame) { m_Curves[static_cast<size_t>(frame)] = SCurve{}; }

void CCurveTimeline::SetStepped(int frame) { m_Curves[static_cast<size_t>(frame)].m_Type = ECurveType::Stepped; }

void CCurveTimeline::SetBezier(int frame, float cx1, float cy1, float cx2, float cy2) {
    m_Curves[static_cast<size_t>(frame)] =
        SCurve{ECurveType::Bezier, std::clamp(cx1, 0.0f, 1.0f), cy1, std::clamp(cx2, 0.0f, 1.0f), cy2};
}

ECurveType CCurveTimeline::CurveType(int frame) const { return m_Curves[static_cast<size_t>(frame)].m_Type; }

float CCurveTimeline::CurvePercent(int frame, float percent) const {
    percent = std::clamp(percent, 0.0f, 1.0f);
    const SCurve& curve = m_Curves[static_cast<size_t>(frame)];
    switch (curve.m_Type) {
        case ECurveType::Stepped:
            return 0.0f;
        case ECurveType::Bezier:
            return SolveBezierCurve(percent, curve.m_Cx1, curve.m_Cy1, curve.m_Cx2, curve.m_Cy2);
        default:
            return percent;
    }
}

CValueTimeline::CValueTimeline(int frameCount, int values)
    : CCurveTimeline(frameCount),
      m_Width(values),
      m_Times(static_cast<size_t>(frameCount), 0.0f),
      m_Values(static_cast<size_t>(frameCount) * static_cast<size_t>(values), 0.0f) {}

void CValueTimeline::SetFrameValues(int frame, float time, const float* values) {
    m_Times[static_cast<size_t>(frame)] = time;
    for (int i = 0; i < m_Width; ++i) m_Values[static_cast<size_t>(frame * m_Width + i)] = values[i];
}

bool CValueTimeline::Locate(float time, int& frame, float& percent) const {
    if (m_Times.empty() || time < m_Times.front()) return false;
    frame = FindFrameAt(m_Times, time);
    percent = 0.0f;
    if (frame + 1 >= static_cast<int>(m_Times.size())) return true;
    const float start = m_Times[static_cast<size_t>(frame)], span = m_Times[static_cast<size_t>(frame) + 1] - start;
    percent = CurvePercent(frame, span > 0.0f ? (time - start) / span : 1.0f);
    return true;
}

void CRotateTimeline::Apply(CSkeleton& skeleton, float, float time, std::vector<const SEvent*>*, float alpha) const {
    int frame = 0;
    float percent = 0.0f;
    if (!Locate(time, frame, percent)) return;
    CBone& bone = skeleton.Bones()[static_cast<size_t>(m_Bone)];
    float angle = Value(frame, 0);
    if (frame + 1 < FrameCount()) angle += WrapDegrees(Value(frame + 1, 0) - angle) * percent;
    const float amount = WrapDegrees(bone.Data().m_Rotation + angle - bone.m_Rotation);
    bone.m_Rotation += amount * alpha;
}

void CTranslateTimeline::SetFrame(int frame, float time, float x, float y) {
    const float values[2] = {x, y};
    SetFrameValues(frame, time, values);
}

void CTranslateTimeline::Apply(CSkeleton& skeleton, float, float time, std::vector<const SEvent*>*, float alpha) const {
    int frame = 0;
    float percent = 0.0f;
    if (!Locate(time, frame, percent)) return;
    CBone& bone = skeleton.Bones()[static_cast<size_t>(m_Bone)];
    float x = Value(frame, 0), y = Value(frame, 1);
    if (frame + 1 < FrameCount()) {
        x += (Value(frame + 1, 0) - x) * percent;
        y += (Value(frame + 1, 1) - y) * percent;
    }
    bone.m_X += (bone.Data().m_X + x - bone.m_X) * alpha;
    bone.m_Y += (bone.Data().m_Y + y - bone.m_Y) * alpha;
}

void CScaleTimeline::Apply(CSkeleton& skeleton, float, float time, std::vector<const SEvent*>*, float alpha) const {
    int frame = 0;
    float percent = 0.0f;
    if (!Locate(time, frame, percent)) return;
    CBone& bone = skeleton.Bones()[static_cast<size_t>(m_Bone)];
    float x = Value(frame, 0), y = Value(frame, 1);
    if (frame + 1 < FrameCount()) {
        x += (Value(frame + 1, 0) - x) * percent;
        y += (Value(frame + 1, 1) - y) * percent;
    }
    bone.m_ScaleX += (bone.Data().m_ScaleX * x - bone.m_ScaleX) * alpha;
    bone.m_ScaleY += (bone.Data().m_ScaleY * y - bone.m_ScaleY) * alpha;
}

void CColorTimeline::SetFrame(int frame, float time, const SColor& color) {
    const float values[4] = {color.m_R, color.m_G, color.m_B, color.m_A};
    SetFrameValues(frame, time, values);
}

void CColorTimeline::Apply(CSkeleton& skeleton, float, float time, std::vector<const SEvent*>*, float alpha) const {
    int frame = 0;
    float percent = 0.0f;
    if (!Locate(time, frame, percent)) return;
    float values[4];
    for (int i = 0; i < 4; ++i) {
        values[i] = Value(frame, i);
        if (frame + 1 < FrameCount()) values[i] += (Value(frame + 1, i) - values[i]) * percent;
    }
    SColor& color = skeleton.Slots()[static_cast<size_t>(m_Slot)].m_Color;
    float* channels[4] = {&color.m_R, &color.m_G, &color.m_B, &color.m_A};
    for (int i = 0; i < 4; ++i) *channels[i] += (values[i] - *channels[i]) * alpha;
}

void CIkTimeline::SetFrame(int frame, float time, float mix, int bendDirection) {
    const float values[2] = {mix, static_cast<float>(bendDirection)};
    SetFrameValues(frame, time, values);
}

void CIkTimeline::Apply(CSkeleton& skeleton, float, float time, std::vector<const SEvent*>*, float alpha) const {
    int frame = 0;
    float percent = 0.0f;
    if (!Locate(time, frame, percent)) return;
    CIkConstraint& constraint = skeleton.IkConstraints()[static_cast<size_t>(m_Constraint)];
    float mix = Value(frame, 0);
    if (frame + 1 < FrameCount()) mix += (Value(frame + 1, 0) - mix) * percent;
    constraint.m_Mix += (mix - constraint.m_Mix) * alpha;
    constraint.m_BendDirection = Value(frame, 1) < 0.0f ? -1 : 1;
}

}  // namespace zk::skel
