#pragma once
// The frame tests' world: a game folder (inside an outer temporary folder,
// so a file can lie just outside the game's root) with the frame's PNG
// textures written by stb_image_write, the engine's file system over it, the
// null renderer reading textures through it, and hierarchies built in code,
// written by the engine's writer as a map file and as a binary twin, and
// loaded back from either.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Core/NullRendererGameFolder.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/GameFiles.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CFrame;
class CHierarchyObject2D;
class IGfxImage2D;
}  // namespace zk

namespace frametest {

using namespace zk;

// The textures of the game folder, in part order: edges of 6 x 8 (top and
// bottom) and 8 x 6 (left and right), corners of 16 x 16; the background is
// 32 x 32.
extern const std::array<const char*, 8> kPartTextures;
extern const char* const kBackgroundTexture;

using ZarnelTest::AddObject;
using ZarnelTest::EStoredForm;
using ZarnelTest::FormName;
using ZarnelTest::SetField;
using ZarnelTest::SolidPng;

// What one image drawable shows, read back from the renderer's drawable.
struct SImageState {
    bool exists = false;
    std::string texture;
    float x = 0.0f, y = 0.0f;  // translation of its transformation
    float width = 0.0f, height = 0.0f;
    int alphaMode = -1;
    bool visible = false;
};
SImageState ReadImage(const std::shared_ptr<IGfxImage2D>& image);

// The folder the game folder lies in: a base of the world, so that it is
// made before the game folder inside it.
struct FrameOuterFolder {
    ZarnelTest::TempFolder outer{"zarnel-frames"};
};

class FrameWorld : public ::testing::Test, protected FrameOuterFolder, public ZarnelTest::NullRendererGameFolder {
protected:
    using Builder = ZarnelTest::SceneBuilder;

    FrameWorld();
    ~FrameWorld() override;

    // Builds a hierarchy under a 2D scene, saves it in both forms with the
    // engine's writer and loads the form asked for into `hierarchy`, then
    // loads its resources; false when a step fails.
    bool Load(const Builder& build, EStoredForm form);

    template <class T>
    std::shared_ptr<T> Find(const std::string& name) {
        CHierarchyObject* held = CHierarchyObject::From(FindObject(name));
        return held ? rtti_pointer_cast<T>(held->GetSelf()) : nullptr;
    }
    HierarchyObjectPtr FindObject(const std::string& name);

    std::shared_ptr<CHierarchy> hierarchy;
};

// A frame at the position and size, its textures set as an editor would
// (every part and the background unless `parts` leaves a part out).
std::shared_ptr<CFrame> AddFrame(CHierarchy& hierarchy, const HierarchyObjectPtr& parent, const std::string& name,
                                 const vec2& position, const vec2& size, const std::array<bool, 8>& parts,
                                 bool background);
// The object as a 2D object (null when it is none).
std::shared_ptr<CHierarchyObject2D> As2D(const HierarchyObjectPtr& object);

}  // namespace frametest
