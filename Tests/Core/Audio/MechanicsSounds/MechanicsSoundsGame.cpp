#include "Tests/Core/Audio/MechanicsSounds/MechanicsSoundsGame.h"

#include "Audio/Source/Audio2/AudioDevice.h"
#include "Audio/Source/Audio2/SfxBase.h"
#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/ProjectObjects/ProjectFileLoader.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "Tests/Support/FileContents.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace mechanicssoundstest {

using namespace projecttest;

namespace {

void WriteProject(const MSLayout& layout, const std::string& folder) {
    ProjectBuilder file;
    file.MainMenu("menu.morlmap");
    for (size_t i = 0; i < layout.lists.size(); ++i) {
        auto list = file.Add<zk::CProject_MechanicsSounds>("MechanicsSounds" + std::to_string(i));
        if (layout.lists[i].empty()) continue;
        auto group = file.Add<zk::CGroup>(zk::CProject_MechanicsSounds::kListName, list);
        for (const MSEntry& entry : layout.lists[i])
            if (auto sound = file.Add<zk::CMechanicsSound>(entry.name, group)) sound->m_SoundFile = entry.soundFile;
    }
    file.SaveProject(folder);
    FileBuilder menu;
    auto scene = menu.Add<zk::CNonWideScene2D>("MenuScene");
    menu.Add<zk::CGroup>("Clicker", scene);
    menu.Save(folder, "menu.morlmap");
}

}  // namespace

MSGame::MSGame(const MSLayout& layout) {
    ZarnelTest::WriteFileBytes(world.Game() + "/click.wav", audiotest::SquareWave(0.2f, 50, 12000));
    ZarnelTest::WriteFileBytes(world.Game() + "/over.wav", audiotest::SquareWave(0.1f, 50, 12000));
    ZarnelTest::WriteFileBytes(world.Game() + "/over2.wav", audiotest::SquareWave(0.3f, 50, 12000));
    ZarnelTest::WriteFileBytes(world.Game() + "/close.snd",
                               "<Sound><CSample><CSampleFile FileName=\"click.wav\"/></CSample></Sound>");
    WriteProject(layout, world.Game());
    world.Start();
    audioReady = audio.Open(world.fileSystem);
    project = zk::LoadProjectFile("project.morlproject", false, layout.toolHierarchy);
    if (!project) return;
    project->LoadProject();
    project->LoadStartUpHierarchy();
}

MSGame::~MSGame() {
    if (project) project->Close(true);
}

zk::CHierarchyObject* MSGame::Clicker() const {
    auto map = std::dynamic_pointer_cast<zk::CHierarchy>(project->GetCurrentHierarchy());
    return zk::CHierarchyObject::From(FindNamed(map, "Clicker"));
}

std::shared_ptr<zk::CProject_MechanicsSounds> MSGame::List(int index) const {
    auto object = zk::CHierarchyObject::From(project->FindChild("MechanicsSounds" + std::to_string(index)));
    return object ? zk::rtti_pointer_cast<zk::CProject_MechanicsSounds>(object->GetSelf()) : nullptr;
}

std::shared_ptr<zk::CMechanicsSound> MSGame::Entry(int list, const std::string& name, int nth) const {
    std::shared_ptr<zk::CProject_MechanicsSounds> owner = List(list);
    zk::CHierarchyObject* group =
        owner ? zk::CHierarchyObject::From(owner->FindChild(zk::CProject_MechanicsSounds::kListName)) : nullptr;
    if (!group) return nullptr;
    for (zk::CHierarchyObject* child : group->GetChildren())
        if (child->GetName() == name && nth-- == 0) return zk::rtti_pointer_cast<zk::CMechanicsSound>(child->GetSelf());
    return nullptr;
}

bool MSGame::SaveProject() { return project->GetOwnerHierarchy()->Save("project.morlproject", world.Game()); }

std::shared_ptr<zk::CProject> MSGame::Reload() {
    project->Close(true);
    project = zk::LoadProjectFile("project.morlproject", false, false);
    return project;
}

std::vector<std::shared_ptr<zk::ISoundLow>> LowSounds(const std::shared_ptr<zk::CMechanicsSound>& entry) {
    std::vector<std::shared_ptr<zk::ISoundLow>> sounds;
    if (entry && entry->GetStoredSound()) entry->GetStoredSound()->CollectLowSounds(sounds);
    return sounds;
}

bool PlayedToTheEnd(const std::vector<std::shared_ptr<zk::ISoundLow>>& sounds) {
    std::shared_ptr<zk::CSoundManager> manager = zk::CSoundManager::GetInstance();
    const auto start = std::chrono::steady_clock::now();
    auto last = start;
    float furthest = 0.0f;
    auto playing = [&sounds] {
        return std::any_of(sounds.begin(), sounds.end(), [](const auto& sound) { return sound->IsPlaying(); });
    };
    while (playing()) {
        for (const auto& sound : sounds) furthest = std::max(furthest, sound->GetPosition());
        const auto now = std::chrono::steady_clock::now();
        if (now - start > std::chrono::seconds(20)) return false;
        // Frames in step with the clock, as the game gives them.
        if (manager) manager->Update(std::chrono::duration<float>(now - last).count());
        last = now;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The device's read position moved on before the sound ended.
    return furthest > 0.0f;
}

}  // namespace mechanicssoundstest
