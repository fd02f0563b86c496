#include "Tests/Core/Widgets/Lipsync/LipsyncWorld.h"

#include "Audio/Source/Audio2/SfxBase.h"
#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/ProjectObjects/ProjectFileLoader.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/GameFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace lipsynctest {

ZK_RTTI_IMPLEMENT(CLSLineAction, CActionLogic, 0)

bool CLSLineAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CLSLineAction> fields(type);
    fields.Field("Lipsync", &CLSLineAction::m_Lipsync);
    fields.Field("Line", &CLSLineAction::m_Line);
    return true;
}

void CLSLineAction::BuildLipsyncFiles() {
    if (std::shared_ptr<CLipsync> widget = m_Lipsync.lock()) widget->BuildBinaryFiles(m_Line);
}

const char* const kCharacterText =
    "  #bitmaps of the kid\r\n"
    "A 0 mouth_a.png 0\r\n"
    "# a comment line\n"
    "E   0   mouth_e.png   0\n"
    "\n"
    "O 0 mouth_o.png 0\n"
    "MBP 0 mouth_m.png 0\n"
    "x 0 mouth_rest.png 0\n"
    "W 0 mouth_w.png\n"
    "U 0 mouth_u.png 0 extra\n";

const char* const kLineXml =
    "<?xml version=\"1.0\"?>\n"
    "<lipsync>\n"
    "  <phn msStart=\"0\" msSEnd=\"400\">A</phn>\n"
    "  <phn msStart=\"400\" msSEnd=\"1000\">E</phn>\n"
    "  <note>not a phoneme</note>\n"
    "  <phn msStart=\"1000\" msSEnd=\"2000\">O</phn>\n"
    "  <phn msStart=\"2000\" msSEnd=\"2600\">MBP</phn>\n"
    "</lipsync>\n";

LipsyncMouthTable KidTable() {
    return {{MakeMouthCode("A"), kMouthA},
            {MakeMouthCode("E"), kMouthE},
            {MakeMouthCode("O"), kMouthO},
            {MakeMouthCode("MB"), kMouthM},
            {kRestMouthCode, kMouthRest}};
}

LipsyncTimeline HelloTimeline() {
    return {{0, MakeMouthCode("A")},
            {400, MakeMouthCode("E")},
            {1000, MakeMouthCode("O")},
            {2000, MakeMouthCode("MB")},
            {2600, kRestMouthCode}};
}

namespace {

template <class T>
std::shared_ptr<T> FindIn(const std::shared_ptr<CHierarchy>& map, const std::string& name) {
    return projecttest::FindAs<T>(map, name);
}

}  // namespace

std::vector<std::shared_ptr<ISoundLow>> DeviceSounds(const SoundInstancePtr& voice) {
    std::vector<std::shared_ptr<ISoundLow>> sounds;
    if (voice) voice->CollectLowSounds(sounds);
    return sounds;
}

void LipsyncWorld::WriteFiles() {
    const std::string game = world.Game();
    ZarnelTest::WriteFileBytes(game + "/kid.lipchar", std::string_view(kCharacterText));
    ZarnelTest::WriteFileBytes(game + "/hello.liptext", std::string_view(kLineXml));
    const std::pair<const char*, uint32_t> pictures[] = {{kMouthA, 0xFF0000FFu},
                                                         {kMouthE, 0xFF00FF00u},
                                                         {kMouthO, 0xFFFF0000u},
                                                         {kMouthM, 0xFF808080u},
                                                         {kMouthRest, 0xFFFFFFFFu}};
    for (const auto& [name, colour] : pictures)
        ZarnelTest::WriteFileBytes(game + "/" + name, ZarnelTest::SolidPng(8, 6, colour));
    const audiotest::Bytes voice = audiotest::SquareWave(3.0f, 50, 9000);
    for (const char* wave : {"hello.wav", "left.wav", "right.wav"})
        ZarnelTest::WriteFileBytes(game + "/" + wave, voice);
    ZarnelTest::WriteFileBytes(game + "/duet.snd",
                               "<Sound><CSoundContainer>"
                               "<CSample><CSampleFile FileName=\"left.wav\"/></CSample>"
                               "<CSample><CSampleFile FileName=\"right.wav\"/></CSample>"
                               "</CSoundContainer></Sound>");

    projecttest::FileBuilder file;
    auto scene = file.Add<CNonWideScene2D>("Scene");
    auto mouth = file.Add<CLipsync>("Mouth", scene);
    ASSERT_TRUE(mouth);
    SetField(*mouth, "Width", "64");
    SetField(*mouth, "Height", "48");
    SetField(*mouth, "Alpha Blend Mode", "2");
    SetField(*mouth, "Character File", "kid.lipchar");
    auto line = file.Add<CLSLineAction>("SayHello", scene);
    ASSERT_TRUE(line);
    line->m_Lipsync = mouth;
    line->m_Line = "hello";
    file.Save(game, "lips.morlmap", true);
}

LipsyncWorld::LipsyncWorld(bool editorMode) {
    WriteFiles();
    world.Start();
    audioReady = audio.Open(world.fileSystem);
    map = CMorl::Morl()->CreateHierarchy(editorMode, false);
    EXPECT_TRUE(map->Load(ResolveGameFilePath("lips.morlmap"), true));
}

LipsyncWorld::~LipsyncWorld() {
    if (std::shared_ptr<CSoundManager> sounds = CSoundManager::GetInstance()) sounds->StopAllSounds();
    if (map) map->Finalize();
    map.reset();
}

void LipsyncWorld::Write(const std::string& name, std::string_view bytes) {
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(world.Game() + "/" + name, bytes)) << name;
    world.fileSystem->Rescan(nullptr);
}

void LipsyncWorld::Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    Write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool LipsyncWorld::Exists(const std::string& name) const { return std::filesystem::exists(world.Game() + "/" + name); }

std::shared_ptr<CLipsync> LipsyncWorld::Mouth() const { return FindIn<CLipsync>(map, "Mouth"); }

std::shared_ptr<CLSLineAction> LipsyncWorld::Line() const { return FindIn<CLSLineAction>(map, "SayHello"); }

std::string LipsyncWorld::Shown() const {
    std::shared_ptr<CLipsync> mouth = Mouth();
    return mouth && mouth->GetImage() ? mouth->GetImage()->GetTextureName() : std::string("(no image)");
}

void LipsyncWorld::Frame(float seconds) { map->Update(seconds); }

SoundInstancePtr LipsyncWorld::Say(const std::string& name) {
    std::shared_ptr<CSoundManager> sounds = CSoundManager::GetInstance();
    if (!sounds) return nullptr;
    const bool script = name.size() > 4 && name.compare(name.size() - 4, 4, ".snd") == 0;
    return script ? sounds->Play(name, false) : sounds->PlaySample(name);
}

}  // namespace lipsynctest
