#include "Tests/Core/GameObjects/HO/HOLabelWorld.h"

#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/RootFonts.h"
#include "Tests/Support/GameFiles.h"
#include "Tests/Support/Renderer/GameDeviceWindow.h"

#include "Core/Source/GameObjects/HO/HOEffects.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItem.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"

namespace projecttest {

namespace {

struct SShelfItem {
    const char* object;
    const char* name;
};
const SShelfItem kShelfItems[] = {{"Vase1", "Vase"}, {"Vase2", "Vase"}, {"Vase3", "Vase"},
                                  {"Vase4", "Vase"}, {"Vase5", "Vase"}, {"Clock", "Clock"},
                                  {"Coin", "Coin"},  {"Ring", "Ring"},  {"Blank", ""}};

// A scenario whose one track holds the dot's position at (0, 0) for half a
// second.
std::shared_ptr<zk::CScenario> AddStillMark(FileBuilder& map, const std::string& name,
                                            const zk::HierarchyObjectPtr& level, const std::string& dotName) {
    auto dot = map.Add<zk::CPanel>(dotName, level);
    dot->SetPosition(kShelfParked);
    auto scenario = map.Add<zk::CScenario>(name, level);
    auto track = map.Add<zk::CTrack>("Position", scenario->GetObjectSelf());
    track->SetObject(*dot->GetGuid());
    track->SetProperty("Position", "Transformation");
    map.Add<zk::CKeyVec2>("K0", track->GetObjectSelf());
    if (auto last = map.Add<zk::CKeyVec2>("K1", track->GetObjectSelf())) last->SetTimeOffset(0.5f);
    return scenario;
}

void LayOutShelf(MapGameLayout& layout, const SLabelShelfOptions& options) {
    layout.Location("Shelf", "shelf.morlmap");
    ZarnelTest::WriteDejaVuFontScript(layout.folder, "Default");

    FileBuilder map;
    auto level = map.Add<zk::CNonWideScene2D>("ShelfLevel");
    ZarnelTest::SetField(*level, "Visible rect.Bottom right", "1024:768");
    auto inventory = map.Add<zk::CHOInventory>("Inv", level);
    auto area = map.Add<zk::CPanel>("Labels", inventory);
    area->SetPosition(zk::vec2{100.0f, 600.0f});
    area->SetWidth(800.0f);
    area->SetHeight(100.0f);
    inventory->m_LabelsArea = area;
    inventory->m_MaxLabelColumnsCount = 3;
    for (int i = 0; i < options.oldLabels; ++i) {
        auto label = map.Add<zk::CLabel>("Old" + std::to_string(i), area);
        label->SetHeight(kShelfOldLabelHeight);
    }
    if (options.scenarios) {
        inventory->m_InvItemFoundScenario = AddStillMark(map, "FoundMark", level, "FoundDot");
        inventory->m_ItemDeactivatedLabelScenario = AddStillMark(map, "GreyMark", level, "GreyDot");
        AddStillMark(map, "ProbeMark", level, "ProbeDot");
    }
    auto scene = map.Add<zk::CHOInstance>("Shelf", level);
    auto root = map.Add<zk::CPanel>("ShelfRoot", level);
    auto drawer = map.Add<zk::CZoomContent>("Drawer", level);
    drawer->SetVisible(false);
    scene->m_HOSceneRoot = root;
    scene->m_RequiredItemsCount = static_cast<int32_t>(std::size(kShelfItems));
    float x = 20.0f;
    for (const SShelfItem& row : kShelfItems) {
        const bool zoomed = std::string(row.object) == "Ring";
        auto item = map.Add<zk::CHOItem>(row.object, zoomed ? zk::HierarchyObjectPtr(drawer) : root);
        item->m_ItemName = row.name;
        item->SetPosition(zk::vec2{x, 100.0f});
        item->SetWidth(80.0f);
        item->SetHeight(80.0f);
        item->SetInstanceOwner(scene);
        x += 120.0f;
    }
    map.Save(layout.folder, "shelf.morlmap");
}

}  // namespace

LabelShelf::LabelShelf(const SLabelShelfOptions& options)
    : MapGame([options](MapGameLayout& layout) { LayOutShelf(layout, options); }),
      m_Source(std::make_shared<ZarnelTest::PointerInputSource>(zk::vec2{kShelfWidth, kShelfHeight})) {
    if (!project) return;
    entered =
        ZarnelTest::UseGameRenderer(options.device, m_Device, "labels", kShelfWidth, kShelfHeight, world.fileSystem,
                                    [this](int width, int height) { return UseFileRenderer(width, height); });
    if (!entered) return;
    if (!zk::CMorl::Instance()->LoadFontScriptFile("fonts.morlfont", "en", 1.0f, false, false)) {
        entered = ::testing::AssertionFailure() << "no font script";
        return;
    }
    if (world.input) world.input->SetLowLevelInputSource(m_Source);
    entered = Enter("Shelf");
}

LabelShelf::~LabelShelf() {
    if (world.input) world.input->SetLowLevelInputSource(nullptr);
    // The project's drawables go before the renderer that made them.
    Close();
    m_Device.reset();
    zk::CMorl::Instance()->RemoveFont("Default");
}

std::shared_ptr<zk::CHOInventory> LabelShelf::Inv() const { return In<zk::CHOInventory>("Inv"); }
std::shared_ptr<zk::CHOInstance> LabelShelf::Scene() const { return In<zk::CHOInstance>("Shelf"); }
std::shared_ptr<zk::CHOItem> LabelShelf::Item(const std::string& name) const { return In<zk::CHOItem>(name); }
std::shared_ptr<zk::CHierarchyObject2D> LabelShelf::Area() const { return In<zk::CHierarchyObject2D>("Labels"); }

std::shared_ptr<zk::CHOStdEffects> LabelShelf::Effects() const {
    std::shared_ptr<zk::CHOInventory> inventory = Inv();
    return inventory ? std::dynamic_pointer_cast<zk::CHOStdEffects>(inventory->GetEffects()) : nullptr;
}

std::shared_ptr<zk::CLabel> LabelShelf::LabelOf(const std::string& item) const {
    std::shared_ptr<zk::CHOItem> found = Item(item);
    return found ? zk::rtti_pointer_cast<zk::CLabel>(found->GetLabel()) : nullptr;
}

std::vector<std::string> LabelShelf::AreaLabelNames() const {
    std::vector<std::string> names;
    if (std::shared_ptr<zk::CHierarchyObject2D> area = Area())
        for (const std::shared_ptr<zk::CLabel>& label : ChildrenAs<zk::CLabel>(*area))
            names.push_back(label->GetName());
    return names;
}

bool LabelShelf::Start() {
    std::shared_ptr<zk::CHOInstance> scene = Scene();
    if (!scene) return false;
    // Assigned as a level designer lists them, in the map's order.
    scene->m_ItemsAssigned = true;
    scene->m_RealHoItemsToFound = static_cast<int32_t>(std::size(kShelfItems));
    scene->m_ItemsToCollect.clear();
    for (const SShelfItem& row : kShelfItems) scene->m_ItemsToCollect.emplace_back(Item(row.object));
    scene->StartHoGame();
    return Inv() && Inv()->GetCurrentHoInstance() == scene;
}

void LabelShelf::Find(const std::string& item) {
    if (std::shared_ptr<zk::CHOItem> found = Item(item)) found->PickItem();
}

void LabelShelf::Relist() {
    std::shared_ptr<zk::CHOInventory> inventory = Inv();
    std::shared_ptr<zk::CHOStdEffects> effects = Effects();
    if (inventory && effects)
        effects->ActualizeInventoryElementsPositions(inventory->GetItemList(), nullptr, inventory->GetLabelSettings(),
                                                     std::string());
}

float LabelShelf::Advance() const { return RootFontTextWidth("Default", "aaaaaaaaaa") / 10.0f; }

float LabelShelf::TextWidth(const std::string& text) const { return RootFontTextWidth("Default", text); }

float LabelShelf::FontLineHeight() const { return RootFontLineHeight("Default"); }

zk::CLowLevelInput& LabelShelf::Low() { return *world.input->GetLowLevelInput(); }

void LabelShelf::PointAt(const zk::vec2& point) {
    m_Source->cursor = point;
    Low().MouseMove(point, 0);
    Frames(1);
}

std::vector<uint32_t> LabelShelf::Pixels() { return ZarnelTest::GameFrame(m_Device, Current()); }

}  // namespace projecttest
