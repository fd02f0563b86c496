#include "Core/Source/Widgets/LineBreaking.h"

namespace zk {

void BreakTextIntoLines(const std::string&, float, IGfxFont*, bool, std::vector<std::string>& lines,
                        std::vector<uint32_t>& lineStarts) {
    lines.clear();
    lineStarts.clear();
}

void SplitParagraphs(const std::string&, std::vector<std::string>& lines, std::vector<uint32_t>& lineStarts) {
    lines.clear();
    lineStarts.clear();
}

}  // namespace zk
