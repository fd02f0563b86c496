#pragma once
// The frame tests' world: a game folder (inside an outer temporary folder,
// so a file can lie just outside the game's root) with the frame's PNG
// textures written by stb_image_write, the engine's file system over it, the
// null renderer reading textures through it, and hierarchies built in code,
// written by the engine's writer as a map file and as a binary twin, and
// loaded back from either.

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Tests/Support/TempFolder.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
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

// An opaque PNG of one colour.
std::vector<uint8_t> FrameSolidPng(int width, int height, uint32_t rgba);

enum class EStoredForm { kMapFile, kBinaryTwin };
const char* FormName(EStoredForm form);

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

class FrameWorld : public ::testing::Test {
protected:
    using Builder = std::function<void(CHierarchy& hierarchy, const HierarchyObjectPtr& scene)>;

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

    ZarnelTest::TempFolder outer{"zarnel-frames"};
    ZarnelTest::TempFolder folder{"game", outer.Root()};
    std::shared_ptr<CFileSystem> files;
    std::shared_ptr<CHierarchy> hierarchy;

private:
    class Host : public IHost {
    public:
        int GetClientWidth() override { return 800; }
        int GetClientHeight() override { return 600; }
    } m_Host;
};

// Creates an object of the class under the parent (null when refused).
HierarchyObjectPtr AddObject(CHierarchy& hierarchy, const std::string& className, const std::string& name,
                             const HierarchyObjectPtr& parent);
// A frame at the position and size, its textures set as an editor would
// (every part and the background unless `parts` leaves a part out).
std::shared_ptr<CFrame> AddFrame(CHierarchy& hierarchy, const HierarchyObjectPtr& parent, const std::string& name,
                                 const vec2& position, const vec2& size, const std::array<bool, 8>& parts,
                                 bool background);
// The object as a 2D object (null when it is none).
std::shared_ptr<CHierarchyObject2D> As2D(const HierarchyObjectPtr& object);
// Sets a field from its text form, as a map file does, and tells the object.
void SetField(CHierarchyObject& object, const std::string& field, const std::string& text);

}  // namespace frametest
