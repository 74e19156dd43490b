# The scrubbing games, part of the one `game` library: the erasing engine, its per-code rows and
# check points, the game that holds a scrubbing code's state and touches, the set-up rows of the
# scrubbing codes and their stage programmes.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CheckPoints.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScrubTools.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Scrubbing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScrubbingGame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScrubSetups.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StagePrograms.cpp
)
