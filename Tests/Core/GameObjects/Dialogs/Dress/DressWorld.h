#pragma once
// The dressing tests' maps: a scene built in code, written by the engine's
// writer into a temporary folder and read back, so the dialogs load as in a
// game; and a mouse fed to the engine's input over such a map.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/NewInput.h"
#include "Tests/Support/Core/HierarchyBuilding.h"

#include <memory>
#include <string>

namespace dresstest {

// Builds the map (its scene "Scene", of the class, filled by build), saves
// it as "<folder>/<name>.morlmap" and loads it back into a fresh hierarchy,
// a tool's when asked; empty when the save or the load failed.
std::shared_ptr<zk::CHierarchy> BuildAndLoad(const std::string& folder, const std::string& name,
                                             const ZarnelTest::SceneBuilder& build, bool tool = false,
                                             const char* sceneClass = "CNonWideScene2D");

// A new object of the class under the parent, as a T (null when not one).
template <class T>
std::shared_ptr<T> AddTo(zk::CHierarchy& map, const char* className, const std::string& name,
                         const zk::HierarchyObjectPtr& parent) {
    zk::CHierarchyObject* made = zk::CHierarchyObject::From(map.CreateObject(className, name, parent));
    return made ? zk::rtti_pointer_cast<T>(made->GetSelf()) : nullptr;
}

// The first object of the name in the map, as a T.
template <class T>
std::shared_ptr<T> FindIn(const std::shared_ptr<zk::CHierarchy>& map, const std::string& name) {
    zk::CHierarchyObject* found =
        map ? zk::CHierarchyObject::From(ZarnelTest::FindDescendant(map->GetRoot(), name)) : nullptr;
    return found ? zk::rtti_pointer_cast<T>(found->GetSelf()) : nullptr;
}

// Frames of a twentieth of a second on the object until the time is over
// (a fade ends in the frame after the one that reached its limit).
inline void RunFrames(zk::CHierarchyObject& object, float seconds) {
    for (float done = 0.0f; done < seconds - 1e-4f; done += 0.05f) object.Update(0.05f);
}

// The engine's input over a window that holds the mouse.
class MouseFeed {
public:
    MouseFeed();
    ~MouseFeed();
    MouseFeed(const MouseFeed&) = delete;
    MouseFeed& operator=(const MouseFeed&) = delete;

    // The pointer moves there (one input frame over the map).
    void Move(const std::shared_ptr<zk::CHierarchy>& map, const zk::vec2& at);
    // A left press and release there.
    void Click(const std::shared_ptr<zk::CHierarchy>& map, const zk::vec2& at);

    std::shared_ptr<zk::CNewInput> input;

private:
    void Queue(int type, const zk::vec2& at);
    uint32_t m_Time = 1;
};

}  // namespace dresstest
