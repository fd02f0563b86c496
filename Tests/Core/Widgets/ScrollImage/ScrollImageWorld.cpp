#include "Tests/Core/Widgets/ScrollImage/ScrollImageWorld.h"

#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/Property.h"
#include "NewRenderer/Source/Interfaces/2D/GfxWideImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/GameFiles.h"

#include <cstdint>

namespace scrollimagetest {

namespace {

// An opaque PNG of one colour: white but for its red.
std::vector<uint8_t> Png(int width, int height, uint8_t red) {
    return ZarnelTest::SolidPng(width, height, 0xFFFFFF00u | red);
}

}  // namespace

SIWorld::SIWorld() : NullRendererGameFolder("zarnel-scroll-image", 800, 600) {
    for (size_t i = 0; i < kPageNames.size(); ++i) folder.Write(kPageNames[i], Png(64, 32, uint8_t(80 * i)));
    folder.Write(kUsedDot, Png(int(kDotWidth), int(kDotHeight), 255));
    folder.Write(kUnusedDot, Png(int(kDotWidth), int(kDotHeight), 10));
    files->Rescan(nullptr);
}

SIWorld::~SIWorld() {
    if (map && map->IsInitialized()) map->Finalize();
    map.reset();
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
        EditField(*strip, "Used Dot Filename", kUsedDot);
        EditField(*strip, "Unused Dot Filename", kUnusedDot);
    }
    std::vector<std::string> images;
    for (size_t i = 0; i < pages; ++i) images.push_back(kPageNames[i % kPageNames.size()]);
    SetImages(*strip, images);
    return strip;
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
