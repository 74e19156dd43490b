# The scrubbing games, part of the one `game` library: the erasing engine, its per-code tools and
# check points.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CheckPoints.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScrubTools.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Scrubbing.cpp
)
