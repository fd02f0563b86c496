#pragma once
// A project with a mechanics-sound list, written by the engine's writer into
// a real game folder with generated WAV files and a sound script, loaded as
// the game loads it (or as the tools do), and played on SDL's audio device
// (the dummy driver under the tests' environment). The main menu map holds
// the object "Clicker" that asks for the sounds.

#include "Core/Source/Audio/MechanicsSound.h"
#include "Core/Source/Audio/Project_MechanicsSounds.h"
#include "Tests/Audio/AudioTestSupport.h"
#include "Tests/Support/Game/GameAudioDevice.h"
#include "Tests/Support/Game/ProjectWorld.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {
class IAudioDevice;
class IFileSystem;
class ISoundLow;
}  // namespace zk

namespace mechanicssoundstest {

struct MSEntry {
    std::string name;
    std::string soundFile;
};

struct MSLayout {
    // One list per element, each with its entries, in project order.
    std::vector<std::vector<MSEntry>> lists;
    // Loaded as the tools load a project (editor mode).
    bool toolHierarchy = false;
};

class MSGame {
public:
    explicit MSGame(const MSLayout& layout);
    ~MSGame();
    MSGame(const MSGame&) = delete;
    MSGame& operator=(const MSGame&) = delete;

    // The object of the main menu map that plays the sounds.
    zk::CHierarchyObject* Clicker() const;
    // The list named "MechanicsSounds<index>" of the loaded project.
    std::shared_ptr<zk::CProject_MechanicsSounds> List(int index) const;
    // The n-th entry named so under the list's group.
    std::shared_ptr<zk::CMechanicsSound> Entry(int list, const std::string& name, int nth = 0) const;
    // Saves the project file again, as the tools do after a change.
    bool SaveProject();
    // Reloads the project from disk into a game hierarchy.
    std::shared_ptr<zk::CProject> Reload();

    ZarnelTest::GameAudioDevice audio;
    projecttest::ProjectWorld world;
    std::shared_ptr<zk::CProject> project;
    bool audioReady = false;
};

// The low-level sounds of a played instance (its samples on the device).
std::vector<std::shared_ptr<zk::ISoundLow>> LowSounds(const std::shared_ptr<zk::CMechanicsSound>& entry);
// Runs sound frames on the clock (bounded) until none of the sounds plays any
// more; true when the device's read position was seen moving before that.
bool PlayedToTheEnd(const std::vector<std::shared_ptr<zk::ISoundLow>>& sounds);

}  // namespace mechanicssoundstest
