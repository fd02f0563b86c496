// The finale of a "Super Frog" instance: the completed frog elements travel
// to the instance's "Super Frog Final Image" (along sine flights with
// particles, or with their scenarios), or fade out, the final image is
// revealed, and its end finishes the game. A finale with nothing to reveal
// finishes the game at once, so that the player is never left in a solved
// scene.

#include "Core/Source/GameObjects/HO/HOInventory.h"

#include "Core/Source/GameObjects/HO/FrogElement.h"
#include "Core/Source/GameObjects/HO/FrogItem.h"
#include "Core/Source/GameObjects/HO/HOEffects.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyClone.h"
#include "Core/Source/HierarchyAndObjects/Object2DFlight.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Widgets/Widget.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace zk {

namespace {

constexpr float kFinaleFadeSeconds = 1.0f;
constexpr const char kFinaleEndMethod[] = "SuperFrogGameFinished";

// The final image's place in the frame the element moves in.
vec2 TargetOf(CFrogElement& element, const std::shared_ptr<CWidget>& finalImage) {
    if (!finalImage) return element.GetPosition();
    const vec2 absolute = finalImage->GetPositionAbsolute();
    CHierarchyObject* parent = CHierarchyObject::From(element.GetParent());
    if (!parent || !parent->GetObject2DLink()) return element.GetPosition();
    return element.GlobalToParent(absolute, false);
}

// A self-deleting, playing copy of the effect at the element's origin.
void AttachParticles(const std::shared_ptr<CParticleEffect2D>& effect, const std::shared_ptr<CFrogElement>& element) {
    std::shared_ptr<CParticleEffect2D> copy = CloneObject<CParticleEffect2D>(effect, element);
    if (!copy) return;
    copy->SetPosition(vec2{0.0f, 0.0f});
    copy->SetAutoDelete(true);
    copy->Play();
}

}  // namespace

void CHOInventory::PlaySuperFrogFinale() {
    std::shared_ptr<CHOInstance> instance = m_CurrentInstance.lock();
    // No game, nothing to finish.
    if (!instance) return;

    std::vector<std::shared_ptr<CFrogElement>> elements;
    for (const std::shared_ptr<CHOItemBase>& item : m_ItemList) {
        std::shared_ptr<CFrogItem> frog = item ? rtti_pointer_cast<CFrogItem>(item->GetSelf()) : nullptr;
        std::shared_ptr<CFrogElement> element = frog ? frog->GetFrogElement() : nullptr;
        if (element && std::find(elements.begin(), elements.end(), element) == elements.end())
            elements.push_back(element);
    }
    std::shared_ptr<CWidget> finalImage = instance->GetSuperFrogFinalImage();
    std::shared_ptr<CParticleEffect2D> particles = m_ParticleEffect.lock();
    std::vector<vec2> targets;
    targets.reserve(elements.size());
    for (const std::shared_ptr<CFrogElement>& element : elements) targets.push_back(TargetOf(*element, finalImage));

    if (m_UseFlight && finalImage) {
        float widest = 0.0f;
        for (size_t i = 0; i < elements.size(); ++i) {
            const float offset = targets[i].x - elements[i]->GetPosition().x;
            if (std::fabs(offset) > std::fabs(widest)) widest = offset;
        }
        for (size_t i = 0; i < elements.size(); ++i) {
            const std::shared_ptr<CFrogElement>& element = elements[i];
            const vec2 start = element->GetPosition();
            // The widest flight swings by "Flight Amplitude", the others in
            // proportion and on their own side; straight when nobody moves sideways.
            const float amplitude =
                std::fabs(widest) > 0.1f ? (targets[i].x - start.x) / widest * m_FlightAmplitude : 0.0f;
            auto flight = std::make_shared<CObject2DSinFlight>(amplitude, m_NumOscilations);
            element->FlyTo(start, targets[i], m_FlightDuration, false, CHierarchyObject2D::kFlightByTime, flight);
            if (particles) AttachParticles(particles, element);
        }
    }

    std::shared_ptr<CScenario> gather = m_CompleteSuperFrogItemScenario.lock();
    if (gather && finalImage) {
        // Clones live with the effects' other clones, or under the inventory.
        std::shared_ptr<CHierarchyObject> holder = m_Effects ? m_Effects->GetTempObjectsParent() : nullptr;
        HierarchyObjectPtr parent = holder ? holder->GetObjectSelf() : GetObjectSelf();
        for (size_t i = 0; i < elements.size(); ++i) {
            std::shared_ptr<CScenario> clone = gather->CloneFor(parent, elements[i]->GetObjectSelf());
            if (!clone) continue;
            if (!m_UseFlight) {
                // Key objects and value actions alike: from here to the target.
                CHOEffects::SetScenarioStart(clone, elements[i]->GetPosition());
                CHOEffects::SetScenarioEnd(clone, targets[i]);
            }
            clone->SetAutoDelete(true);
            clone->Play();
        }
    } else if (!gather) {
        for (const std::shared_ptr<CFrogElement>& element : elements) {
            if (m_Effects)
                m_Effects->FadeWidget(element, false, kFinaleFadeSeconds, std::string());
            else
                element->FadeOut(kFinaleFadeSeconds);
        }
    }

    const std::string path = instance->GetPath();
    if (!finalImage || !m_Effects) {
        LogWarning(__FILE__, __LINE__, "zk::CHOInventory::PlaySuperFrogFinale", 0,
                   "Super Frog finale without final image or effects, finishing HO game: %s", path.c_str());
        SuperFrogGameFinished();
        return;
    }
    bool revealing =
        m_Effects->PlayScenarioWithEnd(m_FrogElementCompletedScenario.lock(), finalImage, kFinaleEndMethod);
    if (!revealing) {
        m_Effects->FadeWidget(finalImage, true, kFinaleFadeSeconds, kFinaleEndMethod);
        revealing = finalImage->IsFading();
    }
    finalImage->Show();
    // Neither the scenario nor the fade runs, so no end would ever come.
    if (!revealing && m_CurrentInstance.lock() == instance) {
        LogWarning(__FILE__, __LINE__, "zk::CHOInventory::PlaySuperFrogFinale", 0,
                   "Super Frog final image could not be revealed, finishing HO game: %s", path.c_str());
        SuperFrogGameFinished();
    }
}

}  // namespace zk
