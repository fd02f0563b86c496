#pragma once
// Scene classes of the move, class-change and debug-output tests. Each
// records what happens to it in one shared journal.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/VisibleObject.h"
#include "Tests/Support/Core/HierarchyBuilding.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace objops {

using namespace zk;

std::vector<std::string>& Journal();

// A visible object with fields of several value types, an event field, a
// flagged child-group entry and a trigger. It journals its resource and
// move hooks.
class CCrate : public CVisibleObject {
    ZK_RTTI_CLASS(CCrate)

public:
    void LoadResources() override { Journal().push_back("load " + GetName()); }
    void UnloadResources() override { Journal().push_back("unload " + GetName()); }
    void OnLoadResources() override { Journal().push_back("loaded " + GetName()); }
    void OnParentMoved(const HierarchyObjectPtr& moved, int32_t depth) override;
    void OnCloned(const HierarchyObjectPtr& original) override;
    void Update(float timeStep) override {
        if (onUpdate) onUpdate();
        CVisibleObject::Update(timeStep);
    }

    std::function<void()> onUpdate;
    int32_t m_Count = 0;
    float m_Weight = 0.0f;
    std::string m_Label = "crate";
    std::vector<int32_t> m_Codes;
    vec2 m_Anchor;
    std::string m_ClonedFrom;
};

// Another visible class: "Count" and "Codes" as in CCrate, "Weight" as text
// (a different value type), "Note" of its own, the event field OnClick, the
// property group "Lid" and the same trigger.
class CBarrel : public CVisibleObject {
    ZK_RTTI_CLASS(CBarrel)

public:
    void OnParentMoved(const HierarchyObjectPtr& moved, int32_t depth) override;
    void OnCloned(const HierarchyObjectPtr& original) override;

    int32_t m_Count = 0;
    std::string m_Weight = "heavy";
    std::vector<int32_t> m_Codes;
    std::string m_Note = "fresh";
    bool m_LidOpen = false;
    std::string m_ClonedFrom;
};

// Hears triggers: journals its own name.
class CEar : public CHierarchyObject {
    ZK_RTTI_CLASS(CEar)

public:
    void Hear() { Journal().push_back("heard by " + GetName()); }
};

// A reflected class that is not a scene object.
class CLooseRecord : public CRttiClass {
    ZK_RTTI_CLASS(CLooseRecord)

public:
    int32_t m_Value = 0;
};

using ZarnelTest::MakeHierarchy;

template <class T>
std::shared_ptr<T> As(const HierarchyObjectPtr& object) {
    return rtti_pointer_cast<T>(std::static_pointer_cast<CRttiClass>(object));
}

}  // namespace objops
