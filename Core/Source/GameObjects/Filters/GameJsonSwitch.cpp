// The filters' game.json switches.

#include "Core/Source/GameObjects/Filters/GameJsonSwitch.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/JSON/JSONManager.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Utilities/ValueParse.h"

#include <memory>

namespace zk {

bool ReadGameJsonSwitch(const CHierarchyObject& object, const std::string& key) {
    // The object's own root when it has one; the engine's store otherwise.
    IMorl* core = object.GetCore();
    std::shared_ptr<IJSONManager> json = core ? core->GetJSONManager() : GetJSONManager();
    std::string text;
    // The store keeps scalars as their text: a JSON true or 1 reads as
    // "true" or "1", like the quoted forms.
    if (!json || key.empty() || !json->GetValue(key, text)) return false;
    return !text.empty() && StringToBool(text);
}

}  // namespace zk
