// Classes: CCmtLogEar
#include "Tests/Core/GameObjects/Comments/CmtGame.h"

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/GameObjects/CommentPreset.h"
#include "Core/Source/Morl.h"
#include "Core/Source/ProjectObjects/ProjectCommentPresets.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/MapParts.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <gtest/gtest.h>

namespace commenttest {

using namespace zk;
using projecttest::FileBuilder;
using ZarnelTest::SetField;

ZK_RTTI_IMPLEMENT(CCmtLogEar, CHierarchyObject, 0)

bool CCmtLogEar::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "Heard", &CCmtLogEar::Heard);
    return true;
}

void CCmtLogEar::Heard() { ZK_LOG_MESSAGE(0, "heard %s", heardAs.c_str()); }

namespace {

using projecttest::IdOf;

std::shared_ptr<CLabel> AddLabel(FileBuilder& map, const std::string& name, const HierarchyObjectPtr& parent,
                                 const std::string& font) {
    auto label = projecttest::AddPlaced<CLabel>(map, name, parent, {10, 10}, {300, 40});
    EXPECT_TRUE(label) << name;
    if (!label) return nullptr;
    SetField(*label, "Font Name", font);
    SetField(*label, "Color", "0.2:0.2:0.2:1");
    return label;
}

// A comment of the kind with its log notes; its text label when given a font.
std::shared_ptr<CComment> AddBox(FileBuilder& map, const std::string& name, const HierarchyObjectPtr& parent,
                                 const std::string& kind, const std::string& font) {
    auto box = projecttest::AddPlaced<CComment>(map, name, parent, {100, 600}, {320, 64});
    EXPECT_TRUE(box) << name;
    if (!box) return nullptr;
    SetField(*box, "Comment Type", kind);
    if (!font.empty()) {
        auto label = AddLabel(map, name + "Text", box->GetObjectSelf(), font);
        SetField(*box, "Comment Text Label", IdOf(*label));
    }
    projecttest::AddLogNote(map, "OnShowComment_Log", box->GetObjectSelf(), name + " shown");
    projecttest::AddLogNote(map, "OnHideComment_Log", box->GetObjectSelf(), name + " hidden");
    return box;
}

void AddPreset(projecttest::ProjectBuilder& file, const HierarchyObjectPtr& presets, const std::string& name,
               const std::string& font, const std::string& colour) {
    auto preset = file.Add<CCommentPreset>("Presets_" + name, presets);
    ASSERT_TRUE(preset) << name;
    SetField(*preset, "Preset Name", name);
    if (!font.empty()) SetField(*preset, "Font Name", font);
    if (!colour.empty()) SetField(*preset, "Font Color", colour);
}

void WriteVoices(const std::string& game) {
    ZarnelTest::WriteFileBytes(game + "/tone.wav", audiotest::SquareWave(3.0f, 50, 12000));
    const std::string script = "<Sound><CSample><CSampleFile FileName=\"tone.wav\"/></CSample></Sound>";
    ZarnelTest::WriteFileBytes(game + "/LINE_A.snd", script);
    ZarnelTest::WriteFileBytes(game + "/LINE_B.snd", script);
    // Beside the game folder: a key that climbs out of it would reach it.
    ZarnelTest::WriteFileBytes(game + "/../outside.snd",
                               "<Sound><CSample><CSampleFile FileName=\"Game/tone.wav\"/></CSample></Sound>");
}

void WriteRoom(const std::string& game) {
    FileBuilder map;
    auto scene = projecttest::AddShownScene(map, "RoomScene")->GetObjectSelf();
    auto minor = AddBox(map, "MinorBox", scene, "Minor", "boxfont");
    auto back = projecttest::AddPlaced<CPanel>(map, "MinorBoxBack", minor->GetObjectSelf(), {0, 0}, {300, 64});
    SetField(*minor, "Comment Background", IdOf(*back));
    AddBox(map, "SecondMinor", scene, "Minor", "secondfont");
    AddBox(map, "LowerBox", scene, "minor", "lowerfont");
    auto tip = AddBox(map, "TipBox", scene, "Tip", "tipfont");
    SetField(*tip, "Hide on Gesture", "1");
    AddBox(map, "BareBox", scene, "Bare", "");
    auto pair = AddBox(map, "PairBox", scene, "Pair", "");
    auto first = AddLabel(map, "PairFirst", pair->GetObjectSelf(), "firstfont");
    AddLabel(map, "PairSecond", pair->GetObjectSelf(), "secondfont");
    SetField(*pair, "Comment Text Label", IdOf(*first));
    auto noRef = AddBox(map, "NoRefBox", scene, "NoRef", "");
    AddLabel(map, "NoRefLabel", noRef->GetObjectSelf(), "norefont");
    map.Save(game, "room.morlmap");

    FileBuilder hall;
    auto hallScene = projecttest::AddShownScene(hall, "HallScene")->GetObjectSelf();
    AddBox(hall, "HallBox", hallScene, "Hall", "hallfont");
    hall.Save(game, "hall.morlmap");
}

}  // namespace

void CmtGame::Lay(projecttest::MapGameLayout& layout) {
    layout.Location("Room", "room.morlmap");
    layout.Location("Hall", "hall.morlmap");
    auto presets = layout.file.Add<CProject_CommentPresets>("CommentPresets");
    ASSERT_TRUE(presets);
    AddPreset(layout.file, presets->GetObjectSelf(), "Default", "minorfont", "");
    AddPreset(layout.file, presets->GetObjectSelf(), "Shout", "", "1:0:0:1");
    AddPreset(layout.file, presets->GetObjectSelf(), "Clear", "clearfont", "0:0:0:0");
    WriteVoices(layout.folder);
    WriteRoom(layout.folder);
}

CmtGame::CmtGame() : MapGame(&CmtGame::Lay) { EXPECT_TRUE(GameAudioDevice::Open(world.fileSystem)); }

CmtGame::~CmtGame() { CComment::SetVoiceoversEnabled(true); }

std::shared_ptr<CComment> CmtGame::Box(const std::string& name) const { return In<CComment>(name); }

std::shared_ptr<CLabel> CmtGame::Label(const std::string& name) const { return In<CLabel>(name); }

EarOn::EarOn(const std::shared_ptr<CHierarchyObject>& source, const std::string& trigger)
    : m_Own(CMorl::Morl()->CreateHierarchy(false, false)), m_Source(source), m_Trigger(trigger) {
    CHierarchyObject* made =
        CHierarchyObject::From(m_Own->CreateObject(CCmtLogEar::GetStaticTypeInfo(), "Ear", nullptr));
    m_Ear = made ? rtti_pointer_cast<CCmtLogEar>(made->GetSelf()) : nullptr;
    if (!m_Ear || !source) return;
    m_Ear->heardAs = trigger;
    m_Connected = source->ConnectTriggerTo(trigger, m_Ear, "Heard");
}

EarOn::~EarOn() {
    if (std::shared_ptr<CHierarchyObject> source = m_Source.lock(); source && m_Connected)
        source->DisconnectTrigger(m_Trigger, m_Ear, "Heard");
    m_Ear.reset();
    m_Own->Finalize();
}

}  // namespace commenttest
