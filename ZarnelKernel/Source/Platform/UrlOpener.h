#pragma once
// The pieces of link opening that the mail dialog and tests share: which
// links may reach the desktop opener, the component encoder for link fields,
// and the opener itself.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <string>
#include <string_view>

namespace ZK_NS {
namespace Internal {

// The link's scheme in lower case ("https"), or empty when the text does not
// begin with one (letter, then letters, digits, "+", "-" or ".", then ":").
std::string UrlScheme(std::string_view url);

// Links are opened only for the schemes "http", "https" and "mailto", and
// only when they hold no control characters: a link comes from downloaded
// configuration, and any other scheme ("file:", custom handlers) could open
// local files or start programs.
bool IsOpenableUrl(std::string_view url);

// The link as it may appear in the log: cut before its query or fragment,
// which may carry personal text (a mail body, tokens).
std::string UrlForLog(std::string_view url);

// A "mailto:" link rebuilt from its recipient and its first "subject" and
// "body" fields (in their order, names in any case); every other field
// (attachments, copies, headers) and any fragment is dropped.
std::string RebuildMailLink(std::string_view url);

// Percent-encodes every byte except the unreserved characters (letters,
// digits, "-", ".", "_", "~") and those in `keep`, so that the text cannot
// end its field or add fields ("&", "?", "=", "#", line breaks).
std::string EncodeUrlComponent(std::string_view text, std::string_view keep = {});

// Starts the desktop's opener ("xdg-open", found through PATH) with the link
// as its one argument, never through a shell. True when the program started;
// the child is reaped in the background.
bool LaunchDesktopOpener(const std::string& url);

}  // namespace Internal
}  // namespace ZK_NS
