#include "Core/Source/ImageLoaders/MorlImageParser.h"

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/ImageLoaders/ImageAttributes.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/XMLParser/XMLFactory.h"

#include <algorithm>

namespace zk {

using namespace ImageAttributes;

bool CMorlImageParser::Parse(const std::string& path) {
    m_Sources.clear();
    m_Frames.clear();
    m_BlendFrames = false;
    m_RandomStart = false;
    std::shared_ptr<IFileSystem> fileSystem = GetFileSystem();
    std::shared_ptr<IStreamReader> reader = fileSystem ? fileSystem->ReadStream(path) : nullptr;
    return reader && ParseStream(reader);
}

bool CMorlImageParser::ParseStream(const std::shared_ptr<IStreamReader>& reader) {
    m_Sources.clear();
    m_Frames.clear();
    m_BlendFrames = false;
    m_RandomStart = false;
    std::shared_ptr<IXMLNode> root = LoadXMLNode(reader, 0, EXMLText::RAW);
    return root && ParseNode(*root);
}

bool CMorlImageParser::ParseNode(const IXMLNode& root) {
    m_Sources.clear();
    m_Frames.clear();
    m_BlendFrames = false;
    m_RandomStart = false;
    if (!NameIs(root, "animatedimage") || root.GetChildCount() == 0) return false;
    if (!ReadFloat(root, "fps", m_Fps)) m_Fps = 1.0f;
    ReadBool(root, "blendframes", m_BlendFrames);
    ReadBool(root, "randomstart", m_RandomStart);
    if (!ReadInt(root, "width", m_Width)) m_Width = 0;
    if (!ReadInt(root, "height", m_Height)) m_Height = 0;

    for (int i = 0; i < root.GetChildCount(); ++i) {
        const IXMLNode* child = root.GetChildAt(i);
        if (!child || !child->HasAttribute("source")) return false;
        const std::string source = child->GetAttribute("source");
        auto found = std::find(m_Sources.begin(), m_Sources.end(), source);
        SImageParserFrame frame;
        frame.sourceIndex = static_cast<int32_t>(found - m_Sources.begin());
        if (found == m_Sources.end()) m_Sources.push_back(source);
        if (!ReadFloat(*child, "top", frame.top)) frame.top = 0.0f;
        if (!ReadFloat(*child, "bottom", frame.bottom)) frame.bottom = 1.0f;
        if (!ReadFloat(*child, "left", frame.left)) frame.left = 0.0f;
        if (!ReadFloat(*child, "right", frame.right)) frame.right = 1.0f;
        if (!ReadFloat(*child, "dx", frame.dx)) frame.dx = 0.0f;
        if (!ReadFloat(*child, "dy", frame.dy)) frame.dy = 0.0f;
        if (!ReadFloat(*child, "width", frame.width)) frame.width = static_cast<float>(m_Width);
        if (!ReadFloat(*child, "height", frame.height)) frame.height = static_cast<float>(m_Height);
        if (m_Width != 0) {
            frame.width /= static_cast<float>(m_Width);
            frame.dx /= static_cast<float>(m_Width);
        } else {
            frame.width = 1.0f;
            frame.dx = 0.0f;
        }
        if (m_Height != 0) {
            frame.height /= static_cast<float>(m_Height);
            frame.dy /= static_cast<float>(m_Height);
        } else {
            frame.height = 1.0f;
            frame.dy = 0.0f;
        }
        m_Frames.push_back(frame);
    }
    for (SImageParserFrame& frame : m_Frames) frame.duration = 1.0f / m_Fps;
    return true;
}

std::shared_ptr<IMorlImageParser> CreateImageParser() { return std::make_shared<CMorlImageParser>(); }

}  // namespace zk
