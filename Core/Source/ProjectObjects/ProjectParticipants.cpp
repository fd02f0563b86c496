#include "Core/Source/ProjectObjects/ProjectParticipants.h"

#include <algorithm>
#include <mutex>

namespace zk {
namespace {

using ParticipantVector = std::vector<std::shared_ptr<CProjectParticipant>>;

// Copy on write: a registration makes a new list, so a walk holds the list it
// started with and the frame allocates nothing.
struct SParticipantList {
    std::mutex lock;
    // Sorted by rank; equal ranks in registration order.
    std::shared_ptr<const ParticipantVector> entries = std::make_shared<const ParticipantVector>();
};

SParticipantList& Participants() {
    static SParticipantList list;
    return list;
}

}  // namespace

bool CProjectParticipant::OnBackKey(CProject&, const SBackKeyEvent&) { return false; }
bool CProjectParticipant::KeepsBackKeyFromDialog(CProject&, CDialog&) { return false; }
void CProjectParticipant::OnFrame(CProject&, float) {}
void CProjectParticipant::OnProcessGameEvents(CProject&) {}
void CProjectParticipant::OnGameEvent(CProject&, const SAchievementEventInfo&) {}
void CProjectParticipant::OnGameContentChanging(CProject&, const std::shared_ptr<CProject_GameContent>&,
                                                const std::shared_ptr<CProject_GameContent>&) {}
void CProjectParticipant::OnSaveGame(CProject&) {}
void CProjectParticipant::OnApplicationFocus(CProject&, bool) {}
void CProjectParticipant::LetGoOfItemInHand(CProject&) {}
bool CProjectParticipant::IsOwnControl(CProject&, const CHierarchyObject&) { return false; }
bool CProjectParticipant::FindFastForwardSteps(CProject&, bool, std::vector<std::shared_ptr<SHintData>>&) {
    return false;
}
bool CProjectParticipant::PerformFastForwardStep(CProject&, const SHintData&) { return false; }
bool CProjectParticipant::FindMapHint(CProject&, const std::shared_ptr<CHierarchy>&,
                                      std::shared_ptr<CHierarchyObject>&) {
    return false;
}
bool CProjectParticipant::ShowMapHint(CProject&, const std::shared_ptr<CHierarchyObject>&, IMapHintEffects&) {
    return false;
}

void CProjectParticipant::StopHintEffects(CProject&) {}
bool CProjectParticipant::FindActiveGamepadCursor(CProject&, vec2&, vec2&) { return false; }
void CProjectParticipant::FastForwardHudTransitions(CProject&) {}

void CProjectParticipant::FadeHintButton(CProject&, bool) {}
void CProjectParticipant::OnZoomChanged(CProject&, bool) {}
bool CProjectParticipant::FindItemUseHint(CProject&, const std::shared_ptr<CItem>&,
                                          const std::shared_ptr<CZoomContent>&, bool&) {
    return false;
}

void CProjectParticipants::Register(const std::shared_ptr<CProjectParticipant>& participant) {
    if (!participant) return;
    SParticipantList& list = Participants();
    std::lock_guard<std::mutex> guard(list.lock);
    auto entries = std::make_shared<ParticipantVector>(*list.entries);
    auto place = std::upper_bound(
        entries->begin(), entries->end(), participant->GetRank(),
        [](int rank, const std::shared_ptr<CProjectParticipant>& entry) { return rank < entry->GetRank(); });
    entries->insert(place, participant);
    list.entries = std::move(entries);
}

void CProjectParticipants::Unregister(const CProjectParticipant* participant) {
    SParticipantList& list = Participants();
    std::lock_guard<std::mutex> guard(list.lock);
    auto entries = std::make_shared<ParticipantVector>(*list.entries);
    std::erase_if(*entries, [participant](const std::shared_ptr<CProjectParticipant>& entry) {
        return entry.get() == participant;
    });
    list.entries = std::move(entries);
}

std::shared_ptr<const std::vector<std::shared_ptr<CProjectParticipant>>> CProjectParticipants::GetAll() {
    SParticipantList& list = Participants();
    std::lock_guard<std::mutex> guard(list.lock);
    return list.entries;
}

CProjectParticipantRegistration::CProjectParticipantRegistration(std::shared_ptr<CProjectParticipant> participant)
    : m_Participant(std::move(participant)) {
    CProjectParticipants::Register(m_Participant);
}

CProjectParticipantRegistration::~CProjectParticipantRegistration() {
    CProjectParticipants::Unregister(m_Participant.get());
}

}  // namespace zk
