#pragma once
// Classes: CProject_Group, CProject_Chapter, CProject_Hierarchy
// The project tree below the project object: groups, which only structure
// the tree, and nodes, each of which names one hierarchy file (a location, a
// zoom, a minigame, the HUD, ...). The node's class says what kind of scene
// its file holds; its fields say how the project treats that scene.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>

namespace zk {

class CProject;
class CProject_GameContent;
class CZoomScene;

// Holds nodes and further groups; nothing of its own.
class CProject_Group : public CHierarchyObject {
    ZK_RTTI_CLASS(CProject_Group)
public:
    CProject_Group() = default;
};

class CProject_Chapter : public CProject_Group {
    ZK_RTTI_CLASS(CProject_Chapter)
public:
    CProject_Chapter() = default;
    int32_t m_XboxLiveSectionId = 0;  // "XboxLive Section Id"
};

// The base of every node.
class CProject_Hierarchy : public CHierarchyObject {
    ZK_RTTI_CLASS(CProject_Hierarchy)
public:
    CProject_Hierarchy() = default;

    // Called when map switching enters the node's hierarchy.
    virtual void OnEnter(const std::shared_ptr<CProject_GameContent>& content);
    virtual bool CanEnterFromGame() { return false; }
    virtual bool UsesOwnResGroup() { return false; }
    virtual bool HasNoResGroup() { return m_NoResGroup; }
    virtual bool IsMainMenu() { return m_IsMainMenu; }
    virtual const std::string& GetFileName() { return m_FileName; }
    virtual bool IsInGameMenuEnabled() { return true; }
    virtual bool BackSwitchesToMainMenu() { return m_BackSwitchToMainMenu; }
    virtual bool BackExitsGame() { return m_BackExitGame; }
    // askOnly: tell whether the node would handle the key, do nothing.
    virtual bool HandleBackButton(bool askOnly);
    // Read when a location is entered: no node reports its start.
    virtual bool IsStartReported() { return false; }
    // Nodes whose hierarchy loads together with the project, because its
    // objects serve from the first frame on, answer true. The project tells
    // them before it loads the hierarchy (its objects may look for the node
    // through the project while they load) and hands them the loaded one.
    virtual bool LoadsWithProject() const { return false; }
    virtual void BeforeLoadWithProject(CProject& /*project*/) {}
    virtual void OnLoadedWithProject(CProject& /*project*/, const std::shared_ptr<CHierarchy>& /*hierarchy*/) {}

    // The project holding the node: the root of the node's hierarchy when
    // its class is exactly "CProject"; empty otherwise.
    std::shared_ptr<CProject> GetScene();

    std::string m_FileName;                       // "Filename"
    std::string m_Cheat;                          // "Cheat"
    bool m_ForceNoBack = false;                   // "Force No Back"
    reference_ptr<CHierarchyObject> m_Target;     // "Target"
    reference_ptr<CZoomScene> m_CustomZoomScene;  // "Custom ZoomScene"
    bool m_NoResGroup = false;                    // "No Res Group"
    bool m_IsMainMenu = false;                    // "Is Main Menu"
    bool m_BackSwitchToMainMenu = false;          // "Back: Switch To Main Menu"
    bool m_BackExitGame = false;                  // "Back: Exit Game"
};

// Scene kinds of the current node, as the engine root names them.
enum class EProjectSceneKind : int {
    Location = 0,
    HO = 1,
    Cutscene = 2,
    Minigame = 3,
    Diary = 4,
    Zoom = 5,
    Mainmenu = 6,
    Dialog = 7,
    Unspecified = 8,
};

// The kind of a node by its class, first match in the fixed order.
EProjectSceneKind GetSceneKindOfNode(CProject_Hierarchy* node);

}  // namespace zk
