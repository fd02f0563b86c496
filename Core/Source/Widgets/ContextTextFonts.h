#pragma once
// The fonts in which a project object (the gamepad input, on a floor above
// the widgets) draws its own context texts, so that widgets can ask for the
// glyphs of theirs. The object registers itself with its project's instance
// registry under this interface while it is loaded.

#include <string>
#include <vector>

namespace zk {

class IContextTextFonts {
public:
    virtual ~IContextTextFonts() = default;
    virtual void GatherFontNames(std::vector<std::string>& names) = 0;
};

}  // namespace zk
