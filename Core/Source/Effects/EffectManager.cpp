#include "Core/Source/Effects/EffectManager.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Effects/Emitter2D.h"
#include "Core/Source/Services/RootParticleEffects.h"
#include "Core/Source/Services/ServiceTable.h"
#include "ZarnelKernel/Source/Utilities/StringOps.h"

namespace zk {

namespace {

// The description of an effect hierarchy: one emitter per emitter object
// under the system, in child order.
std::shared_ptr<CEffectInstance2D> DescribeHierarchy(const std::shared_ptr<CHierarchy>& hierarchy) {
    if (!hierarchy || !hierarchy->HasRoot()) return nullptr;
    auto description = std::make_shared<CEffectInstance2D>();
    HierarchyObjectPtr root = hierarchy->GetRoot();
    for (uint32_t i = 0; i < root->GetChildCount(); ++i) {
        CHierarchyObject* child = CHierarchyObject::From(root->GetChild(i));
        if (auto emitter = rtti_pointer_cast<CEmitter2D>(child ? child->GetSelf() : nullptr))
            description->AddEmitter(emitter->GetTexture());
    }
    return description;
}

}  // namespace

std::string CEffectInstance2D::GetEmitterTexture(size_t index) const {
    return index < m_EmitterTextures.size() ? m_EmitterTextures[index] : std::string();
}

std::shared_ptr<CEffectManager> CEffectManager::GetInstance() { return ReadService(&SServiceTable::effectManager); }

std::shared_ptr<CEffectInstance2D> CEffectManager::GetEffectInstance2D(const std::string& path, bool load) {
    std::string key = path;
    ToLowerInPlace(key);
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        auto it = m_Effects.find(key);
        if (it != m_Effects.end()) return it->second;
    }
    std::shared_ptr<CEffectInstance2D> description;
    if (load) {
        IRootParticleEffects* root = m_Root.Get();
        std::shared_ptr<CHierarchy> hierarchy = root ? root->LoadParticleEffect(path, 0, false) : nullptr;
        description = DescribeHierarchy(hierarchy);
        if (hierarchy) hierarchy->Finalize();
        if (!description) return nullptr;
    } else {
        description = std::make_shared<CEffectInstance2D>();
    }
    std::lock_guard<std::mutex> guard(m_Lock);
    return m_Effects.emplace(key, description).first->second;
}

}  // namespace zk
