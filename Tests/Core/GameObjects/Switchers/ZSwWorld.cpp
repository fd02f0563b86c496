// Classes: CZSwToggleCondition, CZSwBareSwitcher
#include "Tests/Core/GameObjects/Switchers/ZSwWorld.h"

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/ObjectHighlightSettings.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomFrame.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/GameObjects/Zoom/ZoomTemplateDescriptor.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/ProjectObjects/ProjectTapSettings.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/PointerPaths.h"

#include <gtest/gtest.h>

namespace zswtest {

ZK_RTTI_IMPLEMENT(CZSwToggleCondition, zk::CCondition, 0)
// Registered under the game object: none of the zoom switcher's fields.
ZK_RTTI_IMPLEMENT_NO_FIELDS(CZSwBareSwitcher, zk::CGameObject, 0)

bool CZSwToggleCondition::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::FieldTable<CZSwToggleCondition> fields(type);
    fields.Field("Holds", &CZSwToggleCondition::m_Holds);
    return true;
}

namespace {

using projecttest::AddPlaced;
using projecttest::FileBuilder;
using projecttest::MapGameLayout;

const zk::vec2 kZSwScreen{1024.0f, 768.0f};

// The zoom scene as designers ready it (see the header).
std::shared_ptr<zk::CZoomTemplateDescriptor> ReadyZoomScene(FileBuilder& map, const zk::HierarchyObjectPtr& scene) {
    auto zooms = AddPlaced<zk::CZoomScene>(map, "Zooms", scene, {0.0f, 0.0f}, kZSwScreen);
    zooms->SetVisible(false);
    zooms->m_LocationZoomingEnabled = false;
    const zk::HierarchyObjectPtr zoomsSelf = zooms->GetObjectSelf();
    auto display = AddPlaced<zk::CWidget>(map, "Display", zoomsSelf, {0.0f, 0.0f}, kZSwScreen);
    auto waiting = AddPlaced<zk::CWidget>(map, "Waiting", zoomsSelf, {0.0f, 0.0f}, kZSwScreen);
    waiting->SetVisible(false);
    auto cache = AddPlaced<zk::CWidget>(map, "Cache", zoomsSelf, {0.0f, 0.0f}, kZSwScreen);
    cache->SetVisible(false);
    auto templates = AddPlaced<zk::CWidget>(map, "Templates", zoomsSelf, {0.0f, 0.0f}, kZSwScreen);
    templates->SetVisible(false);
    auto frame = AddPlaced<zk::CZoomFrame>(map, "ZoomFrame", templates->GetObjectSelf(), {212.0f, 134.0f},
                                           zk::vec2{600.0f, 400.0f});
    auto root = AddPlaced<zk::CWidget>(map, "Root", frame->GetObjectSelf(), {0.0f, 0.0f}, zk::vec2{600.0f, 400.0f});
    frame->m_ZoomRootNode = root;
    auto descriptor = map.Add<zk::CZoomTemplateDescriptor>("Zoom Templates_Zoom", zoomsSelf);
    descriptor->m_Name = "Zoom";
    descriptor->m_Target = frame;
    zooms->m_ContentDisplayNode = display;
    zooms->m_ContentBackgroundNode = waiting;
    zooms->m_ZoomsCacheNode = cache;
    return descriptor;
}

std::shared_ptr<zk::CInventory> AddBar(FileBuilder& map, const zk::HierarchyObjectPtr& scene) {
    auto bar = AddPlaced<zk::CInventory>(map, "Inventory", scene, {0.0f, 668.0f}, zk::vec2{800.0f, 100.0f});
    bar->m_CanBeClosed = false;
    auto slot =
        AddPlaced<zk::CInventorySlot>(map, "SlotA", bar->GetObjectSelf(), {100.0f, 18.0f}, zk::vec2{64.0f, 64.0f});
    auto key = map.Add<zk::CItem>("Key", scene);
    key->m_ItemName = "Key name";
    key->SetObjectState(zk::EItemObjectState::InInventory);
    key->SetOwnerSlot(slot);
    slot->m_Item = key;
    return bar;
}

// Moves the object behind its siblings: it draws over them and is hit first.
void MoveLast(const std::shared_ptr<zk::CHierarchyObject>& object) {
    if (!object) return;
    while (object->MoveDown()) {
    }
}

void AddTapSettings(MapGameLayout& layout, const ZSwSettings& settings) {
    auto taps = layout.file.Add<zk::CProject_TapSettings>("Taps");
    taps->m_PressureStartForce = settings.startForce;
    taps->m_PressureInvokeForce = settings.invokeForce;
    if (!settings.pressScenario) return;
    auto press = layout.file.Add<zk::CPanel>("PressScenario");
    press->SetWidth(30.0f);
    press->SetHeight(30.0f);
    projecttest::AddWidthRun(layout.file, "PressPlay", press->GetObjectSelf(), *press, 1.0f);
    ZarnelTest::SetField(*taps, "3DTouch Scenario", projecttest::IdOf(*press));
}

void AddHighlights(FileBuilder& map, const zk::HierarchyObjectPtr& scene, const ZSwSettings& settings) {
    auto highlights = map.Add<zk::CObjectHighlightSettings>("Highlights", scene);
    highlights->m_ZoomSwitcher =
        zk::SObjectHighlightRecord{settings.highlightEnabled, settings.intensity, settings.fadeIn, settings.fadeOut};
}

}  // namespace

std::shared_ptr<zk::CZoomContent> ZSwRoom::AddContent(const std::string& name, const zk::vec2& at, const zk::vec2& size,
                                                      const zk::HierarchyObjectPtr& parent,
                                                      const zk::ClassTypeInfoPtr& type) {
    const zk::HierarchyObjectPtr under = parent ? parent : scene->GetObjectSelf();
    const zk::ClassTypeInfoPtr classType = type ? type : zk::CZoomContent::GetStaticTypeInfo();
    auto content = projecttest::HeldAs<zk::CZoomContent>(map.Get()->CreateObject(classType, name, under));
    if (!content) {
        ADD_FAILURE() << "no content " << name;
        return content;
    }
    content->SetPosition(at);
    content->SetWidth(size.x);
    content->SetHeight(size.y);
    content->SetVisible(false);
    content->m_ContentTemplate = zoomTemplate;
    Note(content, "OnShow");
    return content;
}

void ZSwRoom::Note(const std::shared_ptr<zk::CHierarchyObject>& owner, const std::string& event) {
    if (!owner) return;
    projecttest::AddLogNote(map, event + "_note", owner->GetObjectSelf(), owner->GetName() + "." + event);
}

void ZSwRoom::WireSwitcher(zk::CZoomSwitcher& switcher, const std::shared_ptr<zk::CZoomContent>& target) {
    if (target) switcher.m_Target = target;
    std::shared_ptr<zk::CHierarchyObject> self = zk::rtti_pointer_cast<zk::CHierarchyObject>(switcher.GetSelf());
    Note(self, "OnCloseUp");
    Note(self, "OnTargetExpired");
}

ZSwGame::ZSwGame(const ZSwLayout& layout, const ZSwSettings& settings)
    : MapGame([&](MapGameLayout& written) {
          written.content->m_StartupHierarchy = written.Location("Room", "room.morlmap");
          if (settings.tapSettings) AddTapSettings(written, settings);
          FileBuilder map;
          auto scene = projecttest::AddShownScene(map, "RoomScene");
          if (settings.highlight) AddHighlights(map, scene->GetObjectSelf(), settings);
          // The zoom scene and the bar first, so that the layout can name
          // them; then they are moved over what the layout added.
          auto descriptor = ReadyZoomScene(map, scene->GetObjectSelf());
          auto bar = settings.inventory ? AddBar(map, scene->GetObjectSelf()) : nullptr;
          ZSwRoom room{written, map, scene, descriptor, bar};
          if (layout) layout(room);
          MoveLast(projecttest::FindAs<zk::CZoomScene>(map.Get(), "Zooms"));
          MoveLast(bar);
          map.Save(written.folder, "room.morlmap");
      }) {
    source = std::make_shared<ZarnelTest::PointerInputSource>(
        kZSwScreen, zk::CapabilityMouse | zk::CapabilityKeyboard | zk::CapabilityTouch);
    if (world.input) world.input->SetLowLevelInputSource(source);
    if (settings.fileRenderer) EXPECT_TRUE(UseFileRenderer(1024, 768));
    m_Ready = static_cast<bool>(Enter("Room")) && Zooms() && (!settings.inventory || Bar());
    if (std::shared_ptr<zk::CInventory> bar = Bar()) bar->SetOpenFlag(true);
    Frames(1, kZSwFrame);
    m_NotesSeen = projecttest::LogNotes(log).size();
}

ZSwGame::~ZSwGame() {
    Close();
    if (world.input) world.input->SetLowLevelInputSource(nullptr);
}

std::shared_ptr<zk::CZoomScene> ZSwGame::Zooms() const { return In<zk::CZoomScene>("Zooms"); }

std::shared_ptr<zk::CInventory> ZSwGame::Bar() const { return In<zk::CInventory>("Inventory"); }

zk::vec2 ZSwGame::At(const std::string& name) const {
    std::shared_ptr<zk::CWidget> widget = In<zk::CWidget>(name);
    if (!widget) return zk::vec2{-1.0f, -1.0f};
    return widget->LocalToGlobal(zk::vec2{widget->GetWidth() / 2.0f, widget->GetHeight() / 2.0f}, true);
}

std::vector<std::string> ZSwGame::TakeNotes() {
    std::vector<std::string> all = projecttest::LogNotes(log);
    std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(std::min(m_NotesSeen, all.size())),
                                   all.end());
    m_NotesSeen = all.size();
    return fresh;
}

void ZSwGame::ClearLog() {
    log.Clear();
    m_NotesSeen = 0;
}

void ZSwGame::Advance(double seconds) {
    for (double done = 0.0; done < seconds - 1e-6; done += kZSwFrame) Frames(1, kZSwFrame);
}

void ZSwGame::TouchDrag(const zk::vec2& from, const zk::vec2& to, bool release, float force) {
    Low().TouchBegan(1, from, true, force);
    Frames(1, kZSwFrame);
    for (const zk::vec2& at : projecttest::EvenSteps(from, to)) TouchMove(at, force);
    if (release) TouchEnd(to);
}

void ZSwGame::TouchMove(const zk::vec2& at, float force) {
    Low().TouchMoved(1, at, true, force);
    Frames(1, kZSwFrame);
}

void ZSwGame::TouchEnd(const zk::vec2& at) {
    Low().TouchEnded(1, at, true, 0.0f);
    Frames(1, kZSwFrame);
}

void ZSwGame::MoveMouse(const zk::vec2& at) {
    source->cursor = at;
    Low().MouseMove(at, 0);
    Frames(1, kZSwFrame);
}

bool IsOpen(const std::shared_ptr<zk::CZoomContent>& content) {
    return content && zk::CZoomScene::GetOpenedZoomContent() == content;
}

}  // namespace zswtest
