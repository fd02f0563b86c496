#pragma once
// Classes: CHOSizeMechanics, CHOFullscreenMechanics, CHOMiniMechanics, CHOTypeMechanics,
//    CHOStandardMechanics, CHOFrogMechanics
// The two strategy axes of the hidden-object inventory. Size mechanics say
// when the game counts as on screen and what happens around it (a
// full-screen scene shares its location with the HUD and the item bar, a
// mini scene lives in a zoom); kind mechanics say what a found item does
// once it reached the inventory and what the end of a game undoes
// (standard, frog). The inventory owns one of each and calls them at fixed
// points of the game; they keep no game state besides the back switcher.

#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CBackSwitcher;
class CHOInstance;
class CHOInventory;
class CHOItemBase;
class CInventory;

class CHOSizeMechanics {
public:
    explicit CHOSizeMechanics(const std::weak_ptr<CHOInventory>& inventory) : m_Inventory(inventory) {}
    virtual ~CHOSizeMechanics();

    // Whether the game of the inventory counts as on screen.
    virtual bool IsHoActive() = 0;
    virtual void OnGameStarted() = 0;
    // A find was handed to the inventory (before the effects play).
    virtual void OnItemFound() = 0;
    virtual void OnGameStopped() = 0;
    virtual void OnGameFinished() = 0;

protected:
    std::shared_ptr<CHOInventory> GetInventory() const { return m_Inventory.lock(); }
    // The inventory's current instance, empty when none runs.
    std::shared_ptr<CHOInstance> GetCurrentInstance() const;

private:
    std::weak_ptr<CHOInventory> m_Inventory;
};

// A scene of its own location: active while the running instance lies in
// the inventory's hierarchy. The item bar steps aside while it runs, and the
// HUD is held off from the last find until the finished events.
class CHOFullscreenMechanics : public CHOSizeMechanics {
public:
    // An inventory that lies in a HUD marks that HUD as carrying it.
    explicit CHOFullscreenMechanics(const std::weak_ptr<CHOInventory>& inventory);
    ~CHOFullscreenMechanics() override;

    bool IsHoActive() override;
    // The item bar goes inaccessible.
    void OnGameStarted() override;
    // The last find deactivates the HUD; the instance's finished events
    // activate it again.
    void OnItemFound() override;
    // The item bar is accessible again.
    void OnGameStopped() override;
    // Hides the inventory, gives the item bar back and, unless the scene is
    // built into its location, leaves through the back switcher.
    void OnGameFinished() override;

    // The back switcher the finish uses: the first one under the inventory,
    // looked up again once the kept one is gone; empty when there is none.
    std::shared_ptr<CBackSwitcher> FindBackSwitcher();

private:
    // The item bar when it exists and the active HUD carries the
    // hidden-object inventory (any HUD state counts without an active HUD).
    static std::shared_ptr<CInventory> ItemBarToTouch();

    reference_ptr<CBackSwitcher> m_BackSwitcher;
};

// A scene inside a zoom: active while the zoom that holds the running
// instance is visible. It never touches the item bar or the HUD.
class CHOMiniMechanics : public CHOSizeMechanics {
public:
    using CHOSizeMechanics::CHOSizeMechanics;
    bool IsHoActive() override;
    void OnGameStarted() override {}
    void OnItemFound() override {}
    void OnGameStopped() override {}
    // Closes the open zoom that holds the instance.
    void OnGameFinished() override;
};

class CHOTypeMechanics {
public:
    explicit CHOTypeMechanics(const std::weak_ptr<CHOInventory>& inventory) : m_Inventory(inventory) {}
    virtual ~CHOTypeMechanics();

    // The found item has arrived in the inventory.
    virtual void OnItemReachedInventory(const std::shared_ptr<CHOItemBase>& item) = 0;
    // The game stopped or finished.
    virtual void OnGameFinished() = 0;

protected:
    std::shared_ptr<CHOInventory> GetInventory() const { return m_Inventory.lock(); }

private:
    std::weak_ptr<CHOInventory> m_Inventory;
};

// The labels are placed again with the item crossed off and the find counts
// at once.
class CHOStandardMechanics : public CHOTypeMechanics {
public:
    using CHOTypeMechanics::CHOTypeMechanics;
    void OnItemReachedInventory(const std::shared_ptr<CHOItemBase>& item) override;
    void OnGameFinished() override {}
};

// The find counts only when the frog effects have completed the item's
// element; stopping or finishing puts the elements back where they loaded.
class CHOFrogMechanics : public CHOTypeMechanics {
public:
    using CHOTypeMechanics::CHOTypeMechanics;
    void OnItemReachedInventory(const std::shared_ptr<CHOItemBase>& item) override;
    void OnGameFinished() override;
};

}  // namespace zk
