#pragma once
// The window title: the dictionary's "GAME_TITLE" text, or, when the
// dictionary has none (the look-up answers the key itself), the project's
// name with its first letter in upper case.

#include <string>

namespace GameApp {

std::string MakeWindowTitle(const std::string& dictionaryText, const std::string& projectName);

// The dictionary's text of a key as the title needs it: the key itself when
// there is no dictionary or the key is missing.
std::string LookUpDictionaryText(const std::string& key);

}  // namespace GameApp
