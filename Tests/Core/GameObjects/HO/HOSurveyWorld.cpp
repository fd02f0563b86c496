#include "Tests/Core/GameObjects/HO/HOSurveyWorld.h"

#include "Tests/Core/GameObjects/HO/HiddenObjectsWorld.h"
#include "Tests/Support/Core/SceneEditing.h"

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItem.h"
#include "Core/Source/GameObjects/HO/HOSurvey.h"
#include "Core/Source/GameObjects/Switchers/HOSwitcher.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/Widgets/Button.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

namespace projecttest {

namespace {

constexpr uint32_t kSurveySeed = 11;

template <class T>
std::shared_ptr<T> AddWidget(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& parent,
                             zk::vec2 at, float width, float height) {
    auto widget = map.Add<T>(name, parent);
    if (!widget) return widget;
    widget->SetPosition(at);
    widget->SetWidth(width);
    widget->SetHeight(height);
    return widget;
}

void LayOutSurveyGame(MapGameLayout& layout, const SSurveyGameSetup& setup) {
    auto room = layout.Location("Room", "room.morlmap");
    auto hubNode = layout.Location("Hub", "hub.morlmap");
    layout.content->m_StartupHierarchy = setup.firstNode == "Room" ? room : hubNode;

    FileBuilder hud;
    AddHudInventory(layout, hud).inventory->m_MaxLabelColumnsCount = 1;
    hud.Save(layout.folder, "hud.morlmap");

    FileBuilder hub;
    auto hubScene = hub.Add<zk::CNonWideScene2D>("HubScene");
    ZarnelTest::SetField(*hubScene, "Visible rect.Bottom right", "1024:768");
    auto survey = AddWidget<zk::CHOSurvey>(hub, "Survey", hubScene, {600, 400}, 400, 300);
    survey->SetVisible(false);
    survey->m_ShowSurveyDialogs = setup.showDialogs;
    auto imageRoom = AddWidget<zk::CPanel>(hub, "ImageRoom", survey, {10, 10}, 40, 60);
    survey->m_HOImagePanel = AddWidget<zk::CPanel>(hub, "Image", imageRoom, {5, 5}, 10, 10)->GetSelf();
    survey->m_HOLabel = AddWidget<zk::CLabel>(hub, "Name", survey, {60, 10}, 200, 30)->GetSelf();
    auto dialog = AddWidget<zk::CPanel>(hub, "Dialog", survey, {0, 100}, 400, 200);
    if (!setup.withoutDialog) survey->m_HODialog = dialog->GetSelf();
    AddWidget<zk::CButton>(hub, "Fun", dialog, {20, 20}, 100, 50);
    AddWidget<zk::CButton>(hub, "Not \"fun\"", dialog, {200, 20}, 100, 50);
    // A hidden object of the hub, where the survey connects itself.
    AddWidget<zk::CHOItem>(hub, "HubThing", hubScene, {130, 150}, 80, 80);
    auto toRoom = AddWidget<zk::CHOSwitcher>(hub, "ToRoom", hubScene, {20, 20}, 50, 50);
    toRoom->m_Target = room;
    toRoom->m_ShowTooltip = true;
    hub.Save(layout.folder, "hub.morlmap");

    FileBuilder roomMap;
    auto roomScene = roomMap.Add<zk::CNonWideScene2D>("RoomScene");
    ZarnelTest::SetField(*roomScene, "Visible rect.Bottom right", "1024:768");
    auto shelf = AddWidget<zk::CPanel>(roomMap, "Shelf", roomScene, {0, 0}, 1024, 768);
    for (size_t i = 0; i < setup.items.size(); ++i) {
        const SSurveyShelfItem& entry = setup.items[i];
        const zk::vec2 at{130.0f + static_cast<float>(i % 3) * 140.0f, 150.0f + static_cast<float>(i / 3) * 150.0f};
        auto item = AddWidget<zk::CHOItem>(roomMap, entry.name, shelf, at, entry.width, entry.height);
        item->m_ItemName = entry.name;
        ZarnelTest::SetField(*item, "Texture Name", entry.name + ".png");
    }
    auto scene = roomMap.Add<zk::CHOInstance>("Scene", roomScene);
    scene->m_HOSceneRoot = shelf;
    scene->m_OrderNumber = 4;
    scene->m_RequiredItemsCount = setup.requiredItems;
    roomMap.Save(layout.folder, "room.morlmap");
}

}  // namespace

std::vector<SSurveyShelfItem> SurveyShelf(int count) {
    std::vector<SSurveyShelfItem> items;
    for (int i = 0; i < count; ++i) items.push_back({"Thing" + std::to_string(i)});
    if (count > 1) items[1] = {"Tall", 30.0f, 120.0f};
    if (count > 2) items[2].name = "Cup\"Blue";
    return items;
}

SSurveyGameSetup SurveySetup(int items, int32_t requiredItems, bool showDialogs) {
    SSurveyGameSetup setup;
    setup.items = SurveyShelf(items);
    setup.requiredItems = requiredItems;
    setup.showDialogs = showDialogs;
    return setup;
}

SurveyGame::SurveyGame(const SSurveyGameSetup& setup)
    : MapGame([setup](MapGameLayout& layout) { LayOutSurveyGame(layout, setup); }) {
    source = std::make_shared<ZarnelTest::PointerInputSource>(zk::vec2{1024, 768});
    if (world.input) world.input->SetLowLevelInputSource(source);
    zk::SRand(kSurveySeed);
    // The project is named by its file (its hierarchy's name); a name from
    // data is given before the hub, and the survey in it, load.
    if (std::shared_ptr<zk::CHierarchy> file = project && !setup.projectName.empty() ? project->GetOwnerHierarchy() : nullptr)
        file->SetName(setup.projectName);
    Switch(setup.firstNode);
}

SurveyGame::~SurveyGame() {
    Close();
    if (world.input) world.input->SetLowLevelInputSource(nullptr);
}

std::shared_ptr<zk::CHOSurvey> SurveyGame::Survey() const { return In<zk::CHOSurvey>("Survey"); }

std::shared_ptr<zk::CHOInstance> SurveyGame::Scene(const std::string& name) const {
    return In<zk::CHOInstance>(name);
}

std::vector<std::shared_ptr<zk::CHOItemBase>> SurveyGame::Listed(const std::string& scene) const {
    std::vector<std::shared_ptr<zk::CHOItemBase>> items;
    if (auto instance = Scene(scene))
        for (const auto& entry : instance->m_ItemsToCollect)
            if (auto item = entry.lock()) items.push_back(item);
    return items;
}

void SurveyGame::ClickOn(const std::string& name) {
    if (auto object = In<zk::CHierarchyObject2D>(name)) Click(Middle(*object));
}

zk::vec2 SurveyGame::Middle(zk::CHierarchyObject2D& object) {
    const zk::vec2 at = object.GetPositionAbsolute();
    return zk::vec2{at.x + object.GetWidth() / 2.0f, at.y + object.GetHeight() / 2.0f};
}

}  // namespace projecttest
