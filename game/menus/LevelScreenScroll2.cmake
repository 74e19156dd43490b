# The city map, part of the one `game` library.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LevelScreenScroll2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelScreenScroll2Places.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CityLayout.cpp
)
