#pragma once
// Shared pieces of the hit-testing and font queries of scene objects
// (CHierarchyObject::FindObjectAt, GatherFontTexts, GetTextFontName).

#include <cstdint>
#include <string>

namespace zk {

// The property kind of a text that is a dictionary key.
constexpr int32_t kTextKeyPropertyKind = 14;

// "_SE", "_CE" or "_Extras" for the game-content kinds 0, 1 and 2; the
// empty text for any other kind. Font names of content-specific texts carry
// this suffix.
const std::string& GetGameContentSuffix(int contentKind);

}  // namespace zk
