#pragma once
// The world of the scene-element tests: the engine's services of a running
// game (real cursor service, input object with its widgets input manager,
// null renderer), PNG textures of chosen sizes in the game folder, and a map
// laid out by class name, written by the engine's writer and loaded back.
// Actions are CLogDebugInfoAction objects whose "Log text" names them, so
// the captured log tells which ones ran and in what order.

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Tests/Support/Core/FixedSizeHost.h"
#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Game/ActionWorld.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace elementtest {

class ElementWorld : public actiontest::ActionWorld {
public:
    ElementWorld();

    // A width x height PNG in the game folder, known to the file system.
    void WritePng(const std::string& name, int width, int height);
    // A logging action under the parent, in the list named by event (the
    // child name "<event>_<text>"), logging text.
    zk::HierarchyObjectPtr Logging(const zk::HierarchyObjectPtr& parent, const std::string& event,
                                   const std::string& text);
    // The texts the logging actions logged since the last call.
    std::vector<std::string> Ran();
    // The cursor name requested on the layer.
    static std::string Layer(int layer);
    // The pointer moves there; the queued events reach the loaded map and
    // the map is updated, as in a frame.
    void Move(const zk::vec2& at);
    void Frame(float seconds = 0.05f);

    ZarnelTest::FixedSizeHost host{1024, 768};
    std::shared_ptr<ZarnelTest::PointerInputSource> source = std::make_shared<ZarnelTest::PointerInputSource>();

    actiontest::LogLines log;

private:
    std::set<std::string> m_Texts;
};

}  // namespace elementtest
