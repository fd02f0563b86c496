#pragma once
// What a 2D scene's view gestures ask of the game's features. The features
// (the inventory bar, the items of the second item system, hidden-object
// games, the diary, the travel map, the HUD) live above the scene layer, so
// the scene cannot name them: each feature derives from ISceneViewQueries,
// answers the questions that concern it and registers one instance, for the
// life of the process (ZK_SCENE_VIEW_QUERIES in the feature's source file) or
// for a while (a CSceneViewQueriesRegistration). A question no registered
// feature answers gets the answer of a game without that feature, so a scene
// without an inventory, HUD, diary, map or hidden-object game skips the tests
// that need them.
//
// Registrations happen during static initialisation or on the main thread;
// the questions are asked on the main thread.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <memory>
#include <vector>

namespace zk {

class CHierarchy;
class CHierarchyObject;
class CHierarchyObject2D;

class ISceneViewQueries {
public:
    virtual ~ISceneViewQueries() = default;

    // --- Tests that stop view dragging and pinching ---
    // A zoom is open over the location.
    virtual bool IsZoomShown() { return false; }
    // The active hidden-object inventory's current instance is solved.
    virtual bool IsHoInstanceSolved() { return false; }
    // The diary is shown (its IsHighlightable).
    virtual bool IsDiaryShown() { return false; }
    // The game map reachable from the hierarchy is shown.
    virtual bool IsGameMapVisible(const std::shared_ptr<CHierarchy>& /*hierarchy*/) { return false; }
    // The inventory has a new-object panel and it is shown.
    virtual bool IsNewObjectPanelShown() { return false; }

    // --- The carried object and the screen's edges ---
    // The inventory bar, whose band at the bottom of the screen keeps a drag
    // that started on it from scrolling down; empty without an inventory.
    virtual std::shared_ptr<CHierarchyObject2D> GetInventoryBar() { return nullptr; }
    // The inventory's item cursor is held at an anchor (item-cursor state 3).
    virtual bool IsItemCursorAtAnchor() { return false; }
    // The held item of the second item system treats its grab as a drag of
    // the scene (its widget's scene-drag flag).
    virtual bool IsHeldItemSceneDrag() { return false; }
    // The active HUD finds an object at the screen point; a drag over the
    // HUD's own objects does not pan the view.
    virtual bool IsHudObjectAt(const vec2& /*point*/) { return false; }
};

// The registered features, in registration order.
class CSceneViewQueries {
public:
    static void Register(const std::shared_ptr<ISceneViewQueries>& queries);
    static void Unregister(const ISceneViewQueries* queries);
    // The list as it is now; a registration meanwhile makes a new list, so a
    // walk over this one is not disturbed.
    static std::shared_ptr<const std::vector<std::shared_ptr<ISceneViewQueries>>> GetAll();

    // True when one feature answers true.
    template <class Function>
    static bool Any(Function&& ask) {
        const auto all = GetAll();
        for (const std::shared_ptr<ISceneViewQueries>& queries : *all)
            if (ask(*queries)) return true;
        return false;
    }
    // The first inventory bar a feature answers.
    static std::shared_ptr<CHierarchyObject2D> FindInventoryBar();
};

// Registers the features' answers while it lives.
class CSceneViewQueriesRegistration {
public:
    explicit CSceneViewQueriesRegistration(std::shared_ptr<ISceneViewQueries> queries);
    ~CSceneViewQueriesRegistration();
    CSceneViewQueriesRegistration(const CSceneViewQueriesRegistration&) = delete;
    CSceneViewQueriesRegistration& operator=(const CSceneViewQueriesRegistration&) = delete;

private:
    std::shared_ptr<ISceneViewQueries> m_Queries;
};

}  // namespace zk

// Registers one instance of the class for the life of the process; put it in
// the feature's source file, at namespace scope.
#define ZK_SCENE_VIEW_QUERIES(QueriesClass)                                  \
    static const bool s_##QueriesClass##Registered = [] {                    \
        ::zk::CSceneViewQueries::Register(std::make_shared<QueriesClass>()); \
        return true;                                                         \
    }()
