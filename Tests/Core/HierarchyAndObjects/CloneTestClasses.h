#pragma once
// Scene classes for the copy tests: a probe with a value, a link to another
// object, an event, and counters of the notifications it heard; and a probe
// that reports the name of a class no longer registered (as objects of a
// removed plug-in would).

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Morl.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>
#include <vector>

namespace clonetest {

using namespace zk;

class CCloneProbe : public CHierarchyObject {
    ZK_RTTI_CLASS(CCloneProbe)

public:
    void EnterLocation() override { ++m_Enters; }
    void OnLoad() override { ++m_Loads; }
    void Poke() { ++m_Pokes; }
    void OnParentMoved(const HierarchyObjectPtr& moved, int32_t depth) override {
        m_Moves.push_back(depth);
        m_LastMoved = moved;
    }

    int32_t m_Value = 0;
    reference_ptr<CHierarchyObject> m_Link;
    int m_Enters = 0;
    int m_Loads = 0;
    int m_Pokes = 0;
    std::vector<int32_t> m_Moves;
    HierarchyObjectPtr m_LastMoved;
};

class CRetiredProbe : public CCloneProbe {
    ZK_RTTI_CLASS(CRetiredProbe)

public:
    const std::string& GetClassName() const override;
};

inline std::shared_ptr<CCloneProbe> AddProbe(CHierarchy& hierarchy, const HierarchyObjectPtr& parent,
                                             const std::string& name, int32_t value,
                                             const char* className = "CCloneProbe") {
    CHierarchyObject* made = CHierarchyObject::From(hierarchy.CreateObject(className, name, parent));
    auto probe = made ? rtti_pointer_cast<CCloneProbe>(made->GetSelf()) : nullptr;
    if (probe) probe->m_Value = value;
    return probe;
}

inline std::shared_ptr<CCloneProbe> ProbeOf(const HierarchyObjectPtr& object) {
    CHierarchyObject* held = CHierarchyObject::From(object);
    return held ? rtti_pointer_cast<CCloneProbe>(held->GetSelf()) : nullptr;
}

// Names, classes, values and links (as names) of a tree in pre-order.
inline void Describe(CHierarchyObject* object, std::string& out, int depth = 0) {
    out += std::string(static_cast<size_t>(depth), ' ') + object->GetName();
    if (auto probe = rtti_pointer_cast<CCloneProbe>(object->GetSelf())) {
        auto link = probe->m_Link.lock();
        out += " value=" + std::to_string(probe->m_Value) + " link=" + (link ? link->GetName() : "-");
    }
    out += "\n";
    for (CHierarchyObject* child : object->GetChildren()) Describe(child, out, depth + 1);
}
inline std::string Describe(const HierarchyObjectPtr& object) {
    std::string out;
    if (CHierarchyObject* held = CHierarchyObject::From(object)) Describe(held, out);
    return out;
}

// A hierarchy of the engine root, finalised when the holder goes.
class HierarchyHolder {
public:
    explicit HierarchyHolder(bool editorMode = false)
        : m_Hierarchy(CMorl::Morl()->CreateHierarchy(editorMode, false)) {}
    ~HierarchyHolder() {
        if (m_Hierarchy && m_Hierarchy->IsInitialized()) m_Hierarchy->Finalize();
    }
    HierarchyHolder(const HierarchyHolder&) = delete;
    HierarchyHolder& operator=(const HierarchyHolder&) = delete;
    CHierarchy* operator->() const { return m_Hierarchy.get(); }
    CHierarchy& operator*() const { return *m_Hierarchy; }
    const std::shared_ptr<CHierarchy>& Get() const { return m_Hierarchy; }

private:
    std::shared_ptr<CHierarchy> m_Hierarchy;
};

}  // namespace clonetest
