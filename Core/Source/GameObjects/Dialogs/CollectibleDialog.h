#pragma once
// CCollectibleDialog: a plain dialog that may hold the game while it shows
// ("Pausing game"); the holding itself is the dialog base's business.

#include "Core/Source/GameObjects/Dialogs/Dialog.h"

namespace zk {

class CCollectibleDialog : public CDialog {
    ZK_RTTI_CLASS(CCollectibleDialog)

public:
    CCollectibleDialog() noexcept = default;
    ~CCollectibleDialog() override;

    bool IsPausingGame() override { return m_PausingGame; }

    bool m_PausingGame = false;  // "Pausing game"
};

}  // namespace zk
