#include "Tests/Core/GameObjects/Elements/ElementWorld.h"

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Services/Services.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/GameFiles.h"

#include <gtest/gtest.h>

namespace elementtest {

ElementWorld::ElementWorld() { Project().input->SetLowLevelInputSource(source); }

void ElementWorld::Move(const zk::vec2& at) {
    source->cursor = at;
    Project().input->GetLowLevelInput()->MouseMove(at, 0);
    Frame();
}

void ElementWorld::Frame(float seconds) {
    Project().input->ProcessQueuedEvents(Loaded());
    Loaded()->Update(seconds);
}

void ElementWorld::WritePng(const std::string& name, int width, int height) {
    const std::vector<uint8_t> bytes = ZarnelTest::SolidPng(width, height, 0xFFFFFFFFu);
    EXPECT_TRUE(ZarnelTest::WriteFileBytes(Game() + "/" + name, bytes));
    Project().fileSystem->Rescan(nullptr);
}

zk::HierarchyObjectPtr ElementWorld::Logging(const zk::HierarchyObjectPtr& parent, const std::string& event,
                                             const std::string& text) {
    zk::HierarchyObjectPtr action = Add("CLogDebugInfoAction", event + "_" + text, parent);
    EXPECT_TRUE(Set(action, "Log text", text));
    return action;
}

std::vector<std::string> ElementWorld::Ran() {
    std::vector<std::string> ran = log.Messages();
    log.Clear();
    return ran;
}

std::string ElementWorld::Layer(int layer) { return zk::GetCursor()->GetLayerCursor(layer); }

}  // namespace elementtest
