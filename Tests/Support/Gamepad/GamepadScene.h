#pragma once
// A gamepad scene for the tests: built in code, written to a map file in a
// temporary folder and loaded back, with a fresh input object installed as
// the root's (a scripted source feeds it) and a project whose hierarchy takes
// the killed timers. Frames run the input; updates run the timers.

#include "Tests/Core/Input/InputTestSupport.h"
#include "Tests/Support/Gamepad/GamepadTestClasses.h"
#include "Tests/Support/TempFolder.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/InputObjects/GamepadInput.h"
#include "Core/Source/InputObjects/GamepadInputAction.h"
#include "Core/Source/InputObjects/ProjectGamepadInput.h"
#include "Core/Source/ProjectObjects/Project.h"

#include <functional>
#include <memory>
#include <string>

namespace zk {
class CWidgetGamepadInputAction;
}  // namespace zk

namespace gamepadtest {

class GamepadScene {
public:
    GamepadScene();
    ~GamepadScene();

    // Builds the scene with the given steps on a fresh hierarchy, saves it
    // and loads it back; false when the load failed.
    bool Build(const std::function<void(zk::CHierarchy&)>& steps);

    // The first object of the loaded scene with the name, as a T.
    template <class T>
    std::shared_ptr<T> Find(const std::string& name) {
        return zk::rtti_pointer_cast<T>(FindObject(name));
    }
    std::shared_ptr<zk::CRttiClass> FindObject(const std::string& name);

    zk::CLowLevelInput& Low() { return *input->GetLowLevelInput(); }
    void Frame() { input->ProcessQueuedEvents(scene); }
    void Press(int button, int pad = 0) {
        Low().GamepadButtonDown(pad, button);
        Frame();
    }
    void ReleaseButton(int button, int pad = 0) {
        Low().GamepadButtonUp(pad, button);
        Frame();
    }
    void Tap(int button) {
        Press(button);
        ReleaseButton(button);
    }
    // Hierarchy updates of the given length until the time has passed.
    void Advance(float seconds, float step = 0.05f);
    void Fire(const std::string& object, const std::string& trigger);

    ZarnelTest::TempFolder folder;
    std::shared_ptr<inputtest::ScriptedSource> source = std::make_shared<inputtest::ScriptedSource>();
    std::shared_ptr<zk::CNewInput> input;
    std::shared_ptr<zk::CHierarchy> projectHierarchy;
    std::shared_ptr<zk::CProject> project;
    std::shared_ptr<zk::CHierarchy> scene;
};

// Creates an object of the class under the parent (the root when empty).
zk::CHierarchyObject* Add(zk::CHierarchy& h, const std::string& className, const std::string& name,
                          zk::CHierarchyObject* parent = nullptr);
template <class T>
T* AddAs(zk::CHierarchy& h, const std::string& className, const std::string& name,
         zk::CHierarchyObject* parent = nullptr) {
    zk::CHierarchyObject* object = Add(h, className, name, parent);
    return object ? dynamic_cast<T*>(object) : nullptr;
}
// A probe action under the object, fired by its event: "fired <event>_<tag>".
void AddProbe(zk::CHierarchy& h, zk::CHierarchyObject* object, const std::string& event, const std::string& tag);
// The controller a scene's widget actions go under: the project's gamepad
// input "Gamepad", the probe owner "Location" declaring the dialog input
// type, and its controller "LocationInput", which the owner activates. Null
// when a part could not be made.
zk::CGamepadInput* AddLocationController(zk::CHierarchy& h);

// The engine's numbers of the controller buttons the scene tests press.
inline constexpr int32_t kPadButtonA = 1;
inline constexpr int32_t kPadButtonB = 2;
inline constexpr int32_t kPadDpadLeft = 7;
inline constexpr int32_t kPadDpadRight = 8;

// A widget action under the controller: the button performs the widget's
// gamepad action. Null when it could not be made.
zk::CWidgetGamepadInputAction* AddWidgetAction(zk::CHierarchy& h, zk::CGamepadInput* controller,
                                               zk::CHierarchyObject* widget, const std::string& name, int32_t button,
                                               int32_t action);

}  // namespace gamepadtest
