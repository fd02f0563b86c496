#include "Tests/Core/Cursor/CursorWorld.h"

#include "Core/Source/Config/Config.h"
#include "Core/Source/RendererFactory.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Renderer/NullRenderer.h"
#include "Tests/Support/StbReference.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace cursortest {
std::vector<uint8_t> GradientPng(int width, int height) {
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4), png;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
            p[0] = uint8_t(x), p[1] = uint8_t(y), p[2] = 7, p[3] = 200;
        }
    }
    stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &png, width, height, 4, pixels.data(), width * 4);
    return png;
}

std::string MorlImage(const std::string& fps, const std::vector<FrameSpec>& frames) {
    std::string text = "<?xml version=\"1.0\"?>\n<animatedimage fps=\"" + fps + "\">\n";
    char line[256];
    for (const FrameSpec& f : frames) {
        std::snprintf(line, sizeof line, "  <frame source=\"%s\" left=\"%g\" top=\"%g\" right=\"%g\" bottom=\"%g\"/>\n",
                      f.source.c_str(), f.left, f.top, f.right, f.bottom);
        text += line;
    }
    return text + "</animatedimage>\n";
}

CursorWorld::CursorWorld() {
    auto config = std::make_shared<zk::CConfig>("/nonexistent-zarnel-folder/none");
    config->SetString("FileSystem.RootPaths", folder.Root());
    config->SetString("FileSystem.NoPacks", "1");
    config->SetString("CURRENT_LANGUAGE", "en");
    files = std::make_shared<zk::CFileSystem>(config);
    zk::SetDataServices(config, files);
    EXPECT_TRUE(files->Initialize(false, false));
    zk::SetRendererFactory(&ZarnelTest::CreateNullRendererOverEngineFiles);
    EXPECT_TRUE(zk::CreateRenderer(&m_Host, nullptr));
    input = zk::CNewInput::Create();
    zk::SetInput(input);
}

CursorWorld::~CursorWorld() {
    if (map) map->Finalize();
    map.reset();
    zk::SetCursor(nullptr);
    cursor.reset();
    zk::SetInput(nullptr);
    input.reset();
    zk::ReleaseRenderer();
    zk::SetDataServices(nullptr, nullptr);
    files.reset();
}

void CursorWorld::Install(const std::shared_ptr<zk::CCursor>& made) {
    cursor = made;
    zk::SetCursor(made);
}

std::shared_ptr<zk::CCursorObject> CursorWorld::AddCursorObject() {
    map = ZarnelTest::MakeHierarchy("Cursor");
    zk::HierarchyObjectPtr made = map->CreateObject("CCursorObject", "CCursorObject", map->GetRoot());
    zk::CHierarchyObject* object = zk::CHierarchyObject::From(made);
    if (!object) return nullptr;
    auto cursorObject = zk::rtti_pointer_cast<zk::CCursorObject>(object->GetSelf());
    if (cursor) cursor->SetCursorObject(cursorObject);
    return cursorObject;
}

void CursorWorld::Remove(const std::string& name) {
    std::remove(folder.Path(name).c_str());
    files->Rescan(nullptr);
}

}  // namespace cursortest
