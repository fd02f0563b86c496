#pragma once
// Classes: CAnimNoteAction
// The animation and effect action tests' world: a temporary game folder with
// the engine's file system over it and the null renderer; hierarchies built
// by a test under a 2D scene, written by the engine's writer (as XML, or
// with its binary twin beside it) and loaded back through the real loader;
// real frames; the real logger captured. A note action writes what fires it
// into one journal, so a test sees real and simulated firings in order.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/Track.h"
#include "Tests/Support/Core/NullRendererGameFolder.h"
#include "Tests/Support/Game/StopMotionReader.h"
#include "Tests/Support/LogCapture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace animactiontest {

using namespace zk;

// What the note actions heard, in order: "fire <name>" or "fake <name>".
std::vector<std::string>& AnimJournal();

class CAnimNoteAction : public CActionLogic {
    ZK_RTTI_CLASS(CAnimNoteAction)

public:
    CAnimNoteAction() = default;

protected:
    bool DoFireAction() override;
    bool DoFakeFireAction() override;
};

class AnimActionWorld : public ZarnelTest::NullRendererGameFolder {
public:
    using Builder = std::function<void(CHierarchy& hierarchy, const HierarchyObjectPtr& scene)>;

    AnimActionWorld();
    ~AnimActionWorld();
    AnimActionWorld(const AnimActionWorld&) = delete;
    AnimActionWorld& operator=(const AnimActionWorld&) = delete;

    // Builds under the 2D scene "Scene", writes "<name>.morlmap" (and its
    // binary twin, which the loader then reads), loads it back; null when
    // the save or the load failed. The journal and the log are cleared.
    std::shared_ptr<CHierarchy> Load(const std::string& name, const Builder& build, bool twin = false);

    template <class T>
    std::shared_ptr<T> Find(const std::string& name) {
        CHierarchyObject* held = CHierarchyObject::From(FindObject(name));
        return held ? rtti_pointer_cast<T>(held->GetSelf()) : nullptr;
    }
    HierarchyObjectPtr FindObject(const std::string& name);
    // Frames of the given length over the loaded hierarchy.
    void Frames(int count, float seconds);
    // Writes a file into the game folder; the file system sees it at once.
    void Write(const std::string& name, const std::string& bytes);
    void Write(const std::string& name, const std::vector<uint8_t>& bytes);

    TestSupport::LogCapture log;

private:
    ZarnelTest::StopMotionReader m_Reader;
    std::shared_ptr<CHierarchy> m_Loaded;
};

// An object of the class (by name, through the registry) under the parent.
template <class T>
std::shared_ptr<T> Make(CHierarchy& hierarchy, const HierarchyObjectPtr& parent, const std::string& className,
                        const std::string& name) {
    CHierarchyObject* made = CHierarchyObject::From(hierarchy.CreateObject(className, name, parent));
    return made ? rtti_pointer_cast<T>(made->GetSelf()) : nullptr;
}
template <class T>
std::shared_ptr<T> Make(CHierarchy& hierarchy, const HierarchyObjectPtr& parent, const std::string& name) {
    return Make<T>(hierarchy, parent, T::GetStaticTypeInfo()->GetName(), name);
}
// The descendant of that name, as a hierarchy object (empty when none).
std::shared_ptr<CHierarchyObject> Child(const HierarchyObjectPtr& parent, const std::string& name);
// Sets a field from its text form, as a map file does.
void SetText(CRttiClass& object, const std::string& field, const std::string& text);
// Names the target in a reference field.
void LinkTo(CRttiClass& object, const std::string& field, const std::shared_ptr<CHierarchyObject>& target);
// A scenario "name" under the parent whose one track turns the target's
// rotation from 0 at time 0 to 2 at time 2 (its keys "K0" and "K1"), with
// note actions under "OnPlay", "OnPlayBackward", "OnLoop" and "OnEnd".
std::shared_ptr<CHierarchyObject> AddTurnScenario(CHierarchy& hierarchy, const HierarchyObjectPtr& parent,
                                                  const std::string& name,
                                                  const std::shared_ptr<CHierarchyObject>& target);
// The key times of every track of the scenario, in order.
std::vector<float> KeyTimes(const std::shared_ptr<CHierarchyObject>& scenario);

}  // namespace animactiontest
