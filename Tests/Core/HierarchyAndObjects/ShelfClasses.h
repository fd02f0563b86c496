#pragma once
// Scene classes for the hierarchy load and save tests: a lamp that can be
// shown, with plain fields, a reference to another object, an event (tests
// connect it to the visible object's Show and Hide) and counters of the load
// notifications it heard; and a class the tests make unknown by renaming it
// in saved data.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/VisibleObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <string>

namespace shelftest {

using namespace zk;

class CShelfLamp : public CVisibleObject {
    ZK_RTTI_CLASS(CShelfLamp)

public:
    int32_t m_Power = 1;
    std::string m_Label;
    reference_ptr<CHierarchyObject> m_Target;

    void OnLoad() override;
    void LoadResources() override { ++m_LoadResourcesCalls; }
    void OnLoadResources() override { ++m_OnLoadResourcesCalls; }

    int m_OnLoadCalls = 0;
    // Whether the reference named an existing object when OnLoad ran.
    bool m_TargetFoundOnLoad = false;
    int m_LoadResourcesCalls = 0;
    int m_OnLoadResourcesCalls = 0;
};

// Saved, then made unknown: the tests rename it in the stored class table.
class CShelfGhost : public CHierarchyObject {
    ZK_RTTI_CLASS(CShelfGhost)

public:
    int32_t m_Weight = 0;
};

}  // namespace shelftest
