#include "Core/Source/Minigames/Core/BaseMinigame.h"

namespace zk {

void CBaseMinigame::DropHoldObject() {  }
void CBaseMinigame::OnPiecesReset(SObjectGrid& /*grid*/) {  }
void CBaseMinigame::ToggleGuidelines(const std::shared_ptr<CHierarchyObject>& /*sender*/) {  }
void CBaseMinigame::UseLocationSwitcher() {  }
void CBaseMinigame::SetCursorText(const std::string& /*text*/) {  }
void CBaseMinigame::SetCursorTextAt(const std::string& /*text*/, const vec2& /*offset*/) {  }
void CBaseMinigame::RestrictInputToMinigame(bool /*restrict*/) {  }
void CBaseMinigame::BlockButtonsWhileHolding(bool /*block*/) {  }
void CBaseMinigame::ShowGuidelines(bool /*show*/, const std::shared_ptr<CHierarchyObject>& /*sender*/) {  }
void CBaseMinigame::ApplyZoomingRectangle(bool /*apply*/) {  }
void CBaseMinigame::CollectElements(std::vector<std::shared_ptr<CMinigameObject>>& /*out*/, const std::shared_ptr<CHierarchyObject>& /*parent*/) {  }
void CBaseMinigame::CollectElements(std::vector<std::shared_ptr<CMinigameObject>>& /*out*/, const std::shared_ptr<CHierarchyObject>& /*parent*/, const std::shared_ptr<CHierarchyObject>& /*target*/, const std::string& /*handler*/) {  }
void CBaseMinigame::SetElementsInputEnabled(const std::vector<std::shared_ptr<CMinigameObject>>& /*pieces*/, bool /*enabled*/) {  }
void CBaseMinigame::SetElementsOverCursor(const std::vector<std::shared_ptr<CMinigameObject>>& /*pieces*/, bool /*on*/) {  }
void CBaseMinigame::SetElementsQuestionCursor(const std::vector<std::shared_ptr<CMinigameObject>>& /*pieces*/, bool /*on*/) {  }

}  // namespace zk
