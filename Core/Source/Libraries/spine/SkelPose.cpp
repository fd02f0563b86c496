// Posing a skeleton: setup pose, skins, world transforms of the bones
// (parent first) and the IK constraints applied between them.

#include "Core/Source/Libraries/spine/SkelPose.h"

#include "Core/Source/Libraries/spine/SkelAnimation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zk::skel {

namespace {
constexpr float kPoseDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kPoseRadToDeg = 180.0f / std::numbers::pi_v<float>;
}  // namespace

void CBone::SetToSetupPose() {
    m_X = m_Data.m_X;
    m_Y = m_Data.m_Y;
    m_Rotation = m_Data.m_Rotation;
    m_RotationIK = m_Rotation;
    m_ScaleX = m_Data.m_ScaleX;
    m_ScaleY = m_Data.m_ScaleY;
    m_FlipX = m_Data.m_FlipX;
    m_FlipY = m_Data.m_FlipY;
}

void CBone::UpdateWorldTransform() {
    const bool yDown = IsYDown();
    if (m_Parent != nullptr) {
        m_WorldX = m_X * m_Parent->m_M00 + m_Y * m_Parent->m_M01 + m_Parent->m_WorldX;
        m_WorldY = m_X * m_Parent->m_M10 + m_Y * m_Parent->m_M11 + m_Parent->m_WorldY;
        m_WorldScaleX = m_Data.m_InheritScale ? m_Parent->m_WorldScaleX * m_ScaleX : m_ScaleX;
        m_WorldScaleY = m_Data.m_InheritScale ? m_Parent->m_WorldScaleY * m_ScaleY : m_ScaleY;
        m_WorldRotation = m_Data.m_InheritRotation ? m_Parent->m_WorldRotation + m_RotationIK : m_RotationIK;
        m_WorldFlipX = m_Parent->m_WorldFlipX != m_FlipX;
        m_WorldFlipY = m_Parent->m_WorldFlipY != m_FlipY;
    } else {
        m_WorldX = m_Skeleton.m_FlipX ? -m_X : m_X;
        m_WorldY = (m_Skeleton.m_FlipY != yDown) ? -m_Y : m_Y;
        m_WorldScaleX = m_ScaleX;
        m_WorldScaleY = m_ScaleY;
        m_WorldRotation = m_RotationIK;
        m_WorldFlipX = m_Skeleton.m_FlipX != m_FlipX;
        m_WorldFlipY = m_Skeleton.m_FlipY != m_FlipY;
    }
    const float radians = m_WorldRotation * kPoseDegToRad;
    const float c = std::cos(radians), s = std::sin(radians);
    m_M00 = c * m_WorldScaleX;
    m_M10 = s * m_WorldScaleX;
    m_M01 = -s * m_WorldScaleY;
    m_M11 = c * m_WorldScaleY;
    // Flips mirror the whole bone; y-down mirrors skeleton space vertically.
    if (m_WorldFlipX) {
        m_M00 = -m_M00;
        m_M01 = -m_M01;
    }
    if (m_WorldFlipY != yDown) {
        m_M10 = -m_M10;
        m_M11 = -m_M11;
    }
}

void CBone::TargetInRotationFrame(float worldX, float worldY, float& outX, float& outY) const {
    const float dx = worldX - m_WorldX, dy = worldY - m_WorldY;
    if (m_Parent != nullptr && m_Data.m_InheritRotation) {
        const CBone& parent = *m_Parent;
        const float det = parent.m_M00 * parent.m_M11 - parent.m_M01 * parent.m_M10;
        if (det == 0.0f) {
            outX = outY = 0.0f;
            return;
        }
        outX = (dx * parent.m_M11 - dy * parent.m_M01) / det;
        outY = (dy * parent.m_M00 - dx * parent.m_M10) / det;
        return;
    }
    // A root, or a bone that does not inherit rotation, turns in skeleton
    // space: undo only the skeleton's mirroring.
    outX = m_Skeleton.m_FlipX ? -dx : dx;
    outY = (m_Skeleton.m_FlipY != IsYDown()) ? -dy : dy;
}

void CSlot::SetToSetupPose() {
    m_Color = m_Data.m_Color;
    const CSkeleton& skeleton = m_Bone.Skeleton();
    SetAttachment(m_Data.m_AttachmentName.empty() ? nullptr : skeleton.GetAttachment(m_Index, m_Data.m_AttachmentName));
}

void CSlot::SetAttachment(const CAttachment* attachment) {
    if (attachment != m_Attachment) m_Deform.clear();
    m_Attachment = attachment;
}

CIkConstraint::CIkConstraint(const SIkConstraintData& data, CSkeleton& skeleton)
    : m_Mix(data.m_Mix), m_BendDirection(data.m_BendDirection), m_Data(data) {
    for (int bone : data.m_Bones) m_Bones.push_back(&skeleton.Bones()[static_cast<size_t>(bone)]);
    m_Target = &skeleton.Bones()[static_cast<size_t>(data.m_Target)];
}

void CIkConstraint::SetToSetupPose() {
    m_Mix = m_Data.m_Mix;
    m_BendDirection = m_Data.m_BendDirection;
}

void CIkConstraint::Apply() {
    if (m_Bones.size() == 1) ApplyIk(*m_Bones[0], m_Target->m_WorldX, m_Target->m_WorldY, m_Mix);
    if (m_Bones.size() == 2)
        ApplyIk(*m_Bones[0], *m_Bones[1], m_Target->m_WorldX, m_Target->m_WorldY, m_BendDirection, m_Mix);
}

void ApplyIk(CBone& bone, float targetX, float targetY, float alpha) {
    float tx = 0.0f, ty = 0.0f;
    bone.TargetInRotationFrame(targetX, targetY, tx, ty);
    const float aimed = std::atan2(ty, tx) * kPoseRadToDeg;
    bone.m_RotationIK = bone.m_Rotation + WrapDegrees(aimed - bone.m_Rotation) * alpha;
}

void ApplyIk(CBone& parent, CBone& child, float targetX, float targetY, int bendDirection, float alpha) {
    float tx = 0.0f, ty = 0.0f;
    parent.TargetInRotationFrame(targetX, targetY, tx, ty);
    // The child's place along the parent, in the parent's scaled frame.
    const float cx = child.m_X * parent.m_ScaleX, cy = child.m_Y * parent.m_ScaleY;
    const float upper = std::sqrt(cx * cx + cy * cy);
    const float lower = child.Data().m_Length * child.m_ScaleX * parent.m_ScaleX;
    const float offset = std::atan2(cy, cx);
    const float distanceSquared = tx * tx + ty * ty;
    float cosine = 1.0f;
    if (upper > 0.0f && lower > 0.0f)
        cosine = (distanceSquared - upper * upper - lower * lower) / (2.0f * upper * lower);
    cosine = std::clamp(cosine, -1.0f, 1.0f);
    const float bend = std::acos(cosine) * static_cast<float>(bendDirection >= 0 ? 1 : -1);
    const float towards = std::atan2(ty, tx);
    const float inner = std::atan2(lower * std::sin(bend), upper + lower * std::cos(bend));
    const float parentAngle = (towards - inner - offset) * kPoseRadToDeg;
    const float childAngle = (bend + offset) * kPoseRadToDeg;
    parent.m_RotationIK = parent.m_Rotation + WrapDegrees(parentAngle - parent.m_Rotation) * alpha;
    child.m_RotationIK = child.m_Rotation + WrapDegrees(childAngle - child.m_Rotation) * alpha;
}

}  // namespace zk::skel
