#include "Tests/Core/GameObjects/Dialogs/Dress/DressWorld.h"

#include "Core/Source/Input/LowLevelEvent.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/Input.h"

namespace dresstest {

std::shared_ptr<zk::CHierarchy> BuildAndLoad(const std::string& folder, const std::string& name,
                                             const ZarnelTest::SceneBuilder& build, bool tool, const char* sceneClass) {
    if (!ZarnelTest::SaveBuiltScene(folder, name, build, false, sceneClass)) return nullptr;
    std::shared_ptr<zk::CHierarchy> map = ZarnelTest::MakeHierarchy(name, tool);
    if (!ZarnelTest::LoadBuiltScene(*map, folder, name, ZarnelTest::EStoredForm::kMapFile)) {
        map->Finalize();
        return nullptr;
    }
    return map;
}

MouseFeed::MouseFeed() : input(zk::CNewInput::Create()) { zk::SetInput(input); }

MouseFeed::~MouseFeed() {
    zk::SetInput(nullptr);
    input.reset();
}

void MouseFeed::Queue(int type, const zk::vec2& at) {
    zk::SLowLevelEvent event;
    event.type = type;
    event.position = at;
    event.pointerEvent.time = ++m_Time;
    input->GetLowLevelInput()->QueueEvent(event);
}

void MouseFeed::Move(const std::shared_ptr<zk::CHierarchy>& map, const zk::vec2& at) {
    Queue(zk::EventPointerMove, at);
    input->ProcessQueuedEvents(map);
}

void MouseFeed::Click(const std::shared_ptr<zk::CHierarchy>& map, const zk::vec2& at) {
    Move(map, at);
    Queue(zk::EventMouseDown, at);
    input->ProcessQueuedEvents(map);
    Queue(zk::EventPointerMove, at);
    Queue(zk::EventMouseUp, at);
    input->ProcessQueuedEvents(map);
}

}  // namespace dresstest
