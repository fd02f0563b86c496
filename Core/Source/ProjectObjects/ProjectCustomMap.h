#pragma once
// A custom map node pours its hierarchy file into an object of another,
// running hierarchy: the file loads on the background loader's thread into
// a hierarchy of its own, then its top-level objects move under the target
// and the trigger "OnLoad" fires. Main thread only; the loader's end is seen
// by polling the IO manager once per frame.

#include "Core/Source/ProjectObjects/ProjectHierarchyNode.h"

#include <cstdint>
#include <memory>

namespace zk {

class CHierarchy;

class CProject_CustomMap : public CProject_Hierarchy {
    ZK_RTTI_CLASS(CProject_CustomMap)
public:
    enum ELoadState : int32_t { kIdle = 0, kRequested = 1, kLoading = 2 };

    CProject_CustomMap() = default;
    ~CProject_CustomMap() override;

    // False (nothing changes) when both are empty; without a hierarchy the
    // target object's own is taken.
    bool LoadInto(const HierarchyObjectPtr& targetObject, const std::shared_ptr<CHierarchy>& targetHierarchy);
    void Update(float timeStep) override;
    int32_t GetLoadState() const { return m_LoadState; }

private:
    void StartLoading();
    void FinishLoading();

    std::shared_ptr<CHierarchy> m_LoadedHierarchy;
    std::weak_ptr<CHierarchy> m_TargetHierarchy;
    std::weak_ptr<IHierarchyObject> m_TargetObject;
    int32_t m_LoadState = kIdle;
};

}  // namespace zk
