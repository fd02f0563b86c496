#pragma once
// CHOManager: the project-wide object of the HO games: the console's
// hitmap switch and the mechanics whose looks the games' font texts need.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <memory>

namespace zk {

class CHOManager : public CHierarchyObject {
    ZK_RTTI_CLASS(CHOManager)

public:
    CHOManager() noexcept;
    ~CHOManager() override;

    void OnLoad() override;
    void Uninitialize() override;
    // The current project's manager, the one loaded last that is still
    // alive; empty without one.
    static std::shared_ptr<CHOManager> GetInstance();

    // Console "showhitmaps", "hidehitmpas", "togglehitmaps",
    // "arehitmapsvisible".
    void ShowHitmaps() { HitmapsVisible = true; }
    void HideHitmpas() { HitmapsVisible = false; }
    void ToggleHitmaps() { HitmapsVisible = !HitmapsVisible; }
    bool AreHitmapsVisible() const { return HitmapsVisible; }

    bool HitmapsVisible = false;
};

}  // namespace zk
