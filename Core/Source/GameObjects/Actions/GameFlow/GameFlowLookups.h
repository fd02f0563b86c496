#pragma once
// What the game-flow actions look up around them: the project's dialogs by
// class name, and the one-time notices of unlocked content.

#include <memory>
#include <string>

namespace zk {

class CActionLogic;
class CDialog;
class CHierarchy;
class CProject;
class IProfile;

namespace GameFlow {

// The fade of every dialog these actions show.
inline constexpr float kDialogFadeTime = 0.125f;

// The first dialog of that class in the project's content hierarchies; while
// it is shown (moved into the current map until it closes) the one on the
// current map's dialog stack that came from them.
std::shared_ptr<CDialog> FindProjectDialog(CProject& project, const std::string& className);
// The dialog of that class on the current map's dialog stack, shown there
// from the project's dialogs maps; empty when there is none.
std::shared_ptr<CDialog> FindShownProjectDialog(CProject& project, const std::string& className);
// Shows the project's dialog over the hierarchy, unless it is shown already:
// a second request while it shows changes nothing.
void ShowProjectDialog(CProject& project, const std::string& className, const std::shared_ptr<CDialog>& dialog,
                       const std::shared_ptr<CHierarchy>& over);

// Shows the project's dialog of that class over the action's hierarchy
// when the content is unlocked and its notice has not been shown yet; the
// dialog marks the notice shown. False without a project or an active
// profile, and (with the error line) when the dialog is missing.
struct SUnlockNotice {
    bool (IProfile::*isUnlocked)() const;
    bool (IProfile::*isNoticeShown)() const;
    const char* dialogClass;
    const char* missingDialogError;
    const char* function;
};
bool ShowUnlockNoticeOnce(CActionLogic& action, const SUnlockNotice& notice);

}  // namespace GameFlow
}  // namespace zk
