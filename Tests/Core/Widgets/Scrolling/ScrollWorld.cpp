// The scroll tests' world: the game folder and its pictures, maps written and
// loaded back, the scroll-area scene, the recording action and the feed of
// low-level pointer events.

#include "Tests/Core/Widgets/Scrolling/ScrollWorld.h"

#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/LowLevelEvent.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Morl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/GameFiles.h"
#include "ZarnelKernel/Source/Platform/Clock.h"

#include <algorithm>

namespace scrolltest {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CSWRecordAction, CActionLogic, 0)

std::vector<std::string>& SWJournal() {
    static std::vector<std::string> journal;
    return journal;
}

bool CSWRecordAction::DoFireAction() {
    SWJournal().push_back(GetName());
    return true;
}

ScrollWorld::ScrollWorld() {
    using ZarnelTest::SolidPng;
    SWJournal().clear();
    const std::pair<const char*, uint32_t> pictures[] = {
        {kArrowPng, 0xFF0000FFu},      {kSliderPng, 0xFF00FF00u}, {kArrowOverPng, 0xFFFF0000u},
        {kSliderOverPng, 0xFF808080u}, {kBarPng, 0xFF00FFFFu},    {kForegroundPng, 0x80FFFFFFu},
    };
    for (const auto& [name, rgba] : pictures) ground.folder.Write(name, SolidPng(20, 17, rgba));
    ground.folder.Write(kBackgroundPng, SolidPng(20, 100, 0xFF202020u));
    ground.folder.Write(kIndicatorPng, SolidPng(10, 20, 0xFFFFFFFFu));
    ground.files->Rescan(nullptr);
}

ScrollWorld::~ScrollWorld() {
    for (const std::shared_ptr<CHierarchy>& made : maps)
        if (made->IsInitialized()) made->Finalize();
    maps.clear();
}

std::shared_ptr<CHierarchy> ScrollWorld::NewMap(const std::string& name) {
    std::shared_ptr<CHierarchy> made = ZarnelTest::MakeHierarchy(name);
    maps.push_back(made);
    return made;
}

HierarchyObjectPtr ScrollWorld::Add(CHierarchy& map, const std::string& className, const std::string& name,
                                    const HierarchyObjectPtr& parent, const vec2& position, float width, float height) {
    HierarchyObjectPtr made = map.CreateObject(className, name, parent ? parent : map.GetRoot());
    EXPECT_TRUE(made) << className;
    if (auto* object = dynamic_cast<CHierarchyObject2D*>(CHierarchyObject::From(made))) {
        object->SetPosition(position);
        object->SetWidth(width);
        object->SetHeight(height);
    }
    return made;
}

std::shared_ptr<CHierarchy> ScrollWorld::WriteAndLoad(const std::shared_ptr<CHierarchy>& built, const std::string& file,
                                                      bool fromTwin, bool editor) {
    const std::string path = ground.folder.Path(file);
    const std::string twin = CHierarchy::GetBinaryFileName(path);
    EXPECT_TRUE(built->Save(path, "")) << path;
    if (fromTwin) EXPECT_TRUE(built->SaveToStream(twin)) << twin;
    ground.files->Rescan(nullptr);
    std::shared_ptr<CHierarchy> loaded = ZarnelTest::MakeHierarchy(file, editor);
    maps.push_back(loaded);
    const bool read = fromTwin ? loaded->LoadFromStream(twin, true) : loaded->Load(path, true);
    EXPECT_TRUE(read) << path;
    loaded->LoadResources();
    return loaded;
}

void Link(CHierarchyObject& object, const std::string& field, const HierarchyObjectPtr& target) {
    ASSERT_TRUE(target) << field;
    SetField(object, field, MORL_GUID::ToString(*target->GetGuid()));
}

void Frames(CHierarchy& map, int frames, float step) {
    for (int i = 0; i < frames; ++i) map.Update(step);
}

std::shared_ptr<CScrollArea> SWAreaWorld::LoadArea(const SWAreaSetup& setup, bool editor) {
    std::shared_ptr<CHierarchy> built = NewMap("Area");
    HierarchyObjectPtr content = Add(*built, "CPanel", "Content", nullptr, {0, kAreaTop}, 300, setup.contentHeight);
    HierarchyObjectPtr area = Add(*built, "CScrollArea", "Area", nullptr, {0, kAreaTop}, 300, setup.areaHeight);
    auto* areaObject = CHierarchyObject::From(area);
    Link(*areaObject, "Anchor to move", content);
    if (setup.withBar) {
        HierarchyObjectPtr bar = Add(*built, "CScrollBar", "Bar", nullptr, {310, kAreaTop}, 20, setup.areaHeight);
        for (const auto& [field, text] : setup.bar) SetField(*CHierarchyObject::From(bar), field, text);
        Link(*areaObject, "Scrollbar", bar);
    }
    if (setup.withIndicator) {
        HierarchyObjectPtr indicator = Add(*built, "CPanel", "Indicator", nullptr, {0, 0}, 10, 20);
        SetField(*CHierarchyObject::From(indicator), "Texture Name", kIndicatorPng);
        Link(*areaObject, "Scrollbar panel", indicator);
    }
    for (const auto& [field, text] : setup.area) SetField(*areaObject, field, text);
    for (const char* event : {"OnScrollEnd_1", "OnAutoScrollEnd_1", "OnAutoScrollLoop_1"})
        built->CreateObject("CSWRecordAction", event, area);
    map = WriteAndLoad(built, "area.morlmap", true, editor);
    map->EnterLocation();
    map->Update(0.0f);
    SWJournal().clear();
    return Find<CScrollArea>(map, "Area");
}

size_t SWAreaWorld::Fired(const std::string& action) {
    return size_t(std::count(SWJournal().begin(), SWJournal().end(), action));
}

float SWAreaWorld::RunGlide(CScrollArea& area, float step, float limit) {
    float elapsed = 0.0f;
    while (area.IsTweenRunning() && elapsed < limit) {
        map->Update(step);
        elapsed += step;
    }
    return elapsed;
}

PointerFeed::PointerFeed() : input(CNewInput::Create()) { SetInput(input); }

PointerFeed::~PointerFeed() {
    SetInput(nullptr);
    input.reset();
}

void PointerFeed::Frame(const std::shared_ptr<CHierarchy>& map) { input->ProcessQueuedEvents(map); }

uint32_t PointerFeed::Stamp() {
    // Event times follow the clock and never go back.
    m_Last = std::max(GetTickTime(), m_Last + 1);
    return m_Last;
}

void PointerFeed::QueueMouse(int phase, const vec2& at) {
    // As the platform's button calls do: the pointer moves there first.
    SLowLevelEvent move;
    move.type = EventPointerMove;
    move.position = at;
    move.pointerEvent.time = Stamp();
    input->GetLowLevelInput()->QueueEvent(move);
    if (phase == PointerBegan || phase == PointerEnded) {
        SLowLevelEvent button = move;
        button.type = phase == PointerBegan ? EventMouseDown : EventMouseUp;
        input->GetLowLevelInput()->QueueEvent(button);
    }
}

void PointerFeed::QueueTouch(int phase, const vec2& at) {
    SLowLevelEvent r;
    r.type = EventTouch;
    r.pointerEvent.id = 1;
    r.pointerEvent.position = at;
    r.pointerEvent.phase = phase;
    r.pointerEvent.time = Stamp();
    r.pointerEvent.pressure = 1.0f;
    input->GetLowLevelInput()->QueueEvent(r);
}

void PointerFeed::Mouse(const std::shared_ptr<CHierarchy>& map, int phase, const vec2& at) {
    QueueMouse(phase, at);
    Frame(map);
}

void PointerFeed::Touch(const std::shared_ptr<CHierarchy>& map, int phase, const vec2& at) {
    QueueTouch(phase, at);
    Frame(map);
}

void PointerFeed::Click(const std::shared_ptr<CHierarchy>& map, const vec2& at) {
    Mouse(map, PointerBegan, at);
    Mouse(map, PointerEnded, at);
}

}  // namespace scrolltest
