# The title screen, part of the one `game` library.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HomeScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HomeScreenReviewRule.cpp
)
