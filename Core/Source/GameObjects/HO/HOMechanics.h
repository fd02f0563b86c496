#pragma once
// Classes: CHOSizeMechanics, CHOFullscreenMechanics, CHOMiniMechanics, CHOTypeMechanics,
//    CHOStandardMechanics, CHOFrogMechanics
// The two strategy axes of the hidden-object inventory. Size mechanics say
// when the game counts as on screen and what happens around it (a
// full-screen scene shares its location with the HUD, a mini scene lives in
// a zoom); kind mechanics say what a found item does once it reached the
// inventory and when the game ends (standard, frog).

#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <vector>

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

    virtual bool IsHoActive() = 0;
    virtual void OnGameStarted() {}
    virtual void OnItemFound() {}
    virtual void OnGameStopped() {}
    virtual void OnGameFinished() {}

protected:
    std::shared_ptr<CHOInventory> GetInventory() const { return m_Inventory.lock(); }
    // The inventory's current instance, empty when none runs.
    std::shared_ptr<CHOInstance> GetCurrentInstance() const;

private:
    std::weak_ptr<CHOInventory> m_Inventory;
};

// Active while its running instance lies in the inventory's own hierarchy.
class CHOFullscreenMechanics : public CHOSizeMechanics {
public:
    using CHOSizeMechanics::CHOSizeMechanics;
    bool IsHoActive() override;
    // The regular inventory bar steps aside while a full-screen game runs
    // (hidden fully) and comes back when it stops or ends.
    void OnGameStarted() override;
    void OnGameStopped() override;
    // Hides the inventory, restores the regular bar and lets the back
    // switcher lead the player out.
    void OnGameFinished() override;

private:
    // The regular bar, when it exists and the active HUD carries a
    // hidden-object inventory (or there is no active HUD).
    std::shared_ptr<CInventory> RegularBarToTouch();

    // The first back switcher among the inventory's descendants, kept.
    std::shared_ptr<CBackSwitcher> FindBackSwitcher();

    reference_ptr<CBackSwitcher> m_BackSwitcher;
};

// Active while the zoom that holds its running instance is visible.
class CHOMiniMechanics : public CHOSizeMechanics {
public:
    using CHOSizeMechanics::CHOSizeMechanics;
    bool IsHoActive() override;
    // Closes the zoom that holds the instance.
    void OnGameFinished() override;
};

class CHOTypeMechanics {
public:
    explicit CHOTypeMechanics(const std::weak_ptr<CHOInventory>& inventory) : m_Inventory(inventory) {}
    virtual ~CHOTypeMechanics();

    virtual void OnItemReachedInventory(const std::shared_ptr<CHOItemBase>& item) = 0;
    virtual void OnGameFinished() {}

protected:
    std::shared_ptr<CHOInventory> GetInventory() const { return m_Inventory.lock(); }

private:
    std::weak_ptr<CHOInventory> m_Inventory;
};

class CHOStandardMechanics : public CHOTypeMechanics {
public:
    using CHOTypeMechanics::CHOTypeMechanics;
    void OnItemReachedInventory(const std::shared_ptr<CHOItemBase>& item) override;
};

class CHOFrogMechanics : public CHOTypeMechanics {
public:
    using CHOTypeMechanics::CHOTypeMechanics;
    void OnItemReachedInventory(const std::shared_ptr<CHOItemBase>& item) override;
    void OnGameFinished() override;
};

}  // namespace zk
