// The completion of a frog element: its pieces' silhouettes fly into the
// completed image (a clone of "Frog item fly scenario on frog completed"
// each) or fade out, and the completed image shows with "Frog element
// completed scenario". The end method given goes on with the find that
// completed the element; it runs once, when that scenario ends, or at once
// when nothing plays.

#include "Core/Source/GameObjects/HO/HOEffects.h"

#include "Core/Source/GameObjects/Actions/ReflectedMethodCall.h"
#include "Core/Source/GameObjects/HO/FrogElement.h"
#include "Core/Source/GameObjects/HO/FrogItem.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Widgets/Panel.h"
#include "Core/Source/Widgets/Widget.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

namespace {

constexpr float kFrogCompletionSeconds = 1.5f;

}  // namespace

void CHOFrogEffects::CompleteFrogElement(const std::shared_ptr<CFrogElement>& element, bool immediate,
                                         const std::string& endMethod) {
    std::shared_ptr<CHOInventory> inventory = GetInventory();
    if (!inventory || !element) {
        CallInventoryMethod(endMethod);
        return;
    }
    const float duration = immediate ? 0.0f : kFrogCompletionSeconds;
    std::shared_ptr<CPanel> completed = element->GetCompletedImage();

    std::vector<std::shared_ptr<CWidget>> images;
    for (const std::weak_ptr<CFrogItem>& entry : element->GetItems())
        if (std::shared_ptr<CFrogItem> item = entry.lock())
            if (std::shared_ptr<CWidget> image = item->GetLabel()) images.push_back(image);

    if (std::shared_ptr<CScenario> fly = inventory->m_FrogItemFlyScenario.lock()) {
        const vec2 goal = completed ? completed->GetPositionAbsolute() : element->GetPositionAbsolute();
        std::shared_ptr<CHierarchyObject> parent = GetTempObjectsParent();
        for (const std::shared_ptr<CWidget>& image : images) {
            std::shared_ptr<CScenario> clone = parent ? fly->CloneFor(parent->GetObjectSelf(), image->GetObjectSelf())
                                                      : nullptr;
            if (!clone) continue;
            // The track animates the image's own position, in its parent's frame.
            SetScenarioStart(clone, image->GetPosition());
            SetScenarioEnd(clone, goal - image->GetParentPositionAbsolute());
            clone->SetAutoDelete(true);
            clone->Play();
        }
    } else {
        for (const std::shared_ptr<CWidget>& image : images) FadeWidget(image, false, duration, std::string());
    }

    // Whether the end method is left to run now rather than at a scenario's end.
    bool callNow = !endMethod.empty();
    if (completed) {
        std::shared_ptr<CHOInstance> instance = inventory->GetCurrentHoInstance();
        // A running minigame shows nothing of the completion: the find goes
        // on at once. Only the find that completed the element has an end
        // method, so an earlier element completed again counts nothing.
        if (!(instance && instance->IsMinigameRunning())) {
            const std::string end = immediate ? std::string() : endMethod;
            if (PlayScenarioWithEnd(inventory->m_FrogElementCompletedScenario.lock(), completed, end) && !end.empty())
                callNow = false;
        }
        element->FireActions("OnCompletedImageShow");
        completed->Show();
    }
    // Last: the method may finish the game, after which nothing of this
    // element should change.
    if (callNow) CallInventoryMethod(endMethod);
}

}  // namespace zk
