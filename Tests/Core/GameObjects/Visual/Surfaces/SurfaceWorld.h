#pragma once
// Classes: CSWRecordAction
// The surface tests' world: a temporary game folder with a sphere map and a
// four-frame strip animation, the null renderer reading them, and maps built
// in code, written by the engine's writer (map file and binary twin) and
// loaded back through the file system. A recording action notes each run of
// the events it is placed under. The mesh drawables' vertices are read back
// from the renderer's pools after an upload.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Tests/Support/Core/NullRendererGameFolder.h"
#include "Tests/Support/Game/StopMotionReader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {
class IGfxAnimatedCustom2D;
class IGfxCustom2D;
}  // namespace zk

namespace surfacetest {

using namespace zk;

// The names of the recording actions that ran, in order.
std::vector<std::string>& SWJournal();

class CSWRecordAction : public CActionLogic {
    ZK_RTTI_CLASS(CSWRecordAction)

protected:
    bool DoFireAction() override;
};

inline constexpr const char* kSWSphereMap = "sph.png";          // 32 x 32
inline constexpr const char* kSWAnimation = "swirl.morlimage";  // 4 frames of 0.1 s
inline constexpr int kSWFrameCount = 4;

using SWFields = std::vector<std::pair<std::string, std::string>>;

// Sets a field from its text form, as a map file does, and tells the object.
void SWSetField(CHierarchyObject& object, const std::string& field, const std::string& text);
// A reference field naming the target.
void SWLink(CHierarchyObject& object, const std::string& field, const HierarchyObjectPtr& target);
// The text form of a field's value.
std::string SWGetField(CHierarchyObject& object, const std::string& field);

// One vertex as uploaded: position, first and second coordinates.
struct SWVertex {
    float x, y, z;
    float u, v, u2, v2;
};
// The vertices of a custom mesh after an upload into the pools.
std::vector<SWVertex> SWReadMesh(const std::shared_ptr<IGfxCustom2D>& mesh);
// The vertices of an animated mesh after an upload (no second coordinates).
std::vector<SWVertex> SWReadAnimatedMesh(const std::shared_ptr<IGfxAnimatedCustom2D>& mesh);

class SurfaceWorld : public ::testing::Test {
protected:
    SurfaceWorld();
    ~SurfaceWorld() override;

    std::shared_ptr<CHierarchy> NewMap(const std::string& name, bool editorMode = false);
    // An object of the class under the parent (the root when empty), placed
    // and sized when it is a 2D object, with the fields set from text.
    HierarchyObjectPtr Add(CHierarchy& map, const std::string& className, const std::string& name, const vec2& at,
                           float width, float height, const SWFields& fields = {},
                           const HierarchyObjectPtr& parent = nullptr);
    // Writes the map (file and binary twin), loads the twin into a new
    // hierarchy, loads its resources and enters it (no update).
    std::shared_ptr<CHierarchy> WriteAndLoad(const std::shared_ptr<CHierarchy>& built, const std::string& file,
                                             bool editorMode = false);

    template <class T>
    static std::shared_ptr<T> Find(const std::shared_ptr<CHierarchy>& in, const std::string& name) {
        std::vector<HierarchyObjectPtr> all;
        if (in) in->GetAllObjects(all);
        for (const HierarchyObjectPtr& object : all)
            if (CHierarchyObject* held = CHierarchyObject::From(object))
                if (held->GetName() == name) return rtti_pointer_cast<T>(held->GetSelf());
        return nullptr;
    }

    ZarnelTest::NullRendererGameFolder ground{"zarnel-surfaces", 1024, 768};
    ZarnelTest::StopMotionReader reader;
    std::vector<std::shared_ptr<CHierarchy>> maps;
};

}  // namespace surfacetest
