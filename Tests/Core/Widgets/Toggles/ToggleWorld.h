#pragma once
// The toggle tests' world: a temporary game folder with PNG textures written
// by stb_image_write, the engine's file system over it, the null renderer,
// the real input stack fed with low-level mouse and touch events, and a
// hierarchy written by the engine's writer and loaded back from disk.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/LowLevelInputSource.h"
#include "Core/Source/Input/NewInput.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Core/NullRendererGameFolder.h"
#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Core/SceneEditing.h"

#include <memory>
#include <string>

namespace zk {
class CToggleButton;
}

namespace toggletest {

using namespace zk;

// The textures written into the game folder.
extern const char* const kUpTexture;
extern const char* const kDownTexture;
extern const char* const kOverTexture;

class ToggleWorld : public ZarnelTest::NullRendererGameFolder {
public:
    using Builder = ZarnelTest::SceneBuilder;

    ToggleWorld();
    ~ToggleWorld();
    ToggleWorld(const ToggleWorld&) = delete;
    ToggleWorld& operator=(const ToggleWorld&) = delete;

    // Builds a hierarchy (under a 2D scene), saves it with the engine's
    // writer and loads it back from the file; false when either fails. The
    // journal is cleared before the load, so it holds what the load fired.
    bool Load(const Builder& build, bool editorMode = false);

    // The loaded object of that name, anywhere in the hierarchy.
    template <class T>
    std::shared_ptr<T> Find(const std::string& name) {
        const HierarchyObjectPtr found = FindObject(name);
        CHierarchyObject* held = CHierarchyObject::From(found);
        return held ? rtti_pointer_cast<T>(held->GetSelf()) : nullptr;
    }
    HierarchyObjectPtr FindObject(const std::string& name);

    // Pointer input through the input stack; each call ends with a frame.
    // Buttons: 0 left, 1 right, 2 middle.
    void MoveTo(const vec2& at);
    void Click(const vec2& at, int button = 0);
    void Press(const vec2& at, int button = 0);
    void Release(const vec2& at, int button = 0);
    void Tap(const vec2& at);
    void Frame();

    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<ZarnelTest::PointerInputSource> source = std::make_shared<ZarnelTest::PointerInputSource>();
    std::shared_ptr<CNewInput> input;
};

// A toggle button under the parent with up, over and down textures (down as
// given), "in" when asked, heard by ears on its two triggers and with a
// recording action for each of its two event lists.
std::shared_ptr<CToggleButton> AddToggle(CHierarchy& hierarchy, const HierarchyObjectPtr& parent,
                                         const std::string& name, const vec2& at, bool in,
                                         const char* down = kDownTexture);

// A 2D widget placed at the position with a 100 by 100 size.
void Place(const HierarchyObjectPtr& object, const vec2& position);

using ZarnelTest::SetField;

}  // namespace toggletest
