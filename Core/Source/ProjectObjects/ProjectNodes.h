#pragma once
// Classes: CProject_Location, CProject_Zoom, CProject_TypedHUD, CProject_Dialogs, CProject_StructureHierarchy,
//    CProject_HOGame, CProject_MiniGame, CProject_HUD, CProject_InGameMenu, CProject_Diary, CProject_Items,
//    CProject_LandingPage, CProject_Templates
// The node classes of the project tree. Most only tell by their class what
// kind of scene their file holds; the few with fields or answers of their
// own are spelled out.

#include "Core/Source/ProjectObjects/ProjectCutScene.h"
#include "Core/Source/ProjectObjects/ProjectCutSceneWorkingThread.h"  // the cut-scene that loads or saves a content
#include "Core/Source/ProjectObjects/ProjectHierarchyNode.h"

#include <string>
#include <vector>

namespace zk {

class CHierarchyBinder;

class CProject_Location : public CProject_Hierarchy {
    ZK_RTTI_CLASS(CProject_Location)
public:
    // Bit of the object's flag word behind "Disable InGameMenu".
    static constexpr uint32_t kDisableInGameMenuBit = 0x10000;
    CProject_Location() = default;
    bool IsInGameMenuEnabled() override { return (m_BoolFields & kDisableInGameMenuBit) == 0; }
    reference_ptr<CHierarchyObject> m_ZoomRoot;  // "Zoom Root"
};

class CProject_Zoom : public CProject_Hierarchy {
    ZK_RTTI_CLASS(CProject_Zoom)
public:
    CProject_Zoom() = default;
    bool UsesOwnResGroup() override { return m_UseOwnResGroup; }
    bool m_UseOwnResGroup = false;  // "Use Own Res Group"
};

#define ZK_PROJECT_PLAIN_NODE(ClassName, BaseName) \
    class ClassName : public BaseName {            \
        ZK_RTTI_CLASS(ClassName)                   \
    public:                                        \
        ClassName() = default;                     \
    };

ZK_PROJECT_PLAIN_NODE(CProject_HOGame, CProject_Hierarchy)
ZK_PROJECT_PLAIN_NODE(CProject_MiniGame, CProject_Hierarchy)
ZK_PROJECT_PLAIN_NODE(CProject_HUD, CProject_Hierarchy)
ZK_PROJECT_PLAIN_NODE(CProject_InGameMenu, CProject_Hierarchy)
ZK_PROJECT_PLAIN_NODE(CProject_Diary, CProject_Hierarchy)
ZK_PROJECT_PLAIN_NODE(CProject_Items, CProject_Hierarchy)
ZK_PROJECT_PLAIN_NODE(CProject_LandingPage, CProject_Hierarchy)
ZK_PROJECT_PLAIN_NODE(CProject_Templates, CProject_Hierarchy)

#undef ZK_PROJECT_PLAIN_NODE

// A HUD used for some location types: registers with its project while
// loaded; map switching attaches it to nodes of those types.
class CProject_TypedHUD : public CProject_Hierarchy {
    ZK_RTTI_CLASS(CProject_TypedHUD)
public:
    CProject_TypedHUD() = default;
    void OnLoad() override;
    void Uninitialize() override;
    bool IsAttached() const { return m_Attached; }
    void SetAttached(bool attached) { m_Attached = attached; }
    // Binding to the maps a switch enters (ProjectTypedHUDBinding.cpp).
    bool AcceptsNode(const std::shared_ptr<CProject_Hierarchy>& node) const;
    void AttachToNode(const std::shared_ptr<CProject_Hierarchy>& node);
    void DetachForNode(const std::shared_ptr<CProject_Hierarchy>& target,
                       const std::shared_ptr<CProject_Hierarchy>& current);

    reference_ptr<CHierarchyBinder> hierarchyBinder;  // "Hierarchy Binder"
    std::vector<std::string> m_LocationTypes;         // "Location Types"

private:
    bool m_Attached = false;
};

class CProject_Dialogs : public CProject_Hierarchy {
    ZK_RTTI_CLASS(CProject_Dialogs)
public:
    CProject_Dialogs() = default;
    int32_t m_ContentType = 0;  // "Content Type"
};

class CProject_StructureHierarchy : public CProject_Hierarchy {
    ZK_RTTI_CLASS(CProject_StructureHierarchy)
public:
    CProject_StructureHierarchy() = default;
    reference_ptr<CHierarchyBinder> m_CurrentHierarchyBinder;  // "Current Hierarchy Binder"
};

}  // namespace zk
