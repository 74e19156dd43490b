# The scene mini-games (toilet, bath, kitchen sink, aeroplane wash with its water drops) and the
# second popup of the aeroplane, part of the one `game` library.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AeroplaneWash.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BathGame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KitchenSink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PopupView2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToiletGame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WaterDrops.cpp
)
