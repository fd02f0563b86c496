#pragma once
// The private copy's plain alert and mail functions for the promotion code.
// Each offers the request to the host first and otherwise shows the kernel's
// own dialog.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#if ZK_PRIVATE_COPY

#include "ZarnelKernel/Source/Platform/Host.h"

namespace ZK_NS {

// An alert with captions[0 .. count-1] in slots 0, 1, 2 (further captions
// are dropped); the callback, when not empty, receives the pressed slot in
// the dispatch pass. False when nothing could be shown (no caption, say).
bool ShowMessageBox(AlertCallback callback, const char* title, const char* message, int count,
                    const char* const* captions);
bool ShowMessageBox(const char* title, const char* message, const char* button);
bool ShowMessageBox(AlertCallback callback, const char* title, const char* message, const char* button0,
                    const char* button1);
bool ShowMessageBox(AlertCallback callback, const char* title, const char* message, const char* button0,
                    const char* button1, const char* button2);

// Hands a mail to the mail program; null leaves a field out.
bool ShowMailDialog(const char* recipient, const char* subject, const char* body);

}  // namespace ZK_NS

#endif  // ZK_PRIVATE_COPY
