// CHintEffects: the cue of a switcher that leads towards the hint (HO,
// location and zoom switchers, and a location switcher's first-tap
// highlight on touch screens), and the comment that names the goal behind
// the switcher of a path.

#include "Core/Source/GameObjects/HintSystem/HintEffects.h"

#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HintSystem/HintData.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/Switchers/HOSwitcher.h"
#include "Core/Source/GameObjects/Switchers/ZoomSwitcher.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/MultiFlight.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Widgets/Panel.h"

namespace zk {

namespace {

// A track that animates a "Position" property (of any group).
bool AnimatesPosition(const CTrack& track) {
    static const std::string kPosition = "Position";
    const std::string& path = track.GetPropertyPath();
    if (path.size() < kPosition.size() || path.compare(path.size() - kPosition.size(), kPosition.size(), kPosition))
        return false;
    return path.size() == kPosition.size() || path[path.size() - kPosition.size() - 1] == '.';
}

// The text shown while a hint points at a switcher that leads to the
// object.
std::string SwitcherTextOf(const std::shared_ptr<CHierarchyObject>& object) {
    std::shared_ptr<CGameObject> game = HierarchyObjectAs<CGameObject>(object);
    return game ? game->GetSwitcherHintText() : std::string();
}

}  // namespace

void CHintEffects::ShowSwitcherCue(const std::shared_ptr<CHierarchyObject>& switcher,
                                   const std::shared_ptr<CHierarchyObject>& source) {
    if (!switcher) return;
    if (HierarchyObjectAs<CHOSwitcher>(switcher)) {
        if (!Flight(m_HOSwitcherFlight, {source, switcher})) ShowEffect(m_HOSwitcherHintScenario.lock(), switcher);
        return;
    }
    if (std::shared_ptr<CHierarchySwitcher> location = HierarchyObjectAs<CHierarchySwitcher>(switcher)) {
        if (location->WantsTouchHint()) {
            // As a first tap: every other switcher drops its first-tap
            // highlight and this one takes it.
            if (std::shared_ptr<CProject> project = HierarchyObjectAs<CProject>(m_Owner.GetProject()))
                project->ClearSwitcherHighlights(switcher);
            location->OnTouchHintRequested();
            return;
        }
        ShowLocationSwitcherCue(switcher, m_LocationSwitcherFlight, location->GetHintImage(), source);
        return;
    }
    std::shared_ptr<CZoomSwitcher> zoom = HierarchyObjectAs<CZoomSwitcher>(switcher);
    if (!zoom) return;
    if (m_Owner.m_UseZoomSwitcherHintImages) {
        ShowLocationSwitcherCue(switcher, m_ZoomSwitcherFlight, zoom->GetHintImage(), source);
        return;
    }
    if (!Flight(m_ZoomSwitcherFlight, {source, switcher})) ShowEffect(m_ZoomSwitcherHintScenario.lock(), switcher);
}

void CHintEffects::ShowLocationSwitcherCue(const std::shared_ptr<CHierarchyObject>& switcher,
                                           const reference_ptr<CMultiFlight>& multiFlight, const std::string& hintImage,
                                           const std::shared_ptr<CHierarchyObject>& source) {
    if (std::shared_ptr<CMultiFlight> flight = InvokeMultiFlight(multiFlight.lock(), {source, switcher})) {
        if (!hintImage.empty()) flight->SetReferenceIcon(hintImage);
        return;
    }
    float arrival = 0.0f;
    if (m_FloatingHintEffect) arrival = ShowScenarioEx(m_FlyToLocationSwitcherScenario.lock(), switcher, source);
    std::shared_ptr<CScenario> shown =
        HierarchyObjectAs<CScenario>(ShowEffect(m_LocationSwitcherHintScenario.lock(), switcher));
    if (!shown) return;
    for (int32_t i = 0; i < shown->GetTrackCount(); ++i) {
        std::shared_ptr<CTrack> track = shown->GetTrack(i);
        if (!track) continue;
        // Without a hint image the panels keep the scenario's own texture.
        if (std::shared_ptr<CPanel> panel = HierarchyObjectAs<CPanel>(track->GetObject()); panel && !hintImage.empty())
            panel->SetTextureName(hintImage);
        if (!AnimatesPosition(*track)) continue;
        for (int32_t key = 0; key < track->GetKeyCount(); ++key) {
            vec2 unused{0.0f, 0.0f};
            if (track->GetKeyVec2(key, unused)) BindKey(track, key, switcher);
        }
    }
    // With flights on, the scenario waits for the fly-to flight to arrive.
    if (m_FloatingHintEffect) {
        shown->Stop();
        PlayAfter(shown, arrival);
    }
}

void CHintEffects::ShowPathComment(const Results& results) {
    // The records before the switcher's hold the hint behind it: the nearest
    // goal of kinds 0 to 4 names it.
    for (size_t i = results.size() > 0 ? results.size() - 1 : 0; i-- > 0;) {
        const std::shared_ptr<SHintData>& hint = results[i];
        if (!hint) continue;
        std::string text;
        switch (hint->kind) {
            case SHintData::CollectObject:
                text = SwitcherTextOf(hint->pickObject);
                break;
            case SHintData::UseObject:
            case SHintData::UseItemOnObject:
                text = SwitcherTextOf(hint->object);
                break;
            case SHintData::Minigame:
                text = SwitcherTextOf(hint->minigame);
                break;
            case SHintData::HoInstance:
                if (hint->hoInstance) text = hint->hoInstance->GetHintTextOnSwitcher();
                break;
            default:
                continue;
        }
        Comment(text);
        return;
    }
}

}  // namespace zk
