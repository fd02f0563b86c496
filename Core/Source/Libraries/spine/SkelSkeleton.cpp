// The skeleton instance: its bones, slots and constraints made over the
// shared data, setup pose, skins and the world transform pass.

#include "Core/Source/Libraries/spine/SkelPose.h"

#include <algorithm>

namespace zk::skel {

CSkeleton::CSkeleton(const CSkeletonData& data) : m_Data(data) {
    // Reserved whole: bones and slots point at each other.
    m_Bones.reserve(data.m_Bones.size());
    for (const SBoneData& bone : data.m_Bones) {
        CBone* parent = bone.m_Parent >= 0 ? &m_Bones[static_cast<size_t>(bone.m_Parent)] : nullptr;
        m_Bones.emplace_back(bone, *this, parent);
    }
    m_Slots.reserve(data.m_Slots.size());
    for (size_t i = 0; i < data.m_Slots.size(); ++i)
        m_Slots.emplace_back(data.m_Slots[i], static_cast<int>(i),
                             m_Bones[static_cast<size_t>(data.m_Slots[i].m_Bone)]);
    m_IkConstraints.reserve(data.m_IkConstraints.size());
    for (const SIkConstraintData& constraint : data.m_IkConstraints) {
        m_IkConstraints.emplace_back(constraint, *this);
        size_t first = m_Bones.size();
        for (int bone : constraint.m_Bones) first = std::min(first, static_cast<size_t>(bone));
        m_IkFirstBone.push_back(first);
    }
    SetToSetupPose();
    UpdateWorldTransform();
}

void CSkeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void CSkeleton::SetBonesToSetupPose() {
    for (CBone& bone : m_Bones) bone.SetToSetupPose();
    for (CIkConstraint& constraint : m_IkConstraints) constraint.SetToSetupPose();
}

void CSkeleton::SetSlotsToSetupPose() {
    m_DrawOrder.clear();
    for (CSlot& slot : m_Slots) {
        m_DrawOrder.push_back(&slot);
        slot.SetToSetupPose();
    }
}

void CSkeleton::SetSkin(const CSkin* skin) { m_Skin = skin; }

const CAttachment* CSkeleton::GetAttachment(int slot, std::string_view name) const {
    if (m_Skin != nullptr)
        if (const CAttachment* attachment = m_Skin->GetAttachment(slot, name)) return attachment;
    return m_Data.m_DefaultSkin != nullptr ? m_Data.m_DefaultSkin->GetAttachment(slot, name) : nullptr;
}

void CSkeleton::UpdateWorldTransform() {
    for (CBone& bone : m_Bones) {
        bone.m_RotationIK = bone.m_Rotation;
        bone.UpdateWorldTransform();
    }
    // Each constraint sees its chain's parents and its target transformed;
    // the chain and every bone after it (children come after their parents)
    // are transformed again with the solved rotations.
    for (size_t i = 0; i < m_IkConstraints.size(); ++i) {
        m_IkConstraints[i].Apply();
        for (size_t b = m_IkFirstBone[i]; b < m_Bones.size(); ++b) m_Bones[b].UpdateWorldTransform();
    }
}

CBone* CSkeleton::FindBone(std::string_view name) {
    for (CBone& bone : m_Bones)
        if (bone.Data().m_Name == name) return &bone;
    return nullptr;
}

CSlot* CSkeleton::FindSlot(std::string_view name) {
    for (CSlot& slot : m_Slots)
        if (slot.Data().m_Name == name) return &slot;
    return nullptr;
}

}  // namespace zk::skel
