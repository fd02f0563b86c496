#pragma once
// Animated images (".morlimage"): an XML description listing frames cut
// from source images, with a frame rate and a few flags. This parser gives
// the frames as fractions of the animation's size and durations in seconds;
// the animated cursor uses it.

#include "Core/Source/XMLParser/XMLNode.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

struct SImageParserFrame {
    int32_t sourceIndex = 0;
    float duration = 0.0f;  // seconds
    float left = 0.0f;
    float top = 0.0f;
    float right = 1.0f;
    float bottom = 1.0f;
    float width = 1.0f;  // fractions of the animation's size
    float height = 1.0f;
    float dx = 0.0f;
    float dy = 0.0f;
};

class IMorlImageParser {
public:
    virtual ~IMorlImageParser() = default;
    // Reads the description through the file system; false on a missing
    // file, an unreadable tree, a wrong root or a frame without "source".
    virtual bool Parse(const std::string& path) = 0;
    virtual const std::vector<std::string>& GetSources() const = 0;
    virtual const std::vector<SImageParserFrame>& GetFrames() const = 0;
    virtual bool GetBlendFrames() const = 0;
    virtual bool GetRandomStart() const = 0;
    virtual int32_t GetWidth() const = 0;
    virtual int32_t GetHeight() const = 0;
    virtual float GetFps() const = 0;
};

class CMorlImageParser : public IMorlImageParser {
public:
    bool Parse(const std::string& path) override;
    // The same from an open reader.
    bool ParseStream(const std::shared_ptr<IStreamReader>& reader);
    // The same from a loaded tree.
    bool ParseNode(const IXMLNode& root);

    const std::vector<std::string>& GetSources() const override { return m_Sources; }
    const std::vector<SImageParserFrame>& GetFrames() const override { return m_Frames; }
    bool GetBlendFrames() const override { return m_BlendFrames; }
    bool GetRandomStart() const override { return m_RandomStart; }
    int32_t GetWidth() const override { return m_Width; }
    int32_t GetHeight() const override { return m_Height; }
    float GetFps() const override { return m_Fps; }

private:
    std::vector<std::string> m_Sources;
    std::vector<SImageParserFrame> m_Frames;
    bool m_BlendFrames = false;
    bool m_RandomStart = false;
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    float m_Fps = 1.0f;
};

// A new animated-image parser for each call.
std::shared_ptr<IMorlImageParser> CreateImageParser();

}  // namespace zk
