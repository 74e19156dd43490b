#pragma once

// On the first launch of an install (LaunchTime absent, false or damaged): marks the launch,
// records every level as not cleaned, stores the year and day of the year of the launch for the
// review prompt and that no prompt was requested yet, then flushes the store. A key that already
// holds a good value keeps it, so progress is never wiped because the launch mark was lost. On
// every launch a damaged key (of the wrong type) is repaired alone and logged; later launches
// change nothing else.
void writeFirstLaunchDefaults();
