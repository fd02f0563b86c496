#pragma once
// Classes: CProject_Extras, CProject_StrategyGuide, CProject_Dashboard
// Project-tree nodes with behaviour of their own: the extras and the
// strategy guide build their screens from the game's zooms the first time
// they are entered (each child zoom node becomes a zoom group of the
// screen); the extras answer the back key with one of two switchers; the
// dashboard node hands the publisher's dashboard a way back to the main menu.

#include "Core/Source/ProjectObjects/ProjectNodes.h"

#include <functional>
#include <memory>

namespace zk {

class CHierarchy;
class IDashboardService;

class CProject_Extras : public CProject_Hierarchy {
    ZK_RTTI_CLASS(CProject_Extras)
public:
    CProject_Extras() = default;

    void OnEnter(const std::shared_ptr<CProject_GameContent>& content) override;
    bool CanEnterFromGame() override { return m_CanEnterFromGame; }
    bool IsInGameMenuEnabled() override { return false; }
    bool HandleBackButton(bool askOnly) override;
    bool IsLoaded() const { return m_Loaded; }

    bool m_CanEnterFromGame = false;  // "Can enter from game"
    // Switchers (objects with a reflected "SwitchToTarget").
    reference_ptr<CHierarchyObject> m_BackInGameSwitcher;    // "Back: In Game Switcher"
    reference_ptr<CHierarchyObject> m_BackMainMenuSwitcher;  // "Back: Main Menu Switcher"

private:
    void LoadExtras(const std::shared_ptr<CHierarchy>& screen);
    bool m_Loaded = false;
};

class CProject_StrategyGuide : public CProject_CutScene {
    ZK_RTTI_CLASS(CProject_StrategyGuide)
public:
    CProject_StrategyGuide() = default;

    void OnEnter(const std::shared_ptr<CProject_GameContent>& content) override;
    bool CanEnterFromGame() override { return true; }
    bool IsLoaded() const { return m_Loaded; }

private:
    void LoadStrategyGuide(const std::shared_ptr<CHierarchy>& screen);
    bool m_Loaded = false;
};

class CProject_Dashboard : public CProject_Hierarchy {
    ZK_RTTI_CLASS(CProject_Dashboard)
public:
    CProject_Dashboard() = default;

    void Uninitialize() override;
    void OnCreate(bool loading) override;
    void OnLoad() override;

private:
    void RegisterCallback();
    static std::shared_ptr<IDashboardService> GetDashboardService();
    // Closes the map's dialog and asks for the main menu during a game.
    void ReturnToMainMenu();

    std::function<void()> m_Callback;
};

// The zoom nodes among the node's children (up to the first child that is
// not one) become zoom groups of the screen, their pop-ups hidden.
void LoadZoomGroups(CProject_Hierarchy& node, const std::shared_ptr<CHierarchy>& screen);

}  // namespace zk
