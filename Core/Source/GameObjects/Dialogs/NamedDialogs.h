#pragma once
// Classes: CQuestionBackToMenuDialog, CInfoNoSoundCardDialog, CInfoBadScreenSizeDialog, CHelpDialog,
// CMoreInfoDialog, CExtrasDialog
// Dialogs whose meaning lies in who opens them, found by their class name:
// the in-game menu's back-to-menu question (its "OnAccept" actions lead
// to the main menu), the start-up notice of a missing sound device, the
// options' notice that windowed mode is unavailable, the help the menu
// opens, and two that only data opens.

#include "Core/Source/GameObjects/Dialogs/InfoDialog.h"
#include "Core/Source/GameObjects/Dialogs/QuestionDialog.h"

namespace zk {

class CQuestionBackToMenuDialog : public CQuestionDialog {
    ZK_RTTI_CLASS(CQuestionBackToMenuDialog)

public:
    CQuestionBackToMenuDialog() noexcept = default;
};

class CInfoNoSoundCardDialog : public CInfoDialog {
    ZK_RTTI_CLASS(CInfoNoSoundCardDialog)

public:
    CInfoNoSoundCardDialog() noexcept = default;
};

class CInfoBadScreenSizeDialog : public CInfoDialog {
    ZK_RTTI_CLASS(CInfoBadScreenSizeDialog)

public:
    CInfoBadScreenSizeDialog() noexcept = default;
};

class CHelpDialog : public CDialog {
    ZK_RTTI_CLASS(CHelpDialog)

public:
    CHelpDialog() noexcept = default;
};

class CMoreInfoDialog : public CDialog {
    ZK_RTTI_CLASS(CMoreInfoDialog)

public:
    CMoreInfoDialog() noexcept = default;
};

class CExtrasDialog : public CDialog {
    ZK_RTTI_CLASS(CExtrasDialog)

public:
    CExtrasDialog() noexcept = default;
};

}  // namespace zk
