#pragma once

// On the first launch of an install (LaunchTime absent or false): marks the launch, records every
// level as not cleaned, stores the year and day of the year of the launch for the review prompt
// and that no prompt was requested yet, then flushes the store. Later launches change nothing.
void writeFirstLaunchDefaults();
