# The scrubbing games, part of the one `game` library: the erasing engine, its per-code tools and
# check points, the set-up rows of the scrubbing codes, the popup's tool touches and the stage
# programmes.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CheckPoints.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScrubTools.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Scrubbing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScrubSetups.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScrubbingTouch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StagePrograms.cpp
)
