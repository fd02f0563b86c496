#pragma once
// The root object of a particle effect edited as a hierarchy: its emitters
// are its children, each with one particle object. It mirrors the effect's
// cached description: loading fills it, and every edit of the tree is copied
// into it at once and raises its revision, so playing effects rebuild.
// Its "Particle effect mode" tells the root's effect streams whether they
// carry the curves of the objects (1) or only the hierarchy.

#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CEffectInstance2D;

class CParticleSystem : public CHierarchyRoot {
    ZK_RTTI_CLASS(CParticleSystem)
public:
    CParticleSystem() = default;

    void OnLoad() override;
    void OnCreate(bool loading) override;
    bool AddChild(const HierarchyObjectPtr& child) override;
    void RemChild(uint32_t index) override;
    bool MoveChildUp(const HierarchyObjectPtr& child) override;
    bool MoveChildDown(const HierarchyObjectPtr& child) override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    // The description this system edits; empty before it loaded.
    std::shared_ptr<CEffectInstance2D> GetEffectInstance() const { return m_Description.lock(); }
    // Copies the description's header into the three header fields.
    void RefreshFromDescription();
    // Makes the description mirror this tree: one descriptor per child,
    // filled from the emitters and their particle objects, and the header.
    void Connect(const std::shared_ptr<CEffectInstance2D>& description);
    int32_t GetParticleEffectMode() const { return m_ParticleEffectMode; }

private:
    using CHierarchyRoot::RemChild;
    void CopyHeaderInto(CEffectInstance2D& description) const;
    std::shared_ptr<CEffectInstance2D> FetchDescription();
    void MoveDescriptor(const HierarchyObjectPtr& child, int32_t from);

    float m_OffsetStartTime = 0.0f;
    std::string m_GenMap;
    vec2 m_GenMapSize;
    int32_t m_ParticleEffectMode = 1;
    std::weak_ptr<CEffectInstance2D> m_Description;
};

}  // namespace zk
