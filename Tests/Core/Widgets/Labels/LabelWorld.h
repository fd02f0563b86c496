#pragma once
// Classes: CLBLabel
// The label tests' world: a temporary game folder holding DejaVu Sans and
// DejaVu Sans Mono declared in a font script, a real dictionary (spreadsheet
// XML) with game.json, the file system and locale system over it, the null
// renderer making fonts from the engine root's definitions, and a hierarchy
// with a 2D scene to put labels in.

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Widgets/BaseLabel.h"
#include "Tests/Support/Core/FixedSizeHost.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/GameFiles.h"
#include "Tests/Support/TempFolder.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {
class CConfig;
class CJSONManager;
class ILocaleSystem;
class IJSONManager;
}  // namespace zk

namespace labeltest {

using namespace zk;

// The smallest concrete label: a caption field and its translation bit, as
// the label classes register them, a next label set by the test, and a
// count of the layout passes that built lines.
class CLBLabel : public CBaseLabel {
    ZK_RTTI_CLASS(CLBLabel)

public:
    void SetNext(const std::shared_ptr<CBaseLabel>& next) { m_Next = next; }
    std::shared_ptr<CBaseLabel> GetNextLabel() override { return m_Next.lock(); }
    void OnLinesBuilt(const std::vector<uint32_t>& starts) override {
        ++m_LinesBuilt;
        m_Starts = starts;
    }
    int GetLinesBuilt() const { return m_LinesBuilt; }
    void ResetLinesBuilt() { m_LinesBuilt = 0; }
    const std::vector<uint32_t>& GetBuiltStarts() const { return m_Starts; }
    // Hosts the effect, as starting an effect does.
    void Host(std::unique_ptr<CLabelEffect> effect) {
        m_Effect = std::move(effect);
        m_Effect->Start(*this);
    }

private:
    std::weak_ptr<CBaseLabel> m_Next;
    int m_LinesBuilt = 0;
    std::vector<uint32_t> m_Starts;
};

// An effect that finishes after a number of updates and records what the
// label asked of it.
struct SEffectJournal {
    int starts = 0;
    int updates = 0;
    int ends = 0;
    bool destroyed = false;
};
class CLBCountingEffect : public CLabelEffect {
public:
    CLBCountingEffect(SEffectJournal& journal, int updatesToFinish)
        : m_Journal(journal), m_UpdatesToFinish(updatesToFinish) {}
    ~CLBCountingEffect() override { m_Journal.destroyed = true; }
    void Start(CBaseLabel&) override { ++m_Journal.starts; }
    void Update(CBaseLabel&, float) override { ++m_Journal.updates; }
    bool IsFinished(CBaseLabel&) override { return m_Journal.updates >= m_UpdatesToFinish; }
    void End(CBaseLabel&) override { ++m_Journal.ends; }

private:
    SEffectJournal& m_Journal;
    int m_UpdatesToFinish;
};

// Fonts of the font script: DejaVu Sans Mono and DejaVu Sans at 20 pixels,
// and DejaVu Sans Mono drawn at 0.8 of its generation size.
inline const char* kMono = "Mono";
inline const char* kSans = "Sans";
inline const char* kScaledMono = "ScaledMono";

using ZarnelTest::DictionaryRows;

class LabelWorld {
public:
    // The dictionary "text.xml" holds the rows (texts as written in the
    // cells, XML-escaped by the caller where needed).
    explicit LabelWorld(const DictionaryRows& dictionary = {});
    ~LabelWorld();
    LabelWorld(const LabelWorld&) = delete;
    LabelWorld& operator=(const LabelWorld&) = delete;

    // A label in the scene (made as a hierarchy makes it, not loaded) with
    // the font, size and vertical alignment given.
    std::shared_ptr<CLBLabel> AddLabel(const std::string& name, const std::string& font, float width, float height,
                                       EVerticalAlign::TYPE align = EVerticalAlign::Top);
    std::shared_ptr<IGfxFont> Font(const std::string& name) const;
    // The width of the text in the font, as the layout measures it.
    float Width(const std::string& font, const std::string& text) const;
    // A dictionary text changed at run time, as the locale editor does it.
    void SetDictionaryText(const std::string& key, const std::string& text);
    // Saves the hierarchy with the engine's writer and loads it into a new
    // hierarchy, which replaces the world's.
    bool SaveAndReload(const std::string& fileName);
    // The objects of the world's hierarchy found by name, anywhere.
    std::shared_ptr<CLBLabel> Find(const std::string& name) const;

    ZarnelTest::TempFolder folder{"zarnel-labels"};
    std::shared_ptr<CConfig> config;
    std::shared_ptr<CFileSystem> files;
    std::shared_ptr<CJSONManager> json;
    std::shared_ptr<ILocaleSystem> locale;
    std::shared_ptr<CHierarchy> map;
    HierarchyObjectPtr scene;

private:
    void WriteGameFiles(const DictionaryRows& dictionary);

    ZarnelTest::FixedSizeHost m_Host{1024, 768};
    std::shared_ptr<ILocaleSystem> m_PreviousLocale;
    std::shared_ptr<IJSONManager> m_PreviousJson;
};

// The texts of the label's line drawables, in line order.
std::vector<std::string> LineTexts(const CBaseLabel& label);

using ZarnelTest::SetField;

template <class T>
std::shared_ptr<T> As(const HierarchyObjectPtr& object) {
    CHierarchyObject* held = CHierarchyObject::From(object);
    return held ? rtti_pointer_cast<T>(held->GetSelf()) : nullptr;
}

}  // namespace labeltest
