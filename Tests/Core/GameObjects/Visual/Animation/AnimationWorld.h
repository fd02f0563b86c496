#pragma once
// Classes: CANRecordAction, CANEar
// The animation tests' world: a game folder with a real stop-motion image
// (six PNG frames of 0.1 s, described by an animated-image file) read
// through the engine's file system, the null renderer and the project
// services; a map with a 2D scene laid out by class and field name, written
// by the engine's writer and loaded back through the real loader. What the
// recording actions and ears hear goes into one journal, in firing order.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Tests/Support/Core/FixedSizeHost.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/StopMotionReader.h"

#include <memory>
#include <string>
#include <vector>

namespace animtest {

// "action <name>" for actions, "<ear name>" for triggers.
std::vector<std::string>& AnimJournal();

// Writes "action <its name>" into the journal when fired (really or in a
// simulation).
class CANRecordAction : public zk::CActionLogic {
    ZK_RTTI_CLASS(CANRecordAction)

protected:
    bool DoFireAction() override;
    bool DoFakeFireAction() override;
};

// Writes its name into the journal when its "Hear" is called.
class CANEar : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CANEar)

public:
    void Hear();
};

constexpr int kAnimFrames = 6;
constexpr float kAnimFrameSeconds = 0.1f;
constexpr float kAnimSeconds = kAnimFrames * kAnimFrameSeconds;

class AnimationWorld {
public:
    AnimationWorld();
    ~AnimationWorld();
    AnimationWorld(const AnimationWorld&) = delete;
    AnimationWorld& operator=(const AnimationWorld&) = delete;

    // --- The map being written ---
    zk::HierarchyObjectPtr Add(const std::string& className, const std::string& name,
                               const zk::HierarchyObjectPtr& parent = nullptr);
    // A panel in the scene showing the stop-motion image.
    zk::HierarchyObjectPtr AddPanel(const std::string& name, bool looped = false);
    // A scenario whose one track moves the target's "Width" from 0 to 100
    // over the seconds.
    zk::HierarchyObjectPtr AddScenario(const std::string& name, const zk::HierarchyObjectPtr& target, float seconds);
    // A recording action "<event>_<tag>" under the owner, listed under the
    // event.
    void Record(const zk::HierarchyObjectPtr& owner, const std::string& event, const std::string& tag);
    bool Set(const zk::HierarchyObjectPtr& object, const std::string& field, const std::string& text);
    bool Link(const zk::HierarchyObjectPtr& object, const std::string& field, const zk::HierarchyObjectPtr& target);
    // The object being written as its class, for fields set directly (the
    // reference lists).
    template <class T>
    static std::shared_ptr<T> Written(const zk::HierarchyObjectPtr& object) {
        zk::CHierarchyObject* held = zk::CHierarchyObject::From(object);
        return held ? zk::rtti_pointer_cast<T>(held->GetSelf()) : nullptr;
    }
    zk::HierarchyObjectPtr Scene() const { return m_Scene; }

    // --- The loaded map ---
    // Saves, loads and enters the location; false when the load failed.
    bool Load();
    std::shared_ptr<zk::CHierarchy> Loaded() const { return m_World.Loaded(); }
    template <class T>
    std::shared_ptr<T> Find(const std::string& name) const {
        return m_World.FindAs<T>(name);
    }
    // The loaded map as it stands, written by the engine's writer under the
    // name and read back into a hierarchy of its own (finalized by the
    // world); empty when either step fails.
    std::shared_ptr<zk::CHierarchy> Reload(const std::string& fileName);
    // Connects the loaded object's trigger to a new ear of that name.
    void Listen(const std::string& objectName, const std::string& trigger, const std::string& earName);
    // Frames of the loaded hierarchy.
    void Frames(int count, float seconds);
    // Frames of the seconds until the journal holds the line (at most the
    // count); whether it came.
    bool FramesUntilHeard(const std::string& line, int count, float seconds);

private:
    // The null renderer with the game's files behind it, so that the
    // stop-motion image finds its frames; released after the world is gone.
    struct RendererOverGameFiles {
        ZarnelTest::FixedSizeHost host{1024, 768};
        ~RendererOverGameFiles();
    };

    // Installed before the game services start, as the game's start-up does.
    ZarnelTest::StopMotionReader m_Reader;
    RendererOverGameFiles m_Renderer;
    actiontest::ActionWorld m_World;
    zk::HierarchyObjectPtr m_Scene;
    std::vector<std::shared_ptr<zk::CHierarchy>> m_Reloaded;
};

}  // namespace animtest
