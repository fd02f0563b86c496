#pragma once
// A modal box shown by a child process of its own, so that the box never
// outlives or holds up the end of the process that asked for it. The caller
// waits for the box to be closed; a SIGTERM or SIGINT that arrives meanwhile
// closes the box at once. The child and the helper process a toolkit may
// fork for its box (SDL's X11 box does) form a process group that ends with
// the caller, even when the caller is killed by SIGKILL.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <functional>

namespace ZK_NS {

enum class EBoxOutcome {
    Closed,       // the box was shown and closed by the user
    Failed,       // no box could be shown (no child process, no display)
    Interrupted,  // a SIGTERM or SIGINT arrived: the box was closed
};

// Runs show in the child process (its answer: whether a box was shown and
// closed) and waits for it. After Interrupted, caught holds the signal that
// arrived: the caller raises it again once it is done, so that it takes its
// usual course (the process's handler runs, or the process ends).
EBoxOutcome RunBoxInChildProcess(const std::function<bool()>& show, int& caught);

}  // namespace ZK_NS
