#include "Tests/Core/Widgets/ScrollImage/ScrollImageWorld.h"

#include "Core/Source/Config/Config.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RendererFactory.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/2D/GfxWideImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Renderer/NullRenderer.h"
#include "Tests/Support/StbReference.h"

#include <cstdint>

namespace scrollimagetest {

namespace {

// An opaque PNG of one colour.
std::vector<uint8_t> Png(int width, int height, uint8_t red) {
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4, 255), png;
    for (size_t i = 0; i < pixels.size(); i += 4) pixels[i] = red;
    stbi_write_png_to_func(ZarnelTest::AppendEncodedBytes, &png, width, height, 4, pixels.data(), width * 4);
    return png;
}

}  // namespace

SIWorld::SIWorld() {
    for (size_t i = 0; i < kPageNames.size(); ++i) folder.Write(kPageNames[i], Png(64, 32, uint8_t(80 * i)));
    folder.Write(kUsedDot, Png(int(kDotWidth), int(kDotHeight), 255));
    folder.Write(kUnusedDot, Png(int(kDotWidth), int(kDotHeight), 10));
    auto config = std::make_shared<zk::CConfig>(folder.Path("missing-options.ini").c_str());
    config->SetString("FileSystem.RootPaths", folder.Root());
    config->SetString("FileSystem.NoPacks", "1");
    files = std::make_shared<zk::CFileSystem>(config);
    zk::SetDataServices(config, files);
    EXPECT_TRUE(files->Initialize(false, false));
    zk::SetRendererFactory(&ZarnelTest::CreateNullRendererOverEngineFiles);
    EXPECT_TRUE(zk::CreateRenderer(&m_Host, nullptr));
}

SIWorld::~SIWorld() {
    if (map && map->IsInitialized()) map->Finalize();
    map.reset();
    zk::ReleaseRenderer();
    zk::SetDataServices(nullptr, nullptr);
}

std::shared_ptr<zk::CScrollImage> SIWorld::MakeStrip(size_t pages, bool withDots) {
    if (map && map->IsInitialized()) map->Finalize();
    map = ZarnelTest::MakeHierarchy("ScrollImage");
    if (!map) return nullptr;
    map->LoadResources();
    zk::HierarchyObjectPtr made = map->CreateObject("CScrollImage", "Strip", map->GetRoot());
    zk::CHierarchyObject* object = zk::CHierarchyObject::From(made);
    auto strip = object ? zk::rtti_pointer_cast<zk::CScrollImage>(object->GetSelf()) : nullptr;
    if (!strip) return nullptr;
    strip->SetPosition(zk::vec2{100.0f, 50.0f});
    strip->SetWidth(300.0f);
    strip->SetHeight(200.0f);
    if (withDots) {
        SetText(*strip, "Used Dot Filename", kUsedDot);
        SetText(*strip, "Unused Dot Filename", kUnusedDot);
    }
    std::vector<std::string> images;
    for (size_t i = 0; i < pages; ++i) images.push_back(kPageNames[i % kPageNames.size()]);
    SetImages(*strip, images);
    return strip;
}

void SIWorld::SetText(zk::CScrollImage& strip, const std::string& field, const std::string& text) {
    std::shared_ptr<zk::IProperty> property = strip.FindProperty(field, "");
    ASSERT_TRUE(property) << field;
    EXPECT_TRUE(property->SetFromText(text)) << field << " = " << text;
}

void SIWorld::SetImages(zk::CScrollImage& strip, const std::vector<std::string>& images) {
    std::shared_ptr<zk::IProperty> property = strip.FindProperty("Images", "");
    ASSERT_TRUE(property);
    ASSERT_TRUE(property->Resize(images.size()));
    for (size_t i = 0; i < images.size(); ++i) EXPECT_TRUE(property->SetItemFromString(i, images[i]));
}

SPageState SIWorld::Page(const zk::CScrollImage& strip, size_t index) {
    SPageState state;
    if (index >= strip.GetPageImages().size()) return state;
    auto* page = dynamic_cast<zk::CGfxWideImage2D*>(strip.GetPageImages()[index].get());
    if (!page) return state;
    state.texture = page->GetTextureName();
    state.visible = page->IsVisible();
    state.width = page->GetWidth();
    state.height = page->GetHeight();
    state.offsetX = page->GetTransform()->m[12];
    for (int i = 0; i < 4; ++i) state.uv[i] = page->GetUVRect()[i];
    return state;
}

std::vector<size_t> SIWorld::ShownPages(const zk::CScrollImage& strip) {
    std::vector<size_t> shown;
    for (size_t i = 0; i < strip.GetPageImages().size(); ++i)
        if (strip.GetPageImages()[i]->IsVisible()) shown.push_back(i);
    return shown;
}

int SIWorld::UsedDot(const zk::CScrollImage& strip) {
    int used = -1;
    for (size_t i = 0; i < strip.GetDotImages().size(); ++i) {
        if (strip.GetDotImages()[i]->GetTextureName() != kUsedDot) continue;
        if (used != -1) return -1;
        used = int(i);
    }
    return used;
}

void SIWorld::Run(int count, float step) {
    for (int i = 0; i < count; ++i) map->Update(step);
}

}  // namespace scrollimagetest
