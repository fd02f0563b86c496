#pragma once
// The world of the overlay and start-up screen tests: a project whose one
// location "Level1" holds the scene "Scene" with what the test puts in it,
// read from the map file the engine's writer made, over a game folder with
// its game.json and a profile "Alice".

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Tests/Support/Game/ProjectWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace overlaystest {

using projecttest::FileBuilder;
using projecttest::FindAs;
using projecttest::LogCapture;

// Notes its own name when fired.
class COverlayNoteAction : public zk::CActionLogic {
    ZK_RTTI_CLASS(COverlayNoteAction)
public:
    static std::vector<std::string>& Fired();

protected:
    bool DoFireAction() override;
};

// Counts the visibility notices it receives.
class COverlayVisibilityProbe : public zk::CHierarchyObject2D {
    ZK_RTTI_CLASS(COverlayVisibilityProbe)
public:
    void OnVisibilityChange() override { ++notices; }
    int notices = 0;
};

using MapFill = std::function<void(FileBuilder& map, const zk::HierarchyObjectPtr& scene)>;

class OverlayScreenGame {
public:
    // nativeResolution: the project's "Native Resolution" choice.
    OverlayScreenGame(const std::string& gameJson, const MapFill& fill, uint32_t nativeResolution = 2);
    ~OverlayScreenGame();

    std::shared_ptr<zk::CHierarchy> Current() const;
    template <class T>
    std::shared_ptr<T> Find(const std::string& name) const {
        return FindAs<T>(Current(), name);
    }
    void Frames(int count, double step = 0.05);
    // Closes the project and stops the game's services, then starts them
    // again over the same folder, reads the saved profiles as the engine's
    // start-up does and plays the project from its start.
    void Restart();

    projecttest::ProjectWorld world;
    std::shared_ptr<zk::CProject> project;

private:
    void Play();
};

// The image's texture coordinates as the renderer draws it.
struct SDrawnImage {
    float minU = 0, maxU = 0, minV = 0, maxV = 0;
    size_t vertices = 0;
};
SDrawnImage DrawImage(zk::IGfxObject2D& image);

}  // namespace overlaystest
