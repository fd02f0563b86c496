#pragma once
// Objects the tests lay into the map files they write, as a designer would
// place them: a 2D scene that shows its area whole, a widget at a corner
// with its size, the project's mechanics sounds, a scenario that widens
// its target, an action that logs a
// note when its event runs (and the notes read back from the log), and an
// action that calls a function of another object of the map.

#include "Tests/Support/Game/ProjectWorld.h"

#include "Core/Source/Objects/NonWideScene2D.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {
class CScenario;
}  // namespace zk

namespace projecttest {

// The 2D scene whose visible rectangle is the area from (0, 0) to the
// corner ("1024:768").
std::shared_ptr<zk::CNonWideScene2D> AddShownScene(FileBuilder& map, const std::string& name,
                                                   const std::string& corner = "1024:768");

// The object's GUID in its text form, as reference fields store it.
std::string IdOf(const zk::CHierarchyObject& object);

// A widget of the class under the parent, its top-left corner at the point
// (in its parent's space) and of the size.
template <class T>
std::shared_ptr<T> AddPlaced(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& parent,
                             const zk::vec2& at, const zk::vec2& size) {
    std::shared_ptr<T> made = map.Add<T>(name, parent);
    if (!made) return made;
    made->SetPosition(at);
    made->SetWidth(size.x);
    made->SetHeight(size.y);
    return made;
}

// The project's mechanics sounds object "MechanicsSounds" with its list, a
// sound of each name on its file (name, file).
void AddMechanicsSounds(ProjectBuilder& file, const std::vector<std::pair<std::string, std::string>>& sounds);

// A track "Width" of the scenario that runs the target's width from 0 to
// 100 over the seconds (keys "Key_0" and "Key_<seconds>"), so that the
// scenario has a length to play or stretch.
void AddWidthTrack(FileBuilder& map, zk::CHierarchyObject& scenario, zk::CHierarchyObject& target,
                   float seconds = 1.0f);
// A scenario of that name under the parent with that one track.
std::shared_ptr<zk::CScenario> AddWidthRun(FileBuilder& map, const std::string& name,
                                           const zk::HierarchyObjectPtr& parent, zk::CHierarchyObject& target,
                                           float seconds = 1.0f);

// A debug-info action under the parent (its event, by the action's name)
// that logs the text as a message.
void AddLogNote(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& parent,
                const std::string& text);
// The texts the log notes wrote into the capture, in order.
std::vector<std::string> LogNotes(const LogCapture& log);

// A call-function action under the owner that calls the target's bound
// function.
void AddCallAction(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& owner,
                   zk::CHierarchyObject& target, const std::string& function);

}  // namespace projecttest
