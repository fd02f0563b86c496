// CItemV2CurveFlight: the class definition, the set-up of the curve (the
// bulge kept inside the screen and the path length) and the eased step that
// places the widget on it.
#include "Core/Source/GameObjects/Items/ItemV2CurveFlight.h"

#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zk {

ZK_RTTI_IMPLEMENT(CItemV2CurveFlight, CItemV2Flight, 0)

namespace {

// Single-precision constants, as the flight's arithmetic takes them.
constexpr float kCurveFlightPi = 3.1415927f;
constexpr float kCurveFlightHalfPi = 1.5707964f;
constexpr float kCurveFlightLeadIn = -0.33333334f;
constexpr float kCurveFlightLeadOut = 1.3333334f;
// The outer control points lie this many bulge lengths off the path.
constexpr float kCurveFlightBulgeFactor = 2.5f;
constexpr float kCurveFlightFlatten = 0.75f;
constexpr int kCurveFlightAttempts = 10;
constexpr int kCurveFlightSamples = 9;
// The arctangent ease starts a little before the curve's start.
constexpr double kCurveFlightEaseShift = 1.55;

float BlendCurveFlight(float from, float to, float weight) { return from + (to - from) * weight; }

}  // namespace

bool CItemV2CurveFlight::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CItemV2CurveFlight;
    FieldTable<C> fields(type);
    fields.Field("Start Scale", &C::m_StartScale);
    fields.Field("Dest Scale", &C::m_DestScale);
    fields.Field("Start Rot", &C::m_StartRot);
    fields.Field("Dest Rot", &C::m_DestRot);
    fields.Field("Distance", &C::m_Distance);
    fields.Field("Sinus Multipler", &C::m_SinusMultiplier);
    fields.Field("Start Pos", &C::m_StartPos);
    fields.Field("Dest Pos", &C::m_DestPos);
    fields.Field("Dest Target", &C::m_DestTarget);
    return true;
}

vec2 CItemV2CurveFlight::CurvePoint(float u) const {
    const float w0 = ((2.0f - u) * u - 1.0f) * u * 0.5f;
    const float w1 = ((3.0f * u - 5.0f) * u * u + 2.0f) * 0.5f;
    const float w2 = ((4.0f - 3.0f * u) * u + 1.0f) * u * 0.5f;
    const float w3 = (u - 1.0f) * u * u * 0.5f;
    return m_Points[0] * w0 + m_Points[1] * w1 + m_Points[2] * w2 + m_Points[3] * w3;
}

bool CItemV2CurveFlight::StartFlight(const std::shared_ptr<CItemV2Widget>& widget, float rotation, const vec2& scale,
                                     const vec2& size, const vec2& position) {
    if (!widget) return false;
    SetWidget(widget);
    m_StartScale = widget->GetScale();
    m_StartRot = widget->GetRotation();
    m_StartPos = widget->GetPosition();
    m_StartSize = vec2{widget->GetWidth(), widget->GetHeight()};
    m_DestScale = scale;
    m_DestRot = rotation;
    m_DestPos = position;
    m_DestSize = size;
    m_DestTarget.reset();
    m_Points[1] = m_StartPos;
    m_Points[2] = m_DestPos;

    // The screen in the frame the positions are given in: the widget's
    // parent when it is a 2D object, else the widget's own.
    CHierarchyObject* parent = widget->GetParentRaw();
    CHierarchyObject2D* frame = parent ? parent->GetObject2DLink() : nullptr;
    if (!frame) frame = widget.get();
    const std::pair<int, int> screen = GetProjectScreenSize();
    const vec2 nearCorner = frame->GlobalToLocal(vec2{0.0f, 0.0f}, false);
    const vec2 farCorner =
        frame->GlobalToLocal(vec2{static_cast<float>(screen.first), static_cast<float>(screen.second)}, false);

    m_Distance = Vec2::Length(m_DestPos - m_StartPos);
    LayCurve(nearCorner, farCorner);
    return true;
}

void CItemV2CurveFlight::LayCurve(const vec2& nearCorner, const vec2& farCorner) {
    const vec2 start = m_Points[1];
    const vec2 delta = m_Points[2] - start;
    const float length = Vec2::Length(delta);
    const vec2 unit = length != 0.0f ? delta * (1.0f / length) : delta;
    // The unit normal of the path whose y is never negative: the curve bows
    // towards it whichever way the widget flies.
    const vec2 side = start.x <= m_Points[2].x ? vec2{-unit.y, unit.x} : vec2{unit.y, -unit.x};
    // A path of no length: all four points are the start and every sample
    // is the start too (up to the rounding of the weights), so the length
    // stays 0 whatever the box.
    if (length == 0.0f) {
        m_Points[0] = start;
        m_Points[3] = start;
        return;
    }
    const vec2 leadIn = start + delta * kCurveFlightLeadIn;
    const vec2 leadOut = start + delta * kCurveFlightLeadOut;

    float bulge = length;
    float sum = 0.0f;
    for (int attempt = 0; attempt < kCurveFlightAttempts; ++attempt) {
        const vec2 offset = side * (kCurveFlightBulgeFactor * bulge);
        m_Points[0] = leadIn - offset;
        m_Points[3] = leadOut - offset;
        sum = 0.0f;
        bool inside = true;
        vec2 previous = start;
        for (int i = 1; i <= kCurveFlightSamples; ++i) {
            const vec2 sample = CurvePoint(static_cast<float>(i) * 0.1f);
            sum += Vec2::Length(sample - previous);
            previous = sample;
            // Only the bottom and the sides are kept: the bulge points down.
            if (sample.y > farCorner.y || sample.x < nearCorner.x || sample.x > farCorner.x) {
                inside = false;
                break;
            }
        }
        if (inside) break;
        bulge *= kCurveFlightFlatten;
    }
    if (sum != 0.0f) m_Distance = sum;
}

void CItemV2CurveFlight::Animate(float progress) {
    const std::shared_ptr<CItemV2Widget> widget = GetWidget();
    if (!widget) return;
    if (const std::shared_ptr<CHierarchyObject2D> target = m_DestTarget.lock()) {
        m_DestPos = target->GetPositionAbsolute();
        m_Points[2] = m_DestPos;
    }
    const float p = std::clamp(progress, 0.0f, 1.0f);
    // The last step lands exactly; the owner docks the widget after it.
    if (p >= 1.0f) {
        widget->SetPosition(m_DestPos);
        return;
    }
    const float angle = kCurveFlightPi * p;
    const float u = static_cast<float>(std::atan(static_cast<double>(angle) - kCurveFlightEaseShift) * 0.5 + 0.5);
    widget->SetPosition(CurvePoint(u));
    const float v = (std::sin(angle - kCurveFlightHalfPi) + 1.0f) * 0.5f;
    widget->SetScale(
        vec2{BlendCurveFlight(m_StartScale.x, m_DestScale.x, v), BlendCurveFlight(m_StartScale.y, m_DestScale.y, v)});
    widget->SetRotation(BlendCurveFlight(m_StartRot, m_DestRot, v));
    widget->SetWidth(BlendCurveFlight(m_StartSize.x, m_DestSize.x, v));
    widget->SetHeight(BlendCurveFlight(m_StartSize.y, m_DestSize.y, v));
}

bool CItemV2CurveFlight::StartFlightToTarget(const std::shared_ptr<CItemV2Widget>& widget, float rotation,
                                             const vec2& scale, const vec2& size,
                                             const std::shared_ptr<CHierarchyObject2D>& target) {
    if (!target) return false;
    if (!StartFlight(widget, rotation, scale, size, target->GetPosition())) return false;
    m_DestTarget = target;
    return true;
}

}  // namespace zk
