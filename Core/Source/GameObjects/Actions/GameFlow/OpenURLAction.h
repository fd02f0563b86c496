#pragma once
// Class: COpenURLAction
// Opens a web or mail link in the desktop's browser or mail program. "URL"
// names a key of the game-wide JSON store (game.json), whose value is
// opened; without such a value the text of "URL" itself is the link. Links
// come from data, so only absolute http and https links and mailto links
// are opened, by the engine's opener (an argument vector, never a shell);
// anything else is refused with a warning.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

#include <string>
#include <string_view>

namespace zk {

class COpenURLAction : public CActionLogic {
    ZK_RTTI_CLASS(COpenURLAction)
public:
    COpenURLAction() = default;

    // Whether the link may reach the opener: "http://" or "https://" with a
    // host, or "mailto:", and no control characters.
    static bool IsOpenableLink(std::string_view link);
    // The link the action would open: the JSON store's value under "URL"
    // when there is one, else "URL".
    std::string GetLink() const;

    std::string m_URL;               // "URL"
    bool m_InternalBrowser = false;  // "Internal Browser" (the desktop has none)

protected:
    // Always true, opened or not.
    bool DoFireAction() override;
};

}  // namespace zk
