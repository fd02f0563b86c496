#include "Core/Source/GameObjects/Comment.h"

#include <atomic>

namespace zk {
namespace {

// Read by comments as they start to speak, possibly off the main thread.
std::atomic<bool> g_VoiceoversEnabled{true};

}  // namespace

void CComment::SetVoiceoversEnabled(bool enabled) { g_VoiceoversEnabled = enabled; }

bool CComment::AreVoiceoversEnabled() { return g_VoiceoversEnabled; }

}  // namespace zk
