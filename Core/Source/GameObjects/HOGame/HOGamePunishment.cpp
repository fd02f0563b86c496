// The HO game's side of the misclick punishment: its state and two timers.

#include "Core/Source/GameObjects/HOGame/HOGame.h"

namespace zk {

void CHOGame::StartPunishment(float) {}
void CHOGame::RestartPunishment(float) {}
void CHOGame::ArmPunishReset(float) {}
void CHOGame::PunishReset() {}
void CHOGame::PunishEnd() {}

}  // namespace zk
