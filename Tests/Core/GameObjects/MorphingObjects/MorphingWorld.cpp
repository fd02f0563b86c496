#include "Tests/Core/GameObjects/MorphingObjects/MorphingWorld.h"

#include "Core/Source/GameObjects/MorphingObjects/MorphingObject.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/Timer.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/MapParts.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace morphingtest {

MorphingWorld::MorphingWorld(const ZarnelTest::DictionaryRows& words, const std::string& gameJson)
    : project({}, gameJson) {
    if (!words.empty())
        EXPECT_TRUE(ZarnelTest::WriteFileBytes(Game() + "/text.xml", ZarnelTest::DictionaryWorkbook(words)));
    project.Start();
    // Made on first use: effect objects find their files through it.
    if (zk::CMorl* root = zk::CMorl::Instance()) root->GetEffectManager();
    if (project.input) project.input->SetLowLevelInputSource(source);
    if (!words.empty()) m_Locale.Load();
    // A fresh locale system reports its empty list before it reads ours.
    m_Problems.Clear();
}

MorphingWorld::~MorphingWorld() {
    for (const std::string& line : Problems()) ADD_FAILURE() << "logged: " << line;
    // The last loaded goes first, as a game lets its maps go.
    for (auto it = m_LoadOrder.rbegin(); it != m_LoadOrder.rend(); ++it) Unload(*it);
    if (project.input) project.input->SetLowLevelInputSource(nullptr);
}

void MorphingWorld::Write(const std::string& file, const std::function<void(FileBuilder&)>& layOut) {
    FileBuilder map;
    layOut(map);
    map.Save(Game(), file);
}

std::shared_ptr<zk::CHierarchy> MorphingWorld::Load(const std::string& file, bool editor) {
    Unload(file);
    std::shared_ptr<zk::CHierarchy> map = zk::CMorl::Morl()->CreateHierarchy(editor, false);
    if (!map || !map->Load(Game() + "/" + file, true)) {
        if (map) map->Finalize();
        return nullptr;
    }
    m_Loaded[file] = map;
    m_LoadOrder.push_back(file);
    return map;
}

void MorphingWorld::Unload(const std::string& file) {
    const auto found = m_Loaded.find(file);
    if (found == m_Loaded.end()) return;
    std::shared_ptr<zk::CHierarchy> map = found->second;
    m_Loaded.erase(found);
    m_LoadOrder.erase(std::remove(m_LoadOrder.begin(), m_LoadOrder.end(), file), m_LoadOrder.end());
    if (map->IsInitialized()) map->Finalize();
}

std::shared_ptr<zk::CHierarchy> MorphingWorld::Map(const std::string& file) const {
    const auto found = m_Loaded.find(file);
    return found == m_Loaded.end() ? nullptr : found->second;
}

void MorphingWorld::Frame(const std::string& file, float seconds) {
    std::shared_ptr<zk::CHierarchy> map = Map(file);
    if (!map) return;
    if (project.input) project.input->ProcessQueuedEvents(map);
    map->Update(seconds);
}

void MorphingWorld::Frames(const std::string& file, int count, float seconds) {
    for (int i = 0; i < count; ++i) Frame(file, seconds);
}

zk::CLowLevelInput& MorphingWorld::Low() const { return *project.input->GetLowLevelInput(); }

void MorphingWorld::Click(const std::string& file, const zk::vec2& at, int button) {
    source->cursor = at;
    Low().MouseMove(at, 0);
    Frame(file);
    Low().MouseDown(at, button, 0);
    Low().MouseUp(at, button, 0);
    Frame(file);
}

void MorphingWorld::Tap(const std::string& file, const zk::vec2& at) {
    Low().TouchBegan(1, at, true, 0.5f);
    Low().TouchEnded(1, at, true, 0.5f);
    Frame(file);
}

std::vector<std::string> MorphingWorld::Heard() {
    std::vector<std::string> heard;
    for (const std::string& line : log.Messages())
        if (line.rfind("heard ", 0) == 0) heard.push_back(line.substr(6));
    log.Clear();
    return heard;
}

std::vector<std::string> MorphingWorld::Problems() const {
    std::vector<std::string> lines = m_Problems.Errors();
    for (const std::string& line : m_Problems.Warnings()) lines.push_back(line);
    return lines;
}

zk::HierarchyObjectPtr AddBoard(FileBuilder& map, const std::string& name) {
    return projecttest::AddPlaced<zk::CPanel>(map, name, nullptr, {0, 0}, {1280, 768})->GetObjectSelf();
}

std::shared_ptr<zk::CMorphingObject> AddMorphing(FileBuilder& map, const std::string& name,
                                                 const zk::HierarchyObjectPtr& parent, int32_t group,
                                                 const zk::vec2& at, const SMorphingTimes& times) {
    auto object = projecttest::AddPlaced<zk::CMorphingObject>(map, name, parent, at, {100, 100});
    if (!object) return object;
    object->m_GroupID = group;
    object->m_MinHiddenTime = times.minHidden;
    object->m_MaxHiddenTime = times.maxHidden;
    object->m_MinShowedTime = times.minShowed;
    object->m_MaxShowedTime = times.maxShowed;
    object->m_FadingTime = times.fading;
    return object;
}

void AddHeard(FileBuilder& map, const zk::HierarchyObjectPtr& object, const std::string& event,
              const std::string& text) {
    projecttest::AddLogNote(map, event + "_" + text, object, "heard " + text);
}

std::shared_ptr<zk::CTimer> TimerOf(const zk::CHierarchyObject& object, const std::string& timer) {
    for (zk::CHierarchyObject* child : object.GetChildren())
        if (child->GetName() == "Timers_" + timer)
            if (auto found = zk::rtti_pointer_cast<zk::CTimer>(child->GetSelf()); found && found->IsActive())
                return found;
    return nullptr;
}

float SeededFraction(uint32_t seed, int index) {
    zk::Random random(seed);
    int value = random.Next();
    for (int i = 0; i < index; ++i) value = random.Next();
    return static_cast<float>(value) / 32768.0f;
}

}  // namespace morphingtest
