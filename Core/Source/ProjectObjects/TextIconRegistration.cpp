// The icon table of the text icons object: registering, updating and
// removing icons, the registration pass that gives their frames code points
// and dictionary keys, and the glyphs handed to the renderer.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/ProjectObjects/ProjectTextIcons.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "ZarnelKernel/Source/Platform/Clock.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <algorithm>
#include <cstdio>

namespace zk {

namespace {

std::shared_ptr<ILocaleEditor> DictionaryEditor() {
    std::shared_ptr<ILocaleSystem> locale = GetLocaleSystem();
    return locale ? locale->GetEditor() : nullptr;
}

}  // namespace

int32_t CTextIconCodePoints::Allocate() {
    while (m_Block < kBlockCount) {
        const SBlock& block = kBlocks[m_Block];
        int32_t candidate = m_Next == 0 ? block.first : m_Next;
        while (candidate < block.end && m_Used.count(candidate) != 0) ++candidate;
        if (candidate < block.end) {
            m_Used.insert(candidate);
            m_Next = candidate + 1;
            if (m_Next >= block.end) {
                ++m_Block;
                m_Next = 0;
            }
            return candidate;
        }
        ++m_Block;
        m_Next = 0;
    }
    return 0;
}

std::string CProject_TextIcons::FrameKey(const std::string& name, int32_t frame) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "_FRAME_%d", static_cast<int>(frame));
    return name + suffix;
}

std::string CProject_TextIcons::FrameReference(const std::string& name, int32_t frame) {
    return "$(" + FrameKey(name, frame) + ")";
}

bool CProject_TextIcons::IsEditing() const {
    CHierarchy* hierarchy = GetHierarchyRaw();
    return hierarchy && hierarchy->IsEditorMode();
}

CProject_TextIcons::SIconEntry* CProject_TextIcons::FindEntry(const CTextIconDefinition* definition) {
    if (!definition) return nullptr;
    for (SIconEntry& entry : m_Icons)
        if (entry.definition.lock().get() == definition) return &entry;
    return nullptr;
}

const CProject_TextIcons::SIconEntry* CProject_TextIcons::FindIcon(const std::string& name) const {
    for (const SIconEntry& entry : m_Icons)
        if (entry.name == name) return &entry;
    return nullptr;
}

void CProject_TextIcons::AddIcon(const std::shared_ptr<CTextIconDefinition>& definition) {
    if (!definition) return;
    auto found = std::find_if(m_Icons.begin(), m_Icons.end(),
                              [&](const SIconEntry& entry) { return entry.name == definition->GetName(); });
    SIconEntry* entry = nullptr;
    if (found == m_Icons.end()) {
        m_Icons.emplace_back();
        entry = &m_Icons.back();
    } else {
        entry = &*found;
    }
    entry->name = definition->GetName();
    entry->state = kPending;
    entry->definition = definition;
    m_Dirty = true;
    if (m_ExpectedIconCount >= 0 && m_Icons.size() == static_cast<size_t>(m_ExpectedIconCount)) {
        m_ExpectedIconCount = -1;
        Validate();
    }
}

void CProject_TextIcons::UpdateIcon(const std::shared_ptr<CTextIconDefinition>& definition) {
    if (!IsEditing()) return;
    SIconEntry* entry = FindEntry(definition.get());
    if (!entry) return;
    if (entry->state == kRegistered) entry->state = kPending;
    m_Dirty = true;
    Validate();
}

void CProject_TextIcons::PlayIcon(const std::shared_ptr<CTextIconDefinition>& definition) {
    SIconEntry* entry = FindEntry(definition.get());
    if (entry && entry->state == kRegistered) entry->restartRequested = true;
}

void CProject_TextIcons::RemoveIcon(const std::shared_ptr<CTextIconDefinition>& definition) {
    SIconEntry* entry = FindEntry(definition.get());
    if (!entry) return;
    entry->state = kRemoved;
    entry->definition.reset();
    m_Dirty = true;
}

void CProject_TextIcons::RemoveKeys(ILocaleEditor& editor, const std::string& name, int32_t count) {
    for (int32_t frame = 0; frame < count; ++frame) editor.RemoveCustomKey(FrameKey(name, frame));
    editor.RemoveCustomKey(name);
}

void CProject_TextIcons::SetKeys(ILocaleEditor& editor, const SIconEntry& entry) {
    for (size_t frame = 0; frame < entry.codePoints.size(); ++frame) {
        std::string character;
        AppendUtf8(character, static_cast<uint32_t>(entry.codePoints[frame]));
        editor.AddCustomKey(FrameKey(entry.name, static_cast<int32_t>(frame)), character);
    }
    if (!entry.codePoints.empty()) editor.AddCustomKey(entry.name, FrameReference(entry.name, entry.currentFrame));
}

void CProject_TextIcons::Validate() {
    if (!m_Dirty) return;
    std::shared_ptr<ILocaleEditor> editor = DictionaryEditor();
    if (!editor) return;
    m_Dirty = false;
    std::stable_sort(m_Icons.begin(), m_Icons.end(),
                     [](const SIconEntry& a, const SIconEntry& b) { return a.state < b.state; });
    const bool editing = IsEditing();
    if (std::any_of(m_Icons.begin(), m_Icons.end(), [](const SIconEntry& e) { return e.state == kPending; })) {
        std::set<int32_t> used;
        for (const SIconEntry& entry : m_Icons)
            if (entry.state == kRegistered) used.insert(entry.codePoints.begin(), entry.codePoints.end());
        CTextIconCodePoints allocator(std::move(used));
        for (SIconEntry& entry : m_Icons) {
            if (entry.state != kPending) continue;
            std::shared_ptr<CTextIconDefinition> definition = entry.definition.lock();
            const std::vector<STextIconFrame> noFrames;
            const std::vector<STextIconFrame>& frames = definition ? definition->GetFrames() : noFrames;
            const int32_t oldCount = entry.frameCount;
            std::vector<int32_t> codePoints;
            bool failed = false;
            for (size_t frame = 0; frame < frames.size(); ++frame) {
                const int32_t codePoint = allocator.Allocate();
                if (codePoint == 0) {
                    LogError(__FILE__, __LINE__, "zk::CProject_TextIcons::Validate", 0,
                             "TextIcon: Failed to add %s icon, code point range exhausted.", entry.name.c_str());
                    failed = true;
                    break;
                }
                codePoints.push_back(codePoint);
            }
            if (oldCount > 0 && editing) RemoveKeys(*editor, entry.name, oldCount);
            if (failed) {
                entry.state = kRemoved;
                entry.codePoints.clear();
                continue;
            }
            entry.state = kRegistered;
            entry.codePoints = std::move(codePoints);
            entry.currentFrame = 0;
            entry.animationStart = 0;
            entry.restartRequested = false;
            entry.frameCount = static_cast<int32_t>(frames.size());
            entry.totalDuration = 0;
            entry.durations.clear();
            entry.references.clear();
            for (size_t frame = 0; frame < frames.size(); ++frame) {
                entry.totalDuration += frames[frame].durationMs;
                entry.durations.push_back(frames[frame].durationMs);
                entry.references.push_back(FrameReference(entry.name, static_cast<int32_t>(frame)));
            }
            SetKeys(*editor, entry);
        }
    }
    for (const SIconEntry& entry : m_Icons)
        if (entry.state == kRemoved) RemoveKeys(*editor, entry.name, entry.frameCount);
    m_Icons.erase(
        std::remove_if(m_Icons.begin(), m_Icons.end(), [](const SIconEntry& e) { return e.state == kRemoved; }),
        m_Icons.end());
    if (editing) {
        if (std::shared_ptr<IGfxRenderer> renderer = GetRenderer()) renderer->SetTextIcons({});
        for (const SIconEntry& entry : m_Icons) {
            RemoveKeys(*editor, entry.name, entry.frameCount);
            SetKeys(*editor, entry);
        }
    }
    BuildGlyphs();
}

void CProject_TextIcons::BuildGlyphs() {
    m_Glyphs.clear();
    for (const SIconEntry& entry : m_Icons) {
        std::shared_ptr<CTextIconDefinition> definition = entry.definition.lock();
        if (!definition) continue;
        const std::vector<STextIconFrame>& frames = definition->GetFrames();
        // After a refresh outside editing the frame count may have changed
        // while the code points stayed: only frames with a code point count.
        const size_t count = std::min(frames.size(), entry.codePoints.size());
        for (size_t j = 0; j < count; ++j) {
            const STextIconFrame& frame = frames[j];
            STextIconGlyph glyph;
            glyph.codePoint = static_cast<uint32_t>(entry.codePoints[j]);
            glyph.texture = frame.texture;
            glyph.baseLine = definition->GetBaseLine();
            glyph.width = frame.width;
            glyph.height = frame.height;
            glyph.x = frame.x;
            glyph.y = frame.y;
            glyph.spaceRight = definition->GetImageWidth() - frame.x - frame.width;
            glyph.spaceBelow = definition->GetImageHeight() - frame.y - frame.height;
            glyph.ignoreFontColor = definition->GetIgnoreFontColor();
            glyph.useFontSize = definition->GetUseFontSize();
            m_Glyphs.push_back(std::move(glyph));
        }
    }
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    if (!renderer) return;
    std::vector<SFontIconInfo> icons;
    icons.reserve(m_Glyphs.size());
    for (const STextIconGlyph& glyph : m_Glyphs) {
        SFontIconInfo info;
        info.codePoint = glyph.codePoint;
        info.imageName = glyph.texture;
        info.descentRatio = glyph.baseLine;
        info.width = static_cast<uint32_t>(glyph.width);
        info.height = static_cast<uint32_t>(glyph.height);
        info.leftMargin = glyph.x;
        info.topMargin = glyph.y;
        info.rightMargin = glyph.spaceRight;
        info.bottomMargin = glyph.spaceBelow;
        info.flags = (glyph.ignoreFontColor ? 1u : 0u) | (glyph.useFontSize ? 2u : 0u);
        icons.push_back(std::move(info));
    }
    renderer->SetTextIcons(icons);
}

void CProject_TextIcons::RefreshIcons() {
    for (SIconEntry& entry : m_Icons) {
        if (entry.state != kRegistered) continue;
        std::shared_ptr<CTextIconDefinition> definition = entry.definition.lock();
        if (!definition) continue;
        definition->LoadIconTexture(definition->GetTexture());
        UpdateIcon(definition);
    }
    m_Dirty = true;
    Validate();
}

void CProject_TextIcons::Animate() {
    std::shared_ptr<ILocaleEditor> editor = DictionaryEditor();
    if (!editor) return;
    const uint32_t now = m_Clock ? m_Clock() : GetTickTime();
    for (SIconEntry& entry : m_Icons) {
        if (entry.state != kRegistered || entry.frameCount <= 1 || entry.totalDuration <= 0) continue;
        if (entry.definition.expired()) continue;
        if (entry.restartRequested) {
            entry.animationStart = now;
            entry.restartRequested = false;
        }
        const int32_t count = static_cast<int32_t>(std::min(entry.durations.size(), entry.references.size()));
        int64_t t = static_cast<int64_t>(static_cast<uint32_t>(now - entry.animationStart) %
                                         static_cast<uint32_t>(entry.totalDuration));
        int32_t frame = 0;
        while (frame < count - 1 && t >= entry.durations[static_cast<size_t>(frame)]) {
            t -= entry.durations[static_cast<size_t>(frame)];
            ++frame;
        }
        if (frame != entry.currentFrame) {
            entry.currentFrame = frame;
            editor->SetKey(entry.name, entry.references[static_cast<size_t>(frame)]);
        }
    }
}

void CProject_TextIcons::Update(float timeStep) {
    CHierarchyObject::Update(timeStep);
    Animate();
}

std::shared_ptr<IProperty> CProject_TextIcons::CreateProperty(const std::shared_ptr<CClassField>& field) {
    return CHierarchyObject::CreateProperty(field);
}

void CProject_TextIcons::Uninitialize() { CHierarchyObject::Uninitialize(); }

void CProject_TextIcons::OnCreate(bool loading) {
    CHierarchyObject::OnCreate(loading);
    if (!loading) Validate();
}

void CProject_TextIcons::OnLoad() {
    CHierarchyObject::OnLoad();
    Validate();
    const int count =
        CollectFieldObjectsOfClass(GetObjectSelf(), s_IconsField.Get(), CTextIconDefinition::GetStaticTypeInfo())
            ->GetCount();
    if (count > 0) m_ExpectedIconCount = count;
}

void CProject_TextIcons::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CHierarchyObject::OnPropertyChange(field);
    if (s_RefreshField.Is(field)) RefreshIcons();
}

}  // namespace zk
