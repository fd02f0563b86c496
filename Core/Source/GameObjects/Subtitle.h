#pragma once
// CSubtitle: a label that speaks its own text. Showing it plays the
// voice-over named after its caption (the caption is the text key, so the
// voice file "<caption>.snd" carries the key's name). Subtitles usually sit
// under the HUD's black bars, which clear them when the bars hide.

#include "Core/Source/Widgets/Label.h"

namespace zk {

class CSubtitle : public CLabel {
    ZK_RTTI_CLASS(CSubtitle)

public:
    // noexcept: the reflected factories create labels with a plain new.
    CSubtitle() noexcept = default;

    using CLabel::Show;
    // Shows the label, then plays "<caption>.snd" when the caption is not
    // empty; a voice name that leaves the game folder is refused (logged).
    void Show() override;
};

}  // namespace zk
