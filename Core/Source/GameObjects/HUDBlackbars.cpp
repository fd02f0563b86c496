#include "Core/Source/GameObjects/HUD.h"

namespace zk {

void CHUD::ShowBlackbars() {  }
void CHUD::HideBlackbars() {  }
bool CHUD::ShowBlackbars(const std::shared_ptr<CHierarchyObject>& /*target*/, const std::string& /*method*/) { return false; }
bool CHUD::HideBlackbars(const std::shared_ptr<CHierarchyObject>& /*target*/, const std::string& /*method*/) { return false; }
void CHUD::OnBlackbarsShown() {  }
void CHUD::OnBlackbarsHidden() {  }

}  // namespace zk
