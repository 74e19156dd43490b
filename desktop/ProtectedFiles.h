#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "desktop/CommandLine.h"
#include "desktop/Script.h"

namespace desktop {

// A run writes its log, its recording, its shots and dumps; none of them may land on a file the
// run keeps or reads: the settings store (with its journal and write-ahead files beside it, whose
// loss damages it), the script, or another of the run's own outputs. Files are compared by what
// they are, not by how they are named (a link, "./x", "../dir/x"; SameFile.h).
//
// Throws CommandLineError naming the option for --log or --record on such a file, and
// ScriptError ("<script>:<line>: ...") for a shot or dump line; both before anything runs.
// `store` is the settings store's file in the data folder.
void checkProtectedFiles(const Options& options, const std::filesystem::path& store,
                         const std::vector<ScriptCommand>& script, const std::string& scriptName);

}  // namespace desktop
