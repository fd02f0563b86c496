#pragma once
// CGameObject: a logic object the game logic, the hint system, the inventory
// and fast-forward talk to: it is activated and deactivated (its "No Input"
// flag), marked used, kept from glimmering, faded in and out over its own
// fade time, used with an item, and answers the hint questions whose plain
// answers subclasses refine. An "item" is the item's widget, as in
// CWidget::UseItem.
//
// Files: GameObject.cpp (class definition, activation, hint questions, item
// use), GameObjectValidation.cpp (the clickable-area check).

#include "Core/Source/GameObjects/LogicObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CActionLogic;
class CItem;

class CGameObject : public CLogicObject {
    ZK_RTTI_CLASS(CGameObject)

public:
    static constexpr uint32_t kHasBeenUsedBit = 0x800;
    static constexpr uint32_t kNoGlimmeringBit = 0x80000000;
    static constexpr float kDefaultFadeTime = 0.35f;

    CGameObject() noexcept = default;

    // --- Operations added by the class, in their order ---
    // "No Input" cleared, then "OnActivated" (fired even when it was clear).
    virtual void Activate();
    // "No Input" set, then "OnDeactivated".
    virtual void Deactivate();
    virtual void SetActive(bool active);
    // Active and "No glimmering" clear.
    virtual bool CanGlimmer();
    virtual bool HasBeenUsed();
    virtual void MarkAsUsed();
    virtual bool IsSpecialTarget() { return false; }
    virtual bool IsItemBoxReady() { return false; }
    virtual bool IsSolvedState() { return false; }
    // What a hint or fast-forward does with the item in hand; subclasses act.
    virtual void UseItemInHand() {}
    virtual void FireUseActions() {}
    virtual bool IsHintRelevant() { return true; }
    virtual bool IsHintCompleted() { return false; }
    // The widget's content-changed notice; an object that presents its own
    // hint (HasHintToShow) shows it here.
    virtual void RefreshHintState();
    // Whether the object presents its hint itself; the hint system then
    // calls RefreshHintState.
    virtual bool HasHintToShow() { return false; }
    // The object is put away (true) or brought back (false) by what hosts
    // it, as a hidden-object scene does with the puzzle it plays in place of
    // its search; a puzzle pauses and resumes here.
    virtual void OnHintRequested(bool /*pause*/) {}
    // Appends the inventory items the object refers to (an item box its
    // inserted item, an item object the item it gives); nothing here.
    virtual void OnItemHighlighted(std::vector<std::shared_ptr<CItem>>& /*items*/) {}
    virtual const std::string& GetHintText();
    virtual const std::string& GetSwitcherHintText();
    virtual bool HasCustomHint() { return false; }
    virtual const std::string& GetPickUpHintText();
    // Asks the hint system, when there is one, to stop its hint effects.
    virtual void StopHintEffects();
    // UseItem with the item when one is given.
    virtual void TryUseItem(const std::shared_ptr<CWidget>& item);
    // With an item: the inventory uses it on this object; without: a left
    // click at (0, 0). Answers whether something took it.
    virtual bool Interact(const std::shared_ptr<CWidget>& item);
    // The state the object stands for was validated (the hint system solves
    // a puzzle this way); nothing here.
    virtual void OnStateValidated(bool /*valid*/) {}

    // --- Inherited operations ---
    // True from the visible, taking-input and enabled tests.
    bool IsActive() override;
    // Fires "OnUseItem" with the item as the item system's current item;
    // false without an item.
    bool UseItem(const std::shared_ptr<CWidget>& item) override;
    // The clickable-area check ("Too small areas", "Risky small areas"),
    // then the panel's.
    bool Validate(const HierarchyObjectPtr& object) override;

    // The actions of an event list, without firing them; false (and an
    // empty list) when the class has no such list.
    bool GetActionsForEvent(const std::string& event, std::vector<std::shared_ptr<CActionLogic>>& out);

    float GetFadeTime() const { return m_FadeTime; }
    bool IsGlimmeringEnabled() const { return (m_BoolFields & kNoGlimmeringBit) == 0; }
    void SetGlimmeringEnabled(bool enabled);
    // The reflected "FadeIn" and "FadeOut": over the fade time.
    void FadeInOverFadeTime();
    void FadeOutOverFadeTime();

    // The one empty text the text questions answer by default.
    static const std::string& EmptyText();

protected:
    float m_FadeTime = kDefaultFadeTime;  // set by constructors only
};

}  // namespace zk
