#include "Tests/Core/GameObjects/HOGame/HOExclusionWorld.h"

#include "Core/Source/GameObjects/HOGame/HOBackground.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/HitMap.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/MapParts.h"
#include "ZarnelKernel/Source/Utilities/Image/HitMaskFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace projecttest {

namespace {

constexpr const char kExclMap[] = "level1.morlmap";
// Scene units of the native 1024 x 768 scene per pixel of the small screen.
constexpr float kExclSceneUnits = 1024.0f / static_cast<float>(kExclScreenWidth);

bool ExclMaskBit(EExclMask mask, int x, int width) {
    switch (mask) {
        case EExclMask::kLeftHalf:
            return x < width / 2;
        case EExclMask::kRightHalf:
            return x >= width / 2;
        case EExclMask::kFull:
            break;
    }
    return true;
}

// A top-down one-bit mask, one pixel per screen pixel of the box.
void WriteExclMask(const std::string& path, const SExclBox& box) {
    const int width = std::max(1, static_cast<int>(std::lround(box.size.x)));
    const int height = std::max(1, static_cast<int>(std::lround(box.size.y)));
    uint8_t header[zk::kHitMaskPaletteDataOffset];
    zk::WriteHitMaskHeader(width, height, header);
    std::vector<uint8_t> bytes(header, header + sizeof(header));
    const size_t stride = static_cast<size_t>(zk::HitMaskStride(width));
    for (int y = 0; y < height; ++y) {
        std::vector<uint8_t> row(stride, 0);
        for (int x = 0; x < width; ++x)
            if (ExclMaskBit(box.mask, x, width))
                row[static_cast<size_t>(x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
        bytes.insert(bytes.end(), row.begin(), row.end());
    }
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(path, bytes)) << path;
}

// Places the widget in scene units and gives it its mask file.
template <class T>
std::shared_ptr<T> AddExclBox(FileBuilder& map, MapGameLayout& layout, const SExclBox& box,
                              const zk::HierarchyObjectPtr& parent, const zk::vec2& parentCorner) {
    auto made = map.Add<T>(box.name, parent);
    made->SetPosition(
        zk::vec2{(box.at.x - parentCorner.x) * kExclSceneUnits, (box.at.y - parentCorner.y) * kExclSceneUnits});
    made->SetWidth(box.size.x * kExclSceneUnits);
    made->SetHeight(box.size.y * kExclSceneUnits);
    const std::string mask = "excl_" + box.name + ".bmp";
    WriteExclMask(layout.folder + "/" + mask, box);
    made->SetHitmapFile(mask);
    return made;
}

void AddExclItems(FileBuilder& map, MapGameLayout& layout, const SExclScene& scene,
                  const std::shared_ptr<zk::CHOBackground>& background,
                  const std::map<std::string, std::shared_ptr<zk::CWidget>>& objects) {
    std::map<std::string, std::pair<std::shared_ptr<zk::CHOGameItem>, zk::vec2>> made;
    for (size_t i = 0; i < scene.items.size(); ++i) {
        const SExclBox& box = scene.items[i];
        zk::HierarchyObjectPtr parent = background;
        zk::vec2 corner{};
        if (auto found = made.find(box.parent); found != made.end()) {
            parent = found->second.first;
            corner = found->second.second;
        }
        auto item = AddExclBox<zk::CHOGameItem>(map, layout, box, parent, corner);
        for (const std::string& name : box.intersecting)
            if (auto object = objects.find(name); object != objects.end())
                item->m_IntersectingObjects.emplace_back(object->second);
        if (i < scene.savedIndices.size()) item->m_BackgrIdx = scene.savedIndices[i];
        made[box.name] = {item, box.at};
    }
    for (int i = 0; i < scene.fillers; ++i) map.Add<zk::CHOGameItem>("Filler" + std::to_string(i), background);
}

MapGame::Layout ExclLayout(const SExclScene& scene) {
    return [scene](MapGameLayout& layout) {
        ZarnelTest::SetField(*layout.file.project, "Native Resolution", "0");
        layout.content->m_StartupHierarchy = layout.Location("Level1", kExclMap);
        FileBuilder map;
        auto root = AddShownScene(map, "Level1Scene");
        auto background = AddPlaced<zk::CHOBackground>(map, "Background", root, {0, 0}, {1024, 768});
        background->m_ExclusionMap = scene.savedMap;
        std::map<std::string, std::shared_ptr<zk::CWidget>> objects;
        for (const SExclBox& box : scene.objects)
            objects[box.name] = AddExclBox<zk::CWidget>(map, layout, box, root, zk::vec2{});
        AddExclItems(map, layout, scene, background, objects);
        for (const SExclBox& box : scene.strays) AddExclBox<zk::CHOGameItem>(map, layout, box, root, zk::vec2{});
        map.Save(layout.folder, kExclMap, scene.twin);
    };
}

}  // namespace

std::vector<SExclBox> ExclItems(const std::vector<zk::vec2>& corners, float size) {
    std::vector<SExclBox> boxes;
    for (size_t i = 0; i < corners.size(); ++i)
        boxes.push_back({"I" + std::to_string(i), corners[i], {size, size}, EExclMask::kFull, {}, {}});
    return boxes;
}

ExclusionGame::ExclusionGame(const SExclScene& scene) : MapGame(ExclLayout(scene)) {
    // Masks of an earlier world may be cached under the same names.
    zk::CHitMap::ClearCache();
    if (!project) return;
    // The small screen the game is laid out on, as a new window gives it.
    project->NotifyWindowChanged(zk::vec2i{kExclScreenWidth, kExclScreenHeight});
    if (scene.enter && !Enter("Level1")) return;
    const std::pair<int, int> screen = zk::GetProjectScreenSize();
    m_Ready = (!scene.enter || Background()) && screen.first == kExclScreenWidth && screen.second == kExclScreenHeight;
}

ExclusionGame::~ExclusionGame() { zk::CHitMap::ClearCache(); }

std::shared_ptr<zk::CHOBackground> ExclusionGame::Background() const { return In<zk::CHOBackground>("Background"); }

std::shared_ptr<zk::CHOGameItem> ExclusionGame::Item(const std::string& name) const {
    return In<zk::CHOGameItem>(name);
}

std::vector<uint16_t> ExclusionGame::Map() const {
    auto background = Background();
    return background ? background->m_ExclusionMap : std::vector<uint16_t>{0xFFFF};
}

std::string ExclusionGame::Excluded(const std::string& item) const {
    std::vector<std::shared_ptr<zk::CHOGameItem>> out;
    if (auto background = Background()) background->GetExcludedItems(Item(item), out);
    return ExclNames(out);
}

std::shared_ptr<zk::CHierarchy> ExclusionGame::LoadWithFlags(bool first, bool second) const {
    std::shared_ptr<zk::CHierarchy> hierarchy = zk::CMorl::Instance()->CreateHierarchy(first, second);
    if (!hierarchy || !hierarchy->Load(world.Game() + "/" + kExclMap, true)) return nullptr;
    return hierarchy;
}

std::string ExclNames(const std::vector<std::shared_ptr<zk::CHOGameItem>>& items) {
    std::string text;
    for (const auto& item : items) text += (text.empty() ? "" : "|") + (item ? item->GetName() : "(none)");
    return text.empty() ? "-" : text;
}

}  // namespace projecttest
