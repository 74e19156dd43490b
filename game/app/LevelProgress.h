#pragma once

// Whether `level` has been cleaned before, as the settings store remembers it between launches.
// Every screen that shows a level cleaned or not asks here, so the key is read in one place.
bool levelCleaned(int level);
