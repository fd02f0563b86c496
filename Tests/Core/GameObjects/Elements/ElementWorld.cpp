#include "Tests/Core/GameObjects/Elements/ElementWorld.h"

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Services/Services.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/GameFiles.h"
#include "Tests/Support/Renderer/NullRenderer.h"

#include <gtest/gtest.h>

namespace elementtest {

ElementWorld::ElementWorld() {
    Project().input->SetLowLevelInputSource(source);
    // Textures are read through the game folder, so pictures have sizes.
    EXPECT_TRUE(ZarnelTest::UseNullRendererOverEngineFiles(&host, nullptr));
}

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
    m_Texts.insert(text);
    return action;
}

std::vector<std::string> ElementWorld::Ran() {
    std::vector<std::string> ran;
    for (const std::string& message : log.Messages())
        if (m_Texts.count(message)) ran.push_back(message);
    log.Clear();
    return ran;
}

std::string ElementWorld::Layer(int layer) { return zk::GetCursor()->GetLayerCursor(layer); }

}  // namespace elementtest
