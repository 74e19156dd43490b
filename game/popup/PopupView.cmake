# The popup frame and the mini-game catalogue, part of the one `game` library.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Catalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PopupView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SceneBackKey.cpp
)
