#include "Core/Source/GameObjects/HUD.h"

namespace zk {

void CHUD::ShowCursorContextText(const std::string& /*text*/, bool /*effect*/, const color& /*colour*/, const std::string& /*background*/) {  }
void CHUD::ShowCursorContextTextPlain(const std::string& /*text*/, const color& /*colour*/, const std::string& /*background*/) {  }
void CHUD::HideCursorContextText(bool /*effect*/) {  }
void CHUD::HideCursorContextTextPlain() {  }
void CHUD::UpdateCursorContextPosition() {  }
bool CHUD::GetCursorContextFontName(std::string& /*fontName*/) { return false; }
std::string CHUD::GetCursorContextText() const { return {}; }
color CHUD::GetCursorContextColor() const { return {}; }
std::string CHUD::GetCursorContextBackground() const { return {}; }

}  // namespace zk
