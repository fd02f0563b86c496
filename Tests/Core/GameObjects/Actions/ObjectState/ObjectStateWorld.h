#pragma once
// The object-state action tests' world: a temporary game folder with the
// engine's file system over it and the null renderer; hierarchies built by
// a test, written by the engine's writer and loaded back through the real
// loader; real frames for fades; the real logger captured.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"
#include "Tests/Support/Core/NullRendererGameFolder.h"
#include "Tests/Support/LogCapture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace objectstatetest {

using namespace zk;

class ObjectStateWorld : public ZarnelTest::NullRendererGameFolder {
public:
    using Builder = std::function<void(CHierarchy& hierarchy, const HierarchyObjectPtr& scene)>;

    ObjectStateWorld();
    ~ObjectStateWorld();
    ObjectStateWorld(const ObjectStateWorld&) = delete;
    ObjectStateWorld& operator=(const ObjectStateWorld&) = delete;

    // Builds a hierarchy (under a 2D scene named "Scene"), writes it into
    // "<name>.morlmap" with the engine's writer and loads it back; the
    // loaded hierarchy, kept until the world ends, or null when the save or
    // the load failed. The log capture is cleared after the load.
    std::shared_ptr<CHierarchy> Load(const std::string& name, const Builder& build, bool editorMode = false);

    // The object of that name in the hierarchy (or in the first loaded one).
    template <class T>
    std::shared_ptr<T> Find(const std::shared_ptr<CHierarchy>& hierarchy, const std::string& name) {
        CHierarchyObject* held = CHierarchyObject::From(FindObject(hierarchy, name));
        return held ? rtti_pointer_cast<T>(held->GetSelf()) : nullptr;
    }
    template <class T>
    std::shared_ptr<T> Find(const std::string& name) {
        return m_Loaded.empty() ? nullptr : Find<T>(m_Loaded.front(), name);
    }
    HierarchyObjectPtr FindObject(const std::shared_ptr<CHierarchy>& hierarchy, const std::string& name);

    // Frames of the given length over every loaded hierarchy.
    void Frames(int count, float seconds);

    TestSupport::LogCapture log;

private:
    std::vector<std::shared_ptr<CHierarchy>> m_Loaded;
};

// Creates an object of the class (by name, through the registry) under the
// parent; a 2D object is placed at the origin with a 100 by 100 size.
template <class T>
std::shared_ptr<T> Add(CHierarchy& hierarchy, const HierarchyObjectPtr& parent, const std::string& className,
                       const std::string& name) {
    CHierarchyObject* made = CHierarchyObject::From(hierarchy.CreateObject(className, name, parent));
    return made ? rtti_pointer_cast<T>(made->GetSelf()) : nullptr;
}
// The same, with the class taken from T.
template <class T>
std::shared_ptr<T> Add(CHierarchy& hierarchy, const HierarchyObjectPtr& parent, const std::string& name) {
    return Add<T>(hierarchy, parent, T::GetStaticTypeInfo()->GetName(), name);
}
// Sets a field from its text form, as a map file does, and tells the object.
void SetField(CHierarchyObject& object, const std::string& field, const std::string& text);
// A reference to the object (empty for null).
template <class T>
reference_ptr<T> RefTo(const std::shared_ptr<CHierarchyObject>& object) {
    return object ? reference_ptr<T>(object->GetSelf()) : reference_ptr<T>();
}
// A reference that names an object no hierarchy holds.
template <class T>
reference_ptr<T> RefToNothing() {
    reference_ptr<T> reference;
    reference.FromString("195948557:7:8:9:10:11:12:13:14:15:16");
    return reference;
}

}  // namespace objectstatetest
