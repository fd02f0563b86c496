#pragma once
// CLipsync: a talking mouth. One image whose texture switches, while a
// spoken line plays, between the mouth pictures of a character. The
// character file ("Character File", text form ".lipchar", binary twin
// ".lipbcha") maps mouth codes to texture names; a line's lip-sync file
// (base path + ".liptext" as XML, twin base path + ".lipbtex") is a timeline
// of mouth codes in milliseconds. The readers take the binary twin when it
// reads and the text form otherwise; the data build writes the twins from the
// text forms. While the voice of the line lives, the mouth follows its play
// position; without a voice it follows the frame time.
//
// Files: Lipsync.cpp (class definition, life cycle, playing), LipsyncData.cpp
// (the class-wide readers and converters over the file system),
// LipsyncFiles.* (the file formats), LipsyncBuildHook.h (the data build's
// hook for the objects that speak lines).

#include "Core/Source/Widgets/LipsyncFiles.h"
#include "Core/Source/Widgets/Widget.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CFieldRef;
class CSoundInstance;
class IGfxImage2D;

class CLipsync : public CWidget {
    ZK_RTTI_CLASS(CLipsync)

public:
    CLipsync() noexcept = default;

    // Starts a line: the timeline of the lip-sync base path (the file's path
    // without extension) and the sound that speaks it (may be empty). The
    // mouth changes at the next Update.
    void Play(const std::string& basePath, const std::weak_ptr<CSoundInstance>& voice);
    // The data build: writes the line's lip-sync twin, and the character
    // file's twin when the file system has none yet, each into the root
    // folder that holds its text form. Nothing without a base path or a
    // "Character File".
    void BuildBinaryFiles(const std::string& basePath);
    // Shows the texture of the code, else the rest mouth's, else none.
    void SetMouth(int16_t code);

    // The texture names the character file uses, each once, in ascending
    // byte order; true when the file was read.
    static bool GetCharacterTextures(const std::string& characterFile, std::vector<std::string>& names);
    // A character file or a line's file into the map (cleared first), the
    // twin first; true when either form was read.
    static bool LoadCharacterFile(const std::string& characterFile, LipsyncMouthTable& table);
    static bool LoadLipsyncFile(const std::string& basePath, LipsyncTimeline& timeline);
    // Reads the file (twin first) and writes its twin into the root folder
    // through the file system; true when the twin was written.
    static bool ConvertCharacterToBinary(const std::string& characterFile, const std::string& rootDirectory);
    static bool ConvertLipsyncToBinary(const std::string& textFile, const std::string& rootDirectory);
    // The twin's name: the text after the character file's last "."
    // replaced by ".lipbcha" (appended to a name without ".").
    static std::string GetCharacterTwinName(const std::string& characterFile);

    // --- State ---
    const std::string& GetCharacterFile() const { return m_CharacterFile; }
    uint32_t GetAlphaMode() const { return m_AlphaBlendMode; }
    bool IsAutoHideIfInactive() const { return m_AutoHideIfInactive; }
    const LipsyncMouthTable& GetMouthTable() const { return m_MouthTable; }
    const LipsyncTimeline& GetTimeline() const { return m_Timeline; }
    const std::shared_ptr<IGfxImage2D>& GetImage() const { return m_Image; }
    int32_t GetCurrentTime() const { return m_CurrentTime; }
    bool IsPlaying() const { return m_Playing; }
    bool IsSynchronised() const { return m_Synchronised; }

    // --- Inherited operations ---
    void Initialize(CHierarchy* hierarchy) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void OnVisibilityChange() override;
    void Update(float timeStep) override;

private:
    // The image is shown unless "Auto Hide If Inactive" hides it between
    // lines (never in the editor), and only while the widget is visible.
    void ApplyImageVisibility();
    void ApplyImageSizeAndBlend();
    // The time the voice has played, when it is one live sample; the time
    // kept otherwise.
    int32_t FollowVoice(const std::shared_ptr<CSoundInstance>& voice) const;
    void EndLine();

    static CFieldRef s_AlphaBlendModeField;
    static CFieldRef s_CharacterFileField;

    uint32_t m_AlphaBlendMode = 1;      // "Alpha Blend Mode"
    bool m_AutoHideIfInactive = false;  // "Auto Hide If Inactive"
    std::string m_CharacterFile;        // "Character File"

    LipsyncMouthTable m_MouthTable;
    LipsyncTimeline m_Timeline;
    std::shared_ptr<IGfxImage2D> m_Image;
    int32_t m_CurrentTime = 0;
    bool m_Playing = false;
    bool m_Synchronised = false;
    std::weak_ptr<CSoundInstance> m_Voice;
};

}  // namespace zk
