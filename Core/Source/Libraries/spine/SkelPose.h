#pragma once
// The pose of one skeleton instance: its bones with their local and world
// transforms, IK constraints, slots with their attachments and the draw
// order, over shared skeleton data.

#include "Core/Source/Libraries/spine/SkelData.h"

#include <vector>

namespace zk::skel {

class CSkeleton;

class CBone {
public:
    CBone(const SBoneData& data, CSkeleton& skeleton, CBone* parent)
        : m_Data(data), m_Skeleton(skeleton), m_Parent(parent) {}
    void SetToSetupPose();
    // Parent first: the parent's world transform must be current.
    void UpdateWorldTransform();
    // A world point relative to this bone's origin, in the frame its own
    // rotation is measured in (the parent's, or skeleton space).
    void TargetInRotationFrame(float worldX, float worldY, float& outX, float& outY) const;

    const SBoneData& Data() const { return m_Data; }
    const CSkeleton& Skeleton() const { return m_Skeleton; }
    CBone* Parent() const { return m_Parent; }

    float m_X = 0.0f;
    float m_Y = 0.0f;
    float m_Rotation = 0.0f;
    float m_RotationIK = 0.0f;
    float m_ScaleX = 1.0f;
    float m_ScaleY = 1.0f;
    bool m_FlipX = false;
    bool m_FlipY = false;

    // World transform: the 2x2 matrix (a point maps to m00 x + m01 y,
    // m10 x + m11 y, plus the world position), rotation, scale and flips.
    float m_M00 = 1.0f;
    float m_M01 = 0.0f;
    float m_M10 = 0.0f;
    float m_M11 = 1.0f;
    float m_WorldX = 0.0f;
    float m_WorldY = 0.0f;
    float m_WorldRotation = 0.0f;
    float m_WorldScaleX = 1.0f;
    float m_WorldScaleY = 1.0f;
    bool m_WorldFlipX = false;
    bool m_WorldFlipY = false;

private:
    const SBoneData& m_Data;
    CSkeleton& m_Skeleton;
    CBone* m_Parent;
};

class CSlot {
public:
    CSlot(const SSlotData& data, int index, CBone& bone) : m_Data(data), m_Index(index), m_Bone(bone) {}
    void SetToSetupPose();
    // Attaches (nothing clears); a different attachment drops the deform.
    void SetAttachment(const CAttachment* attachment);

    const SSlotData& Data() const { return m_Data; }
    int Index() const { return m_Index; }
    const CBone& Bone() const { return m_Bone; }
    const CAttachment* Attachment() const { return m_Attachment; }

    SColor m_Color;
    std::vector<float> m_Deform;

private:
    const SSlotData& m_Data;
    int m_Index;
    CBone& m_Bone;
    const CAttachment* m_Attachment = nullptr;
};

class CIkConstraint {
public:
    CIkConstraint(const SIkConstraintData& data, CSkeleton& skeleton);
    void SetToSetupPose();
    void Apply();
    const SIkConstraintData& Data() const { return m_Data; }

    float m_Mix = 1.0f;
    int m_BendDirection = 1;

private:
    const SIkConstraintData& m_Data;
    std::vector<CBone*> m_Bones;
    CBone* m_Target;
};

// One bone aims at a target, mixed from its own rotation by alpha.
void ApplyIk(CBone& bone, float targetX, float targetY, float alpha);
// Two bones reach for a target (law of cosines); the bend direction picks
// the elbow side.
void ApplyIk(CBone& parent, CBone& child, float targetX, float targetY, int bendDirection, float alpha);

class CSkeleton {
public:
    explicit CSkeleton(const CSkeletonData& data);
    CSkeleton(const CSkeleton&) = delete;
    CSkeleton& operator=(const CSkeleton&) = delete;

    void SetToSetupPose();
    void SetBonesToSetupPose();
    // Also puts the draw order back to the setup order.
    void SetSlotsToSetupPose();
    // The skin becomes current (nothing: only the default skin).
    void SetSkin(const CSkin* skin);
    const CSkin* Skin() const { return m_Skin; }
    // Looks the name up in the current skin, then in the default skin.
    const CAttachment* GetAttachment(int slot, std::string_view name) const;
    void UpdateWorldTransform();
    void Update(float dt) { m_Time += dt; }

    const CSkeletonData& Data() const { return m_Data; }
    std::vector<CBone>& Bones() { return m_Bones; }
    const std::vector<CBone>& Bones() const { return m_Bones; }
    std::vector<CSlot>& Slots() { return m_Slots; }
    const std::vector<CSlot>& Slots() const { return m_Slots; }
    std::vector<CSlot*>& DrawOrder() { return m_DrawOrder; }
    const std::vector<CSlot*>& DrawOrder() const { return m_DrawOrder; }
    std::vector<CIkConstraint>& IkConstraints() { return m_IkConstraints; }
    CBone* FindBone(std::string_view name);
    CSlot* FindSlot(std::string_view name);

    float m_R = 1.0f;
    float m_G = 1.0f;
    float m_B = 1.0f;
    float m_A = 1.0f;
    float m_Time = 0.0f;
    bool m_FlipX = false;
    bool m_FlipY = false;
    float m_X = 0.0f;
    float m_Y = 0.0f;

private:
    const CSkeletonData& m_Data;
    std::vector<CBone> m_Bones;
    std::vector<CSlot> m_Slots;
    std::vector<CSlot*> m_DrawOrder;
    std::vector<CIkConstraint> m_IkConstraints;
    // Bones from this index on are transformed again after each constraint.
    std::vector<size_t> m_IkFirstBone;
    const CSkin* m_Skin = nullptr;
};

}  // namespace zk::skel
