// The item definition and instance tests' worlds and probe classes.

#include "Tests/Core/GameObjects/Items/DefWorld.h"

#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Support/FileContents.h"

#include "Core/Source/Audio/MechanicsSound.h"
#include "Core/Source/Audio/Project_MechanicsSounds.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Include/RTTI/ClassRegistration.h"

#include <cstdio>
#include <cstring>

namespace deftest {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CDefProbeOwner, zk::CItemV2Owner, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CDefProbeInventory, zk::CItemV2Inventory, 0)

namespace {

// One short tone: every sound of the test folder plays it.
constexpr char kDefToneFile[] = "tone.wav";
constexpr char kDefToneScript[] = "<Sound><CSample><CSampleFile FileName=\"tone.wav\"/></CSample></Sound>";

std::shared_ptr<zk::CRttiClass> DefHeld(const zk::HierarchyObjectPtr& object) {
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(object);
    return held ? held->GetSelf() : nullptr;
}

bool DefEndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void DefWriteSounds(projecttest::MapGameLayout& layout, const SDefGameSetup& setup) {
    if (setup.mechanics.empty() && setup.soundFiles.empty()) return;
    ZarnelTest::WriteFileBytes(layout.folder + "/" + kDefToneFile, audiotest::SquareWave(0.1f, 40, 9000));
    for (const std::string& file : setup.soundFiles) {
        if (DefEndsWith(file, ".wav"))
            ZarnelTest::WriteFileBytes(layout.folder + "/" + file, audiotest::SquareWave(0.1f, 40, 9000));
        else
            ZarnelTest::WriteFileBytes(layout.folder + "/" + file, kDefToneScript);
    }
    if (setup.mechanics.empty()) return;
    auto sounds = layout.file.Add<zk::CProject_MechanicsSounds>("MechanicsSounds");
    auto list = layout.file.Add<zk::CGroup>(zk::CProject_MechanicsSounds::kListName, sounds);
    for (const std::string& name : setup.mechanics) {
        layout.file.Add<zk::CMechanicsSound>(name, list)->m_SoundFile = name + ".snd";
        ZarnelTest::WriteFileBytes(layout.folder + "/" + name + ".snd", kDefToneScript);
    }
}

void DefLayOutGame(projecttest::MapGameLayout& layout, const DefLay& lay, const SDefGameSetup& setup) {
    DefWriteSounds(layout, setup);
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    projecttest::FileBuilder file;
    auto scene = file.Add<zk::CNonWideScene2D>("Level1Scene");
    DefMap map(file, scene);
    if (lay) lay(map);
    file.Save(layout.folder, "level1.morlmap");
}

}  // namespace

bool CDefProbeOwner::InsertItem(const std::shared_ptr<zk::CItemV2Instance>& item, bool animate) {
    suppressionWhileInserting.push_back(zk::CItemV2Def::GetSoundSuppression());
    if (refuseInsert) return false;
    return CItemV2Owner::InsertItem(item, animate);
}

void CDefProbeOwner::OnItemDestroyed(const std::shared_ptr<zk::CItemV2Instance>& item) {
    SDefDestroyNote note;
    note.alive = item && item->IsAlive();
    note.selected = item && zk::CItemV2Instance::GetSelectedInstance() == item;
    note.grabbed = item && zk::CItemV2Instance::GetGrabbedInstance() == item;
    note.live = DefIsLive(item);
    destroyed.push_back(note);
    CItemV2Owner::OnItemDestroyed(item);
}

bool CDefProbeInventory::AddItem(const std::shared_ptr<zk::CItemV2Instance>& item, bool animate) {
    suppressionWhileAdding.push_back(zk::CItemV2Def::GetSoundSuppression());
    if (refuseAdd) return false;
    return CItemV2Inventory::AddItem(item, animate);
}

zk::HierarchyObjectPtr DefMap::Add(const std::string& className, const std::string& name, const DefFields& fields,
                                   const zk::HierarchyObjectPtr& parent) {
    zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(className, false);
    EXPECT_TRUE(type) << className;
    if (!type) return nullptr;
    zk::HierarchyObjectPtr object = m_File.Get()->CreateObject(type, name, parent ? parent : m_Top);
    EXPECT_TRUE(object) << className << " " << name;
    for (const auto& [field, value] : fields) Set(object, field, value);
    return object;
}

void DefMap::Set(const zk::HierarchyObjectPtr& object, const std::string& field, const std::string& text) {
    std::shared_ptr<zk::CRttiClass> held = DefHeld(object);
    std::shared_ptr<zk::IProperty> property = held ? held->FindProperty(field, "") : nullptr;
    EXPECT_TRUE(property && property->SetString(text)) << field << " = " << text;
}

void DefMap::Link(const zk::HierarchyObjectPtr& object, const std::string& field,
                  const zk::HierarchyObjectPtr& target) {
    std::shared_ptr<zk::CRttiClass> held = DefHeld(target);
    ASSERT_TRUE(held) << field;
    Set(object, field, zk::MORL_GUID::ToString(*held->GetGuid()));
}

zk::MORL_GUID DefGuidOfWords(const uint32_t (&words)[4]) {
    zk::MORL_GUID guid;
    std::memcpy(static_cast<void*>(&guid), words, sizeof(words));
    return guid;
}

std::string DefExpectedName(const std::string& base, const zk::CRttiClass& object) {
    uint32_t words[4];
    std::memcpy(words, object.GetGuid(), sizeof(words));
    char text[64];
    std::snprintf(text, sizeof(text), "_%X_%X_%X_%X", words[0], words[1], words[2], words[3]);
    return base + text;
}

size_t DefLinesOf(const zk::TestSupport::LogCapture& log, const std::string& message, char kind,
                  const std::string& function) {
    size_t lines = 0;
    for (const zk::TestSupport::CapturedLogEntry& entry : log.Entries()) {
        if (entry.message != message) continue;
        ++lines;
        EXPECT_EQ(entry.kind, kind) << message;
        EXPECT_EQ(entry.function, function) << message;
    }
    return lines;
}

bool DefIsLive(const std::shared_ptr<zk::CItemV2Instance>& instance) {
    for (const auto& entry : zk::CItemV2Instance::GetLiveInstances())
        if (entry == instance) return true;
    return false;
}

std::vector<std::shared_ptr<zk::CItemV2Instance>> DefLiveIn(const std::shared_ptr<zk::CHierarchy>& hierarchy) {
    std::vector<std::shared_ptr<zk::CItemV2Instance>> found;
    for (const auto& entry : zk::CItemV2Instance::GetLiveInstances())
        if (hierarchy && entry->GetHierarchyRaw() == hierarchy.get()) found.push_back(entry);
    return found;
}

DefFiles::DefFiles() { m_World.Start(); }

DefFiles::~DefFiles() {
    for (const auto& hierarchy : m_Loaded)
        if (hierarchy->IsInitialized()) hierarchy->Finalize();
}

void DefFiles::Write(const std::string& fileName, const DefLay& lay, bool twin) {
    projecttest::FileBuilder file;
    DefMap map(file, file.Root());
    if (lay) lay(map);
    file.Save(Game(), fileName, twin);
}

std::shared_ptr<zk::CHierarchy> DefFiles::Load(const std::string& fileName) {
    std::shared_ptr<zk::CHierarchy> read = zk::CMorl::Morl()->CreateHierarchy(false, false);
    if (!read->Load(Game() + "/" + fileName, true)) {
        read->Finalize();
        return nullptr;
    }
    m_Loaded.push_back(read);
    return read;
}

std::shared_ptr<zk::CHierarchy> DefFiles::WriteAndLoad(const DefLay& lay, const std::string& fileName) {
    Write(fileName, lay);
    return Load(fileName);
}

SDefLampMap DefFiles::WriteAndLoadLamp(const DefLay& lay) {
    SDefLampMap loaded;
    loaded.map = WriteAndLoad(lay ? lay : [](DefMap& map) { map.Add("CItemV2Def", "Lamp"); });
    loaded.lamp = projecttest::FindAs<zk::CItemV2Def>(loaded.map, "Lamp");
    return loaded;
}

void DefFiles::Drop(const std::shared_ptr<zk::CHierarchy>& hierarchy) {
    if (hierarchy && hierarchy->IsInitialized()) hierarchy->Finalize();
}

DefGame::DefGame(const DefLay& lay, const SDefGameSetup& setup)
    : MapGame([lay, setup](projecttest::MapGameLayout& layout) { DefLayOutGame(layout, lay, setup); }) {
    if (!setup.mechanics.empty() || !setup.soundFiles.empty()) m_Audio = GameAudioDevice::Open(world.fileSystem);
    m_Entered = static_cast<bool>(Enter("Level1"));
    log.Clear();
    played.Clear();
}

DefGame::~DefGame() { Close(); }

void DefItemState::SetUp() {
    ASSERT_EQ(zk::CItemV2Def::GetSoundSuppression(), 0) << "an earlier test left the sounds suppressed";
    ASSERT_FALSE(zk::CItemV2Instance::GetHeldInstance()) << "an earlier test left an item held";
}

void DefItemState::TearDown() {
    if (std::shared_ptr<zk::CItemV2Instance> selected = zk::CItemV2Instance::GetSelectedInstance())
        selected->Deselect();
    zk::CItemV2Instance::SetGrabbedInstance(nullptr);
    EXPECT_EQ(zk::CItemV2Def::GetSoundSuppression(), 0) << "every raise is matched by a lowering";
    while (zk::CItemV2Def::GetSoundSuppression() > 0) zk::CItemV2Def::LowerSoundSuppression();
    while (zk::CItemV2Def::GetSoundSuppression() < 0) zk::CItemV2Def::RaiseSoundSuppression();
}

}  // namespace deftest
