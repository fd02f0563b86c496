#pragma once
// Reflected scene objects for the project tests: a probe that counts its
// updates, resource loads and the time it was given, refers to an object of
// another hierarchy, and can ask for its own removal; and a slow object whose
// load takes a while, so that the content loading is still running.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <atomic>

namespace projecttest {

class CFrameProbe : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CFrameProbe)
public:
    CFrameProbe() = default;
    void Update(float timeStep) override;
    void LoadResources() override;
    void UnloadResources() override;

    int updates = 0;
    double time = 0.0;
    int resourceLoads = 0;
    int resourceUnloads = 0;
    bool removeSelfOnUpdate = false;
    zk::reference_ptr<zk::CHierarchyObject> m_Link;  // "Link"
    int32_t m_Value = 0;                             // "Value"
};

class CSlowLoad : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CSlowLoad)
public:
    CSlowLoad() = default;
    void OnLoad() override;
    // Milliseconds each load of such an object takes.
    static std::atomic<int> delayMs;
    static std::atomic<int> loads;
};

}  // namespace projecttest
