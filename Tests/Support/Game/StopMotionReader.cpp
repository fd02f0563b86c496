#include "Tests/Support/Game/StopMotionReader.h"

#include "Core/Source/ImageLoaders/MorlImageParser.h"
#include "NewRenderer/Source/AnimatedElements/GfxStopMotionPanel.h"

#include <string>

namespace ZarnelTest {
namespace {

bool ReadWithEngineParser(const std::string& name, zk::SStopMotionDescription& out) {
    zk::CMorlImageParser parser;
    if (!parser.Parse(name)) return false;
    out.blendFrames = parser.GetBlendFrames();
    out.randomStart = parser.GetRandomStart();
    out.imageNames = parser.GetSources();
    out.width = parser.GetWidth();
    out.height = parser.GetHeight();
    out.frames.clear();
    for (const zk::SImageParserFrame& parsed : parser.GetFrames()) {
        zk::SStopMotionFrame frame;
        frame.imageIndex = parsed.sourceIndex;
        frame.duration = parsed.duration;
        frame.u0 = parsed.left, frame.v0 = parsed.top, frame.u1 = parsed.right, frame.v1 = parsed.bottom;
        frame.width = parsed.width, frame.height = parsed.height, frame.x = parsed.dx, frame.y = parsed.dy;
        out.frames.push_back(frame);
    }
    return true;
}

}  // namespace

StopMotionReader::StopMotionReader() { zk::CGfxStopMotionPanel::SetDescriptionReader(&ReadWithEngineParser); }

StopMotionReader::~StopMotionReader() { zk::CGfxStopMotionPanel::SetDescriptionReader(nullptr); }

}  // namespace ZarnelTest
