#pragma once
// What the project tells the feature pack around the game: the timed play
// report of a content, the application leaving for the background and coming
// back, committing the tracked events, and the pack's own overlay. Each does
// nothing when the root has no pack or the pack offers no such service.

namespace zk {

void ReportTimedPlayStarted(int kind, const char* name);
void ReportTimedPlayEnded(int kind, const char* name);
void ReportEnterBackground();
void ReportEnterForeground();
// False when the pack has no event tracker.
bool CommitTrackedEvents();
bool IsFeaturePackOverlayShown();
void HideFeaturePackOverlay();

}  // namespace zk
