#pragma once
// What the widgets ask of whoever shows the cursor-context text beside the
// pointer (the HUD, which lives on the game floor above the widgets). The
// shower registers itself with its project's instance registry under this
// interface while it is loaded; buttons find it there.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <string>

namespace zk {

class ICursorContextDisplay {
public:
    virtual ~ICursorContextDisplay() = default;
    // Shows the text (a dictionary key or plain text) in the colour, over
    // the background image (none when empty), without a show effect.
    virtual void ShowCursorContextTextPlain(const std::string& text, const color& colour,
                                            const std::string& background) = 0;
    virtual void HideCursorContextTextPlain() = 0;
    // The font of the cursor-context label; false while there is none.
    virtual bool GetCursorContextFontName(std::string& fontName) = 0;
};

}  // namespace zk
