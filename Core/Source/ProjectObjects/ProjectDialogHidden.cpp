// The last dialog over the game has gone: the game's input, cursor and
// sounds come back before the project's "OnHideDialog" fires.

#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectInGameMenu.h"
#include "Core/Source/Services/Services.h"

namespace zk {

void CProject::OnDialogHidden(bool lastDialog) {
    if (!lastDialog) return;
    if (IsInGameContent()) {
        if (IActiveWidgetsFilter* filter = GetInputWidgetsFilter()) filter->ClearAllFilters();
        if (std::shared_ptr<ICursor> cursor = GetCursor())
            cursor->RemoveCursor(CProjectInGameMenu::kDialogCursorLayer);
        if (std::shared_ptr<CSoundManager> sounds = CSoundManager::GetInstance()) sounds->PauseAll(false);
    }
    FireTrigger("OnHideDialog");
    // The dialogs' restriction of the widgets is lifted.
    if (IActiveWidgetsFilter* filter = GetInputWidgetsFilter()) filter->ClearFilter(FilterDialog);
}

}  // namespace zk
