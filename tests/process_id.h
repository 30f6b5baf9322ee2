#pragma once

// The id of this test process. ctest runs tests side by side, each in a process of its
// own; a scratch file named with the id is the process's own.
#ifdef _WIN32
#include <process.h>
inline int processId() { return _getpid(); }
#else
#include <unistd.h>
inline int processId() { return static_cast<int>(::getpid()); }
#endif
