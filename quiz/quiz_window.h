#pragma once

#include "quiz/random_source.h"
#include "quiz/quiz_file.h"
#include "quiz/quiz_run.h"
#include "quiz/quiz_view.h"

#include <filesystem>

namespace zl {

// The test window has just been shown: loads test TestNumber from `directory` (the
// working directory when empty), starts a run when the file has questions, and resets
// the window. A file that exists but cannot be read throws zl::Error before any reset.
LoadOutcome testWindowShown(int TestNumber, TestTables& tables, TestRun& run, TestView& view,
                            RandomSource& random, const std::filesystem::path& directory = {});

// The test window has been closed: the run, if any, is abandoned.
void testWindowClosed(TestRun& run);

} // namespace zl
