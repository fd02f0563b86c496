#pragma once
// CRuntimeFontLabel: a label whose font makes the glyphs its text needs when
// the text arrives (player names, texts from outside), instead of relying on
// the characters prepared when the game was built.

#include "Core/Source/Widgets/BaseLabel.h"

#include <string>

namespace zk {

class CRuntimeFontLabel : public CBaseLabel {
    ZK_RTTI_CLASS(CRuntimeFontLabel)

public:
    CRuntimeFontLabel() noexcept = default;

    // Creates in the label's font the characters of the text it lacks;
    // nothing without the font or when it has them all.
    virtual void EnsureGlyphs(const std::string& text);

    // The glyphs of the shown text first, then the label's resources.
    void OnLoadResources() override;
    // Once the hierarchy's resources are loaded, a new caption gets its
    // glyphs at once.
    void SetCaption(const std::string& caption) override;
    void SetTranslatedCaption(const std::string& caption) override;

private:
    // The dictionary text of the key; the key itself when there is none.
    std::string TranslateForGlyphs(const std::string& key);
    bool AreHierarchyResourcesLoaded() const;
};

}  // namespace zk
