#pragma once
// Classes: CTextIconDefinition, CProject_TextIcons, CPlayTextIconAnimationAction
// Text icons: small pictures (still or animated) that localised texts show
// inside a line. The project holds one text icons object; each definition
// below it names one icon by its own name and points to its image. Every
// frame of every icon gets a code point of its own from reserved Unicode
// blocks; the dictionary gets the keys N_FRAME_0.. (one character each) and
// N (a reference to the current frame's key), and the renderer a glyph per
// code point.
//
// Bodies: ProjectTextIcons.cpp (registration), TextIconDefinition.cpp,
// TextIconRegistration.cpp (the table and the registration pass),
// TextIconAnimation.cpp. Main thread only.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zk {

class CProject_TextIcons;
class ILocaleEditor;
struct SAnimatedImage;

// One frame of an icon: where in which texture, and for how long.
struct STextIconFrame {
    int32_t reserved = 0;
    int32_t durationMs = 0;  // 0 for a still image
    std::string texture;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// What the renderer draws in place of one code point.
struct STextIconGlyph {
    uint32_t codePoint = 0;
    std::string texture;
    float baseLine = 0.0f;
    int32_t width = 0;
    int32_t height = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t spaceRight = 0;
    int32_t spaceBelow = 0;
    bool ignoreFontColor = false;
    bool useFontSize = false;
};

// Hands out code points of the reserved blocks, skipping those in use.
class CTextIconCodePoints {
public:
    struct SBlock {
        int32_t first;
        int32_t end;  // exclusive
    };
    static constexpr SBlock kBlocks[] = {
        {0x2600, 0x2700}, {0x2700, 0x27C0}, {0x1F300, 0x1F600}, {0x1F600, 0x1F650}, {0x1F680, 0x1F700}};
    static constexpr int kBlockCount = 5;
    // 1424 code points in all.
    static constexpr int kCapacity = 0x100 + 0xC0 + 0x300 + 0x50 + 0x80;

    explicit CTextIconCodePoints(std::set<int32_t> used = {}) : m_Used(std::move(used)) {}
    // The next free code point; 0 once every block is used up.
    int32_t Allocate();

private:
    std::set<int32_t> m_Used;
    int m_Block = 0;
    int32_t m_Next = 0;  // 0: the start of the current block
};

class CTextIconDefinition : public CHierarchyObject {
    ZK_RTTI_CLASS(CTextIconDefinition)
public:
    CTextIconDefinition() = default;

    bool Rename(const std::string& name) override;
    void OnParentMoved(const HierarchyObjectPtr& movedObject, int32_t depth) override;
    std::shared_ptr<IProperty> CreateProperty(const std::shared_ptr<CClassField>& field) override;
    void Uninitialize() override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void SetParent(const HierarchyObjectPtr& parent) override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    void Register();
    void NotifyChanged();
    void Play();
    void Unregister();
    // The frames of an image file or an animated image description; an
    // unusable file clears "Texture" and the frames. Without a renderer
    // nothing changes.
    void LoadIconTexture(const std::string& fileName);
    // The frames of a description whose sources measure as given; frames
    // that name no source or lie outside their source are skipped.
    void SetFramesFromAnimatedImage(const SAnimatedImage& image);

    const std::string& GetTexture() const { return m_Texture; }
    bool GetIgnoreFontColor() const { return m_IgnoreFontColor; }
    bool GetUseFontSize() const { return m_UseFontSize; }
    float GetBaseLine() const { return m_BaseLine; }
    const std::vector<STextIconFrame>& GetFrames() const { return m_Frames; }
    int32_t GetImageWidth() const { return m_ImageWidth; }
    int32_t GetImageHeight() const { return m_ImageHeight; }
    bool IsIconInitialized() const { return m_IconInitialized; }

    // The registered "Texture" and "Base Line" fields, for change handling.
    static CFieldRef s_TextureField;
    static CFieldRef s_BaseLineField;

private:
    CProject_TextIcons* FindOwner();

    std::string m_Texture;
    bool m_IgnoreFontColor = true;
    bool m_UseFontSize = false;
    float m_BaseLine = 0.0f;
    bool m_IconInitialized = false;
    int32_t m_ImageWidth = 0;
    int32_t m_ImageHeight = 0;
    std::vector<STextIconFrame> m_Frames;
};

class CProject_TextIcons : public CHierarchyObject {
    ZK_RTTI_CLASS(CProject_TextIcons)
public:
    enum EIconState : int32_t { kRegistered = 0, kPending = 1, kRemoved = 2 };

    struct SIconEntry {
        std::string name;
        int32_t state = kPending;
        // Not owning; empty once removed (or once the definition is gone).
        std::weak_ptr<CTextIconDefinition> definition;
        std::vector<int32_t> codePoints;
        int32_t currentFrame = 0;
        int32_t frameCount = 0;
        int32_t totalDuration = 0;
        uint32_t animationStart = 0;
        bool restartRequested = false;
        // Kept at registration so that the animation step neither locks the
        // definition nor builds texts: each frame's duration and the text
        // of key N that points at it.
        std::vector<int32_t> durations;
        std::vector<std::string> references;
    };

    // Room for this many icons is reserved up front.
    static constexpr size_t kReservedIcons = 32;

    // Inline and not throwing, as the reflection factory needs.
    CProject_TextIcons() noexcept { m_Icons.reserve(kReservedIcons); }

    void Update(float timeStep) override;
    std::shared_ptr<IProperty> CreateProperty(const std::shared_ptr<CClassField>& field) override;
    void Uninitialize() override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    void AddIcon(const std::shared_ptr<CTextIconDefinition>& definition);
    void UpdateIcon(const std::shared_ptr<CTextIconDefinition>& definition);
    void PlayIcon(const std::shared_ptr<CTextIconDefinition>& definition);
    void RemoveIcon(const std::shared_ptr<CTextIconDefinition>& definition);
    void Validate();
    // The object chain's validation of an object stays callable beside this.
    using CHierarchyObject::Validate;
    void RefreshIcons();
    // One animation step at the clock's time (Update runs it).
    void Animate();

    // The clock of the animation (milliseconds); the tick time by default.
    void SetClock(std::function<uint32_t()> clock) { m_Clock = std::move(clock); }
    const std::vector<SIconEntry>& GetIcons() const { return m_Icons; }
    const SIconEntry* FindIcon(const std::string& name) const;
    // The glyphs of the last registration pass.
    const std::vector<STextIconGlyph>& GetGlyphs() const { return m_Glyphs; }
    bool IsDirty() const { return m_Dirty; }
    int32_t GetExpectedIconCount() const { return m_ExpectedIconCount; }
    bool GetRefresh() const { return m_Refresh; }

    // "N_FRAME_j", and "$(" + that + ")".
    static std::string FrameKey(const std::string& name, int32_t frame);
    static std::string FrameReference(const std::string& name, int32_t frame);

    // The registered "Icons" list and "Refresh" request.
    static CFieldRef s_IconsField;
    static CFieldRef s_RefreshField;

private:
    SIconEntry* FindEntry(const CTextIconDefinition* definition);
    void RemoveKeys(ILocaleEditor& editor, const std::string& name, int32_t count);
    void SetKeys(ILocaleEditor& editor, const SIconEntry& entry);
    void BuildGlyphs();
    bool IsEditing() const;

    bool m_Refresh = false;
    bool m_Dirty = false;
    std::vector<SIconEntry> m_Icons;
    int32_t m_ExpectedIconCount = -1;
    std::vector<STextIconGlyph> m_Glyphs;
    std::function<uint32_t()> m_Clock;
};

// Restarts the animation of an icon.
class CPlayTextIconAnimationAction : public CActionLogic {
    ZK_RTTI_CLASS(CPlayTextIconAnimationAction)
public:
    CPlayTextIconAnimationAction() = default;
    bool DoFireAction() override;

    reference_ptr<CTextIconDefinition> m_Icon;  // "Icon"
};

}  // namespace zk
