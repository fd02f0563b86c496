#pragma once
// The small-widget tests' world: a temporary game folder with PNG textures
// written by stb_image_write, the engine's file system over it, the null
// renderer reading textures through it, the real input stack fed with
// low-level mouse events, and hierarchies built in code, written by the
// engine's writer (map file or binary twin) and loaded back from disk.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Input/NewInput.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Core/NullRendererGameFolder.h"
#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Core/SceneEditing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zk {
class CHierarchyObject2D;
class CPanel;
}  // namespace zk

namespace smallwidgettest {

using namespace zk;

using ZarnelTest::AddObject;
using ZarnelTest::EStoredForm;
using ZarnelTest::FormName;
using ZarnelTest::SetField;

// The textures of the game folder, 8 x 8 each, each also under the folder
// kTwinTextureFolder.
extern const char* const kTextures[6];
extern const char* const kTwinTextureFolder;

class SmallWidgetWorld : public ::testing::Test, public ZarnelTest::NullRendererGameFolder {
protected:
    using Builder = ZarnelTest::SceneBuilder;

    SmallWidgetWorld();
    ~SmallWidgetWorld() override;

    // Builds a hierarchy under a 2D scene, saves it in both forms with the
    // engine's writer and loads the form asked for; the journal is cleared
    // before the load. Resources are not loaded: the test does that.
    bool Load(const Builder& build, EStoredForm form, bool editorMode = false);

    template <class T>
    std::shared_ptr<T> Find(const std::string& name) {
        CHierarchyObject* held = CHierarchyObject::From(FindObject(name));
        return held ? rtti_pointer_cast<T>(held->GetSelf()) : nullptr;
    }
    HierarchyObjectPtr FindObject(const std::string& name);

    // Pointer input through the input stack; each call ends with a frame of
    // input, then one hierarchy update of `step` seconds.
    void MoveTo(const vec2& at);
    void Press(const vec2& at);
    void Release(const vec2& at);
    void Update(float step = 1.0f / 60.0f);

    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<ZarnelTest::PointerInputSource> source = std::make_shared<ZarnelTest::PointerInputSource>();
    std::shared_ptr<CNewInput> input;

private:
    void InputFrame();
};

// A 2D object of the class at the position with a 100 x 100 size.
std::shared_ptr<CHierarchyObject2D> AddWidget(CHierarchy& hierarchy, const std::string& className,
                                              const std::string& name, const HierarchyObjectPtr& parent,
                                              const vec2& position);
// A panel showing the texture.
std::shared_ptr<CPanel> AddPanel(CHierarchy& hierarchy, const std::string& name, const HierarchyObjectPtr& parent,
                                 const std::string& texture);

}  // namespace smallwidgettest
