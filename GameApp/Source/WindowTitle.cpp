#include "GameApp/Source/WindowTitle.h"

#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/Services/Services.h"

namespace GameApp {

std::string MakeWindowTitle(const std::string& dictionaryText, const std::string& projectName) {
    if (dictionaryText != "GAME_TITLE") return dictionaryText;
    std::string title = projectName;
    if (!title.empty() && title[0] >= 'a' && title[0] <= 'z') title[0] = char(title[0] - 'a' + 'A');
    return title;
}

std::string LookUpDictionaryText(const std::string& key) {
    std::shared_ptr<zk::ILocaleSystem> locale = zk::GetLocaleSystem();
    if (!locale) return key;
    return locale->Translate(key);
}

}  // namespace GameApp
