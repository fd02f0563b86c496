// The hall of the item distribution tests: its map file written, the game
// entered through the real project, and the distribution run on it.

#include "Tests/Core/GameObjects/HOGame/HODistributionWorld.h"

#include "Tests/Core/GameObjects/HOGame/HOGameMapParts.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/RootFonts.h"
#include "Tests/Support/GameFiles.h"

#include "Core/Source/GameObjects/HOGame/HOBackground.h"
#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/GameObjects/HOGame/HOGameInstance.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOItemDistribution.h"
#include "Core/Source/GameObjects/HOGame/HOList.h"
#include "Core/Source/GameObjects/HOGame/HOMechanics.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Widgets/Label.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFontInterface.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

namespace projecttest {

namespace {

void HODMechanics(FileBuilder& map, const zk::HierarchyObjectPtr& scene, const SHODHall& hall,
                  const std::shared_ptr<zk::CHOMechanics>& mechanics) {
    mechanics->m_ActiveAppearance.Presentation = hall.presentation;
    mechanics->m_ActiveAppearance.Size = hall.iconSize;
    mechanics->m_MaxMultipleItemCount = hall.maxMultiple;
    mechanics->m_MaxVisibleItemsOnScene = hall.maxOnScene;
    mechanics->m_MaxElements = hall.maxElements;
    mechanics->m_MaxVisibleItemsOnList = hall.maxOnList;
    mechanics->m_AllItemsOnList = hall.allItemsOnList;
    mechanics->m_MaxSpaceBetweenItems = hall.maxSpace;
    if (!hall.labelTemplate) return;
    auto label = map.Add<zk::CLabel>("LabelTemplate", scene);
    label->SetFont(kHODFont);
    mechanics->m_ActiveAppearance.LabelTemplate = label;
}

void LayOutHODHall(MapGameLayout& layout, const SHODHall& hall) {
    layout.content->m_StartupHierarchy = layout.Location("Hall", "hall.morlmap");
    FileBuilder map;
    auto scene = AddShownScene(map, "HallScene");
    auto mechanics = map.Add<zk::CHOMechanics>("Mechanics", scene);
    HODMechanics(map, scene, hall, mechanics);
    auto list = AddPlaced<zk::CHOList>(map, "List", scene, {200, 650}, {hall.listWidth, hall.listHeight});
    auto backdrop = AddPlaced<zk::CHOBackground>(map, "Backdrop", scene, {0, 0}, {1024, 600});
    ZarnelTest::SetField(*backdrop, "Exclusion map", hall.exclusionMap);

    auto game = AddHOGame(map, "Game", scene, hall.mechanics ? mechanics : nullptr, {backdrop},
                          hall.defaultList ? nullptr : list);
    if (hall.defaultList) mechanics->m_DefaultHOList = list;
    game->m_ForcedMaxEl = hall.forcedMaxEl;
    std::vector<std::shared_ptr<zk::CHOGameInstance>> instances;
    for (int k = 0; k < hall.instances; ++k)
        instances.push_back(AddHOInstance(map, "Inst" + std::to_string(k), game, false));
    for (size_t i = 0; i < hall.items.size(); ++i) {
        const SHODItem& row = hall.items[i];
        auto item = AddHOItem(map, row.object, row.outside ? zk::HierarchyObjectPtr(scene) : backdrop,
                              {20.0f + 60.0f * static_cast<float>(i % 16), 40.0f * static_cast<float>(i / 16)},
                              {50, 30}, row.name);
        item->m_Icon = row.icon;
        item->m_Difficulty = row.difficulty;
        item->m_BackgrIdx = static_cast<int32_t>(i);
        if (row.requiredBy >= 0 && row.requiredBy < hall.instances)
            instances[static_cast<size_t>(row.requiredBy)]->m_RequiredItems.emplace_back(item);
        AddLogNote(map, "OnRemovedFromGame_Note", item, row.object + " removed");
        AddLogNote(map, "OnAddedToScene_Note", item, row.object + " on scene");
    }
    map.Save(layout.folder, "hall.morlmap");

    ZarnelTest::WriteFileBytes(layout.folder + "/text.xml", ZarnelTest::DictionaryWorkbook(hall.words));
    ZarnelTest::WriteDejaVuFontScript(layout.folder, kHODFont);
}

}  // namespace

std::vector<SHODItem> HODItems(const std::string& prefix, const std::string& key, int count, int32_t difficulty) {
    std::vector<SHODItem> items;
    for (int i = 0; i < count; ++i) items.push_back({prefix + std::to_string(i), key + std::to_string(i), difficulty});
    return items;
}

HODistributionHall::HODistributionHall(const SHODHall& hall)
    : MapGame([hall](MapGameLayout& layout) { LayOutHODHall(layout, hall); }) {
    if (!project) return;
    m_Locale.Load();
    if (!UseFileRenderer(1024, 768)) {
        ready = ::testing::AssertionFailure() << "no renderer";
        return;
    }
    if (!zk::CMorl::Instance()->LoadFontScriptFile("fonts.morlfont", "en", 1.0f, false, false) || !Font()) {
        ready = ::testing::AssertionFailure() << "no font";
        return;
    }
    ready = Enter("Hall");
    if (ready && !(Game() && List() && Backdrop() && Instances().size() == static_cast<size_t>(hall.instances)))
        ready = ::testing::AssertionFailure() << "the hall's objects did not load";
}

HODistributionHall::~HODistributionHall() {
    Close();
    zk::CMorl::Instance()->RemoveFont(kHODFont);
}

std::shared_ptr<zk::CHOGame> HODistributionHall::Game() const { return In<zk::CHOGame>("Game"); }
std::shared_ptr<zk::CHOMechanics> HODistributionHall::Mechanics() const { return In<zk::CHOMechanics>("Mechanics"); }
std::shared_ptr<zk::CHOList> HODistributionHall::List() const { return In<zk::CHOList>("List"); }
std::shared_ptr<zk::CHOBackground> HODistributionHall::Backdrop() const { return In<zk::CHOBackground>("Backdrop"); }
std::shared_ptr<zk::CHOGameInstance> HODistributionHall::Instance(int index) const {
    return In<zk::CHOGameInstance>("Inst" + std::to_string(index));
}
std::shared_ptr<zk::CHOGameItem> HODistributionHall::Item(const std::string& name) const {
    return In<zk::CHOGameItem>(name);
}

std::vector<std::shared_ptr<zk::CHOGameInstance>> HODistributionHall::Instances() const {
    std::shared_ptr<zk::CHOGame> game = Game();
    return game ? game->CollectInstances() : std::vector<std::shared_ptr<zk::CHOGameInstance>>{};
}

std::shared_ptr<zk::IGfxFont> HODistributionHall::Font() const { return zk::CMorl::Instance()->GetFont(kHODFont); }

float HODistributionHall::TextWidth(const std::string& text) const { return RootFontTextWidth(kHODFont, text); }

float HODistributionHall::LineHeight() const { return RootFontLineHeight(kHODFont); }

bool HODistributionHall::Distribute(uint32_t seed) {
    std::shared_ptr<zk::CHOGame> game = Game();
    if (!game) return false;
    const std::vector<std::shared_ptr<zk::CHOGameInstance>> instances = Instances();
    zk::SRand(seed);
    return zk::DistributeItems(game, instances.empty() ? nullptr : instances.front(), instances, game->CollectItems());
}

std::vector<std::string> HODistributionHall::Assigned(int index) const {
    std::shared_ptr<zk::CHOGameInstance> instance = Instance(index);
    return instance ? HONames(instance->GetAssignedItems()) : std::vector<std::string>{};
}

}  // namespace projecttest
