#pragma once
// What the sound benchmarks set their objects in: a loose game folder served
// as the data services, the engine root over it with a sound manager (no
// audio device: instances are made and set, nothing sounds) and a runtime
// hierarchy of the root.

#include "Benchmarks/Support/LooseGameFolder.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"

#include <memory>
#include <string>

namespace benchguard {

struct SSoundBenchWorld {
    // The folder made; the owner writes its files, then starts the world.
    explicit SSoundBenchWorld(const std::string& folderPrefix) : data(folderPrefix) {}
    // Torn down in the engine's order once the owner has let its objects
    // go: the sounds ended, the hierarchy finalized, the sound manager gone,
    // then the data services and the folder.
    ~SSoundBenchWorld() {
        if (sounds) sounds->ForceEndAllSounds();
        if (hierarchy) hierarchy->Finalize();
        hierarchy.reset();
        sounds.reset();
        zk::CSoundManager::DestroyInstance();
        data.Release();
    }
    SSoundBenchWorld(const SSoundBenchWorld&) = delete;
    SSoundBenchWorld& operator=(const SSoundBenchWorld&) = delete;

    // The folder's files served, the sound manager made and the hierarchy.
    void Start() {
        data.Serve();
        sounds = zk::CSoundManager::CreateInstance(root.Link());
        hierarchy = root.CreateHierarchy(false, false);
    }

    CLooseGameFolder data;
    zk::CMorl root;
    std::shared_ptr<zk::CSoundManager> sounds;
    std::shared_ptr<zk::CHierarchy> hierarchy;
};

}  // namespace benchguard
