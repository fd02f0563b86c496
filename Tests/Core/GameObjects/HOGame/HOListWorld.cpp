#include "Tests/Core/GameObjects/HOGame/HOListWorld.h"

#include "Tests/Core/GameObjects/HOGame/HOGameMapParts.h"
#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/GameFiles.h"
#include "Tests/Support/Renderer/GameDeviceWindow.h"

#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/GameObjects/HOGame/HOGameInstance.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOList.h"
#include "Core/Source/GameObjects/HOGame/HOListItem.h"
#include "Core/Source/GameObjects/HOGame/HOMechanics.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/Timer.h"
#include "Core/Source/Objects/Transition.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"

namespace projecttest {

namespace {

struct SHOListHallItem {
    const char* object;
    const char* key;
    const char* icon;
    const char* shadow;
    const char* texture;
};
const SHOListHallItem kHOListHallItems[] = {
    {"Teapot", "ITEM_TEAPOT", "teapot.png", "teapot_shadow.png", ""},
    {"Vase1", "ITEM_VASE", "vase.png", "", ""},
    {"Vase2", "ITEM_VASE", "vase.png", "", ""},
    {"Vase3", "ITEM_VASE", "vase.png", "", ""},
    {"Cup", "ITEM_CUP", "", "", "cup.png"},
    {"A", "ITEM_A", "", "", ""},
    {"B", "ITEM_B", "", "", ""},
    {"C", "ITEM_C", "", "", ""},
    {"D", "ITEM_D", "", "", ""},
    {"E", "ITEM_E", "", "", ""},
};

const ZarnelTest::DictionaryRows kHOListHallWords = {{"ITEM_TEAPOT", "Blue teapot"},
                                                     {"ITEM_VASE", "Vase"},
                                                     {"ITEM_CUP", "Cup"},
                                                     {"ITEM_A", "Apple"},
                                                     {"ITEM_B", "Bell"},
                                                     {"ITEM_C", "Comb"},
                                                     {"ITEM_D", "Drum"},
                                                     {"ITEM_E", "Egg"}};

void WriteHOListHallFiles(const std::string& folder) {
    ZarnelTest::WriteDejaVuFontScript(folder, kHOListFont);
    ZarnelTest::WriteFileBytes(folder + "/text.xml", ZarnelTest::DictionaryWorkbook(kHOListHallWords));
    ZarnelTest::WriteFileBytes(folder + "/teapot.png", ZarnelTest::SolidPng(40, 20, 0xFF0000FFu));
    ZarnelTest::WriteFileBytes(folder + "/teapot_shadow.png", ZarnelTest::SolidPng(20, 40, 0xFF000000u));
    ZarnelTest::WriteFileBytes(folder + "/vase.png", ZarnelTest::SolidPng(20, 40, 0xFFFF0000u));
    ZarnelTest::WriteFileBytes(folder + "/cup.png", ZarnelTest::SolidPng(30, 30, 0xFF00FF00u));
}

// A transition that runs until its timer "Done" stops.
std::shared_ptr<zk::CTransition> AddHOListTransition(FileBuilder& map, const std::string& name,
                                                     const zk::HierarchyObjectPtr& parent) {
    auto transition = map.Add<zk::CTransition>(name, parent);
    transition->SetPosition(zk::vec2{-400.0f, -400.0f});
    ZarnelTest::SetField(*transition, "From Hook",
                         zk::MORL_GUID::ToString(*map.Add<zk::CHierarchyObject2D>("FromHook", transition)->GetGuid()));
    ZarnelTest::SetField(*transition, "To Hook",
                         zk::MORL_GUID::ToString(*map.Add<zk::CHierarchyObject2D>("ToHook", transition)->GetGuid()));
    ZarnelTest::SetField(*transition, "End event source",
                         zk::MORL_GUID::ToString(*map.Add<zk::CTimer>("Done", transition)->GetGuid()));
    return transition;
}

std::shared_ptr<zk::CLabel> AddHOListLabelTemplate(FileBuilder& map, const std::string& name,
                                                   const zk::HierarchyObjectPtr& parent) {
    auto label = map.Add<zk::CLabel>(name, parent);
    label->SetFont(kHOListFont);
    label->SetHorizontalAlign(zk::EHorizontalAlign::Center);
    label->SetVerticalAlign(zk::EVerticalAlign::Center);
    label->SetNoInput(true);
    label->SetPosition(zk::vec2{-300.0f, -300.0f});
    return label;
}

std::shared_ptr<zk::CHOMechanics> AddHOListMechanics(FileBuilder& map, const zk::HierarchyObjectPtr& level) {
    auto mechanics = map.Add<zk::CHOMechanics>("Mech", level);
    auto nameTemplate = AddHOListLabelTemplate(map, "NameTemplate", level);
    auto counterTemplate = AddHOListLabelTemplate(map, "CounterTemplate", level);
    counterTemplate->SetColor(zk::color{0.0f, 1.0f, 0.0f, 1.0f});
    auto iconTemplate = map.Add<zk::CPanel>("IconTemplate", level);
    iconTemplate->SetNoInput(true);
    iconTemplate->SetPosition(zk::vec2{-300.0f, -300.0f});
    for (zk::SHOAppearance* record :
         {&mechanics->m_ActiveAppearance, &mechanics->m_InactiveAppearance, &mechanics->m_FoundAppearance})
        record->LabelTemplate = nameTemplate;
    mechanics->m_InactiveAppearance.Color = kHOListGrey;
    mechanics->m_FoundAppearance.Color = kHOListRed;
    mechanics->m_DeactivateTransition = AddHOListTransition(map, "DeactivateFx", level);
    mechanics->m_ActivateTransition = AddHOListTransition(map, "ActivateFx", level);
    mechanics->m_FindTransition = AddHOListTransition(map, "FindFx", level);
    mechanics->m_NumberTransition = AddHOListTransition(map, "NumberFx", level);
    mechanics->m_NextItemTransition = AddHOListTransition(map, "NextFx", level);
    auto sonar = AddPlaced<zk::CPanel>(map, "Sonar", level, {900, 50}, {60, 40});
    sonar->SetNoInput(true);
    mechanics->m_SonarPanel = sonar;
    AddLogNote(map, "OnSonarShow_Note", mechanics, "Sonar shown");
    AddLogNote(map, "OnSonarHide_Note", mechanics, "Sonar hidden");
    return mechanics;
}

void LayOutHOListHall(MapGameLayout& layout) {
    layout.Location("Hall", "hall.morlmap");
    WriteHOListHallFiles(layout.folder);

    FileBuilder map;
    auto level = AddShownScene(map, "HallLevel", "1280:768");
    auto mechanics = AddHOListMechanics(map, level);
    auto list = map.Add<zk::CHOList>("List", level);
    list->SetWidth(kHOListSize.x);
    list->SetHeight(kHOListSize.y);
    list->SetPivotInCenter(true);
    list->SetPosition(zk::vec2{kHOListCorner.x + kHOListSize.x * 0.5f, kHOListCorner.y + kHOListSize.y * 0.5f});
    map.Add<zk::CHierarchyObject2D>("Keep", list)->SetTemplateFlag(true);
    map.Add<zk::CHierarchyObject2D>("Scratch", list);
    AddLogNote(map, "OnGameActivated_Note", list, "List activated");
    AddLogNote(map, "OnGameDeactivated_Note", list, "List deactivated");
    for (const char* note : {"OnGameActivated_Note", "OnGameDeactivated_Note"})
        FindAs<zk::CHierarchyObject>(map.Get(), note)->SetTemplateFlag(true);
    auto counter = AddHOListLabelTemplate(map, "Counter", level);
    counter->SetPosition(zk::vec2{600.0f, 560.0f});
    list->m_CountLabel = counter;

    auto game = AddHOGame(map, "Game", level, mechanics, {}, list);
    auto round = AddHOInstance(map, "Round", game, false);
    auto shelf = map.Add<zk::CHierarchyObject2D>("Shelf", level);
    float x = 20.0f;
    for (const SHOListHallItem& row : kHOListHallItems) {
        auto item = map.Add<zk::CHOGameItem>(row.object, shelf);
        item->m_Name = row.key;
        item->m_Icon = row.icon;
        item->m_Shadow = row.shadow;
        if (*row.texture) item->SetTextureName(row.texture);
        item->SetPosition(zk::vec2{x, 100.0f});
        item->SetWidth(50.0f);
        item->SetHeight(50.0f);
        item->m_Game = game;
        item->m_Instance = round;
        x += 90.0f;
    }
    map.Save(layout.folder, "hall.morlmap");
}

}  // namespace

HOListHall::HOListHall(const SHOListHallOptions& options)
    : MapGame(LayOutHOListHall),
      m_Source(std::make_shared<ZarnelTest::PointerInputSource>(zk::vec2{kHOListHallWidth, kHOListHallHeight})) {
    if (!project) return;
    entered = ZarnelTest::UseGameRenderer(options.device, m_Device, "holist", kHOListHallWidth, kHOListHallHeight,
                                          world.fileSystem,
                                          [this](int width, int height) { return UseFileRenderer(width, height); });
    if (!entered) return;
    if (!zk::CMorl::Instance()->LoadFontScriptFile("fonts.morlfont", "en", 1.0f, false, false)) {
        entered = ::testing::AssertionFailure() << "no font script";
        return;
    }
    m_Locale.Load();
    if (world.input) world.input->SetLowLevelInputSource(m_Source);
    entered = Enter("Hall");
}

HOListHall::~HOListHall() {
    if (world.input) world.input->SetLowLevelInputSource(nullptr);
    // The project's drawables go before the renderer that made them.
    Close();
    m_Device.reset();
    zk::CMorl::Instance()->RemoveFont(kHOListFont);
}

std::shared_ptr<zk::CHOGame> HOListHall::Game() const { return In<zk::CHOGame>("Game"); }
std::shared_ptr<zk::CHOGameInstance> HOListHall::Round() const { return In<zk::CHOGameInstance>("Round"); }
std::shared_ptr<zk::CHOList> HOListHall::List() const { return In<zk::CHOList>("List"); }
std::shared_ptr<zk::CHOMechanics> HOListHall::Mechanics() const { return In<zk::CHOMechanics>("Mech"); }
std::shared_ptr<zk::CHOGameItem> HOListHall::Item(const std::string& name) const { return In<zk::CHOGameItem>(name); }
std::shared_ptr<zk::CPanel> HOListHall::Sonar() const { return In<zk::CPanel>("Sonar"); }
std::shared_ptr<zk::CLabel> HOListHall::Counter() const { return In<zk::CLabel>("Counter"); }

void HOListHall::Assign(const std::vector<std::string>& names) {
    std::shared_ptr<zk::CHOGameInstance> round = Round();
    round->m_AssignedItems.clear();
    for (const std::string& written : names) {
        const bool linked = !written.empty() && written.back() == '+';
        std::shared_ptr<zk::CHOGameItem> item = Item(linked ? written.substr(0, written.size() - 1) : written);
        if (!item) {
            ADD_FAILURE() << "no item " << written;
            continue;
        }
        item->m_LinkedToSim = linked;
        round->m_AssignedItems.emplace_back(item);
    }
    Game()->m_CurrentInstance = round;
}

void HOListHall::UseGrid(int32_t rows, int32_t cols) {
    Mechanics()->m_AllItemsOnList = false;
    Game()->m_ListLayoutRows = rows;
    Game()->m_ListLayoutCols = cols;
}

void HOListHall::Fill() { List()->Fill(Game(), Round()); }

std::vector<std::shared_ptr<zk::CHOListItem>> HOListHall::Entries() const {
    std::shared_ptr<zk::CHOList> list = List();
    return list ? ChildrenAs<zk::CHOListItem>(*list) : std::vector<std::shared_ptr<zk::CHOListItem>>{};
}

std::vector<std::vector<std::string>> HOListHall::EntryItems() const {
    std::vector<std::vector<std::string>> names;
    for (const std::shared_ptr<zk::CHOListItem>& entry : Entries()) {
        names.emplace_back();
        for (const std::shared_ptr<zk::CHOGameItem>& item : entry->GetItems()) names.back().push_back(item->GetName());
    }
    return names;
}

void HOListHall::MarkFound(const std::string& name) {
    if (std::shared_ptr<zk::CHOGameItem> item = Item(name)) item->m_Found = true;
}

void HOListHall::ResetItems() {
    for (const SHOListHallItem& row : kHOListHallItems)
        if (std::shared_ptr<zk::CHOGameItem> item = Item(row.object)) {
            item->m_Found = false;
            item->m_IsActive = true;
            item->m_LinkedToSim = false;
            item->ZoomClosed = false;
            item->SetListItem(nullptr);
        }
}

void HOListHall::PointAt(const zk::vec2& point) {
    m_Source->cursor = point;
    world.input->GetLowLevelInput()->MouseMove(point, 0);
    Frames(1);
}

std::vector<uint32_t> HOListHall::Pixels() { return ZarnelTest::GameFrame(m_Device, Current()); }

std::shared_ptr<zk::CLabel> HOListLabelOf(const zk::CHOListItem& entry) {
    std::shared_ptr<zk::CHierarchyObject2D> presentation = entry.GetPresentation();
    if (!presentation) return nullptr;
    const std::vector<std::shared_ptr<zk::CLabel>> labels = ChildrenAs<zk::CLabel>(*presentation);
    return labels.empty() ? nullptr : labels.front();
}

std::vector<std::shared_ptr<zk::CPanel>> HOListPanelsOf(const zk::CHOListItem& entry) {
    std::shared_ptr<zk::CHierarchyObject2D> presentation = entry.GetPresentation();
    return presentation ? ChildrenAs<zk::CPanel>(*presentation) : std::vector<std::shared_ptr<zk::CPanel>>{};
}

}  // namespace projecttest
