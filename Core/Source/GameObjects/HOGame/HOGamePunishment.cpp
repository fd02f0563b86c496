// The HO game's side of the misclick punishment: the punished flag, the
// count of quick misses and the two timers that end a punishment
// ("PunishEnd") and forget a run of misses after a pause ("PunishReset").
// The punishment settings decide which of these runs for each tap.

#include "Core/Source/GameObjects/HOGame/HOGame.h"

#include "Core/Source/GameObjects/HOGame/HOMechanics.h"

#include <memory>

namespace zk {

namespace {

// Timer names; each timer calls the game's method of the same name.
constexpr const char* kPunishResetTimer = "PunishReset";
constexpr const char* kPunishEndTimer = "PunishEnd";

// The event on the game, then on its mechanics.
void FirePunishEvent(CHOGame& game, const char* event) {
    game.FireActions(event);
    if (std::shared_ptr<CHOMechanics> mechanics = game.GetMechanics()) mechanics->FireActions(event);
}

}  // namespace

void CHOGame::StartPunishment(float duration) {
    if (m_Punished) return;
    KillTimer(kPunishResetTimer);
    KillTimer(kPunishEndTimer);
    SetTimer(kPunishEndTimer, kPunishEndTimer, duration, false, false, false);
    m_Punished = true;
    m_MissCount = 0;
    FirePunishEvent(*this, "OnPunish");
}

void CHOGame::RestartPunishment(float duration) {
    if (!m_Punished) return;
    KillTimer(kPunishResetTimer);
    KillTimer(kPunishEndTimer);
    SetTimer(kPunishEndTimer, kPunishEndTimer, duration, false, false, false);
}

void CHOGame::ArmPunishReset(float duration) {
    KillTimer(kPunishResetTimer);
    SetTimer(kPunishResetTimer, kPunishResetTimer, duration, false, false, false);
}

void CHOGame::PunishReset() {
    KillTimer(kPunishResetTimer);
    m_MissCount = 0;
}

void CHOGame::PunishEnd() {
    if (!m_Punished) return;
    KillTimer(kPunishResetTimer);
    KillTimer(kPunishEndTimer);
    m_Punished = false;
    m_MissCount = 0;
    FirePunishEvent(*this, "OnPunishEnd");
}

}  // namespace zk
