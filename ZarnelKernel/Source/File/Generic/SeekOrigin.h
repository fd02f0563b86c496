#pragma once
// The stream seek origins as the C library's whence values.

#include "ZarnelKernel/Source/IO/Stream.h"

#include <cstdio>

namespace ZK_NS {

// -1 for an origin the streams do not know.
inline int ToWhence(int origin) {
    switch (origin) {
        case SeekBegin:
            return SEEK_SET;
        case SeekCurrent:
            return SEEK_CUR;
        case SeekEnd:
            return SEEK_END;
        default:
            return -1;
    }
}

}  // namespace ZK_NS
