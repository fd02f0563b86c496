#pragma once
// CHierarchyRoot: the object at the top of every tree. It answers the name of
// its hierarchy and turns entering and leaving the location into events, with
// a separate event for the very first entry.
//
// The root of the project's own hierarchy is the project (the game layer's
// CProject derives from this class). The scene layer knows the project only
// as that root: the virtual operations below are what hierarchies and scene
// objects ask of the project above them. A root that is not a project answers
// as a game without a project would; the project overrides them.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace zk {

class CHierarchy;
class CInstanceRegistry;
class IHierarchy;
struct SAchievementEventInfo;

class CHierarchyRoot : public CHierarchyObject {
    ZK_RTTI_CLASS(CHierarchyRoot)

public:
    // Bits of the flag word.
    static constexpr uint32_t kFirstEnterBit = 0x1;
    static constexpr uint32_t kFirstEnterPassedBit = 0x2;
    // The content kind that stands for "the kind of the current content".
    static constexpr int kCurrentContentKind = 5;
    // The content kind when no game content is current.
    static constexpr int kNoContentKind = 4;

    CHierarchyRoot() { m_BoolFields |= kFirstEnterBit; }

    // The hierarchy's name when the root belongs to one that has a name.
    const std::string& GetName() const override;
    void EnterLocation() override;
    void LeaveLocation() override;
    // A root takes no parent: a non-empty one is logged, then stored.
    void SetParent(const HierarchyObjectPtr& parent) override;

    bool IsFirstEnterSet() const { return (m_BoolFields & kFirstEnterBit) != 0; }
    bool IsFirstEnterPassed() const { return (m_BoolFields & kFirstEnterPassedBit) != 0; }

    // What the scene asks of the project above it.
    // The map the player is in.
    virtual std::shared_ptr<IHierarchy> GetCurrentHierarchy() { return nullptr; }
    // Index into the native resolutions (GetProjectNativeResolution) and the
    // size the game is laid out in once the project has loaded (0 before).
    virtual uint32_t GetNativeResolutionIndex() const { return 0; }
    virtual int GetNativeWidth() const { return 0; }
    virtual int GetNativeHeight() const { return 0; }
    virtual bool GetOverrideSceneDeformation() const { return false; }
    virtual bool IsInGameMenuActive() const { return false; }
    // "Screen scroll speed": how fast a scene scrolls while an item is
    // carried near the screen's edge, in scene units per second.
    virtual float GetItemScrollSpeed() const { return 300.0f; }
    // The current content's kind, kNoContentKind without one.
    virtual int GetGameContentKind() const { return kNoContentKind; }
    // The collector's-edition build of the game; false without a project.
    virtual bool IsCE() const { return false; }
    // The template of the name for the content kind; empty when none.
    virtual HierarchyObjectPtr FindTemplate(const std::string& templateName, int kind);
    // The first object of the class in the content hierarchies (the running
    // content's kind first, down to the main content); empty without one.
    virtual HierarchyObjectPtr FindContentObjectOfClass(const std::string& /*className*/) { return nullptr; }
    // A hierarchy's dialog stack changed: the first dialog opened, or the
    // last one gone.
    virtual void OnShowDialog(bool firstDialog);
    virtual void OnDialogHidden(bool lastDialog);
    // Destroys the object once the frame is over; a plain root destroys it
    // through its hierarchy at once.
    virtual void PassObject(const HierarchyObjectPtr& object);
    // A hierarchy of the project left its location.
    virtual void OnLocationLeft(CHierarchy& hierarchy);
    // A scene object reports a game event to the achievements.
    virtual void ReportAchievementEvent(const SAchievementEventInfo& info);
    // The project's one-of-a-kind feature objects (InstanceRegistry.h);
    // none for a plain root.
    virtual CInstanceRegistry* GetInstanceRegistry() { return nullptr; }
    // Whether the project runs a fast-forward (a plain root never does).
    virtual bool IsFastForwarding() { return false; }
};

// The project of this process as the scene sees it: the root of the
// project's hierarchy, set by the project while it lives (empty otherwise).
std::shared_ptr<CHierarchyRoot> GetCurrentProjectRoot();
void SetCurrentProjectRoot(const std::shared_ptr<CHierarchyRoot>& root);

// The native resolutions a project chooses from ("Native Resolution").
constexpr uint32_t kNativeResolutionCount = 3;
// The current project's native resolution (width, height); the first one
// without a project.
const float* GetProjectNativeResolution();
// The current project's native resolution in whole pixels: its laid-out
// size once loaded, else its native resolution; 1024 x 768 without a
// project.
std::pair<int, int> GetProjectScreenSize();

// The project of the object's hierarchy, as its root; empty without one.
std::shared_ptr<CHierarchyRoot> FindOwningProjectRoot(const CHierarchyObject& object);

// Hands the object to its hierarchy's PassToProject: the project destroys it
// after its update (without a project the hierarchy destroys it itself).
void HandToProjectForDestruction(CHierarchyObject& object);

}  // namespace zk
