#pragma once
// The Spine objects' test world: a game folder holding a skeleton written
// byte for byte by the layer's test writer, its text atlas and PNG page, a
// map with a CSpineInstance over them, and Spine objects made on it.

#include "Core/Source/GameObjects/Spine/SpineActions.h"
#include "Core/Source/GameObjects/Spine/SpineInstance.h"
#include "Core/Source/GameObjects/Spine/SpineObject.h"
#include "Tests/Core/GameObjects/Visual/Support/VisualWorld.h"

#include <memory>
#include <string>

namespace spinetest {

using namespace zk;

// Slots of the test skeleton, all on the bone "body" at (-50, -60):
// "plain" (normal), "glow" (additive), "shade" (multiply, a mesh), "light"
// (screen) and "empty" (no attachment). Animations: "idle" (1 s, a
// keyframe event "step" at 0.5 s), "walk" (1 s), "wave" (2 s).
std::vector<uint8_t> SpineTestSkeleton();

class SpineWorld : public visualtest::VisualWorld {
protected:
    SpineWorld();

    // A map with the instance "skeleton" under its root.
    std::shared_ptr<CHierarchy> SpineMap(bool editor = false);
    std::shared_ptr<CSpineObject> AddSpineObject(CHierarchy& map, const std::string& name,
                                                 const visualtest::VWFields& fields = {});
    // An object of the class under the parent.
    HierarchyObjectPtr AddChild(CHierarchy& map, const HierarchyObjectPtr& parent, const std::string& className,
                                const std::string& name, const visualtest::VWFields& fields = {});
    // A logging action "<text>" in the event group of the owner.
    void AddRecorder(CHierarchy& map, const HierarchyObjectPtr& owner, const std::string& event,
                     const std::string& text);
    static std::string RefOf(const HierarchyObjectPtr& object);
};

}  // namespace spinetest
