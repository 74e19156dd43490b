# The picture and wire puzzles, their board and their layouts, part of the one `game` library.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PuzzleLayouts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Puzzles.cpp
)
