# The scene mini-games: the water drops and the second popup, driven headless by touches with the
# generated pack's pictures.
tidyburg_test(game_popup_scene_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PopupView2Test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WaterDropsTest.cpp
  LIBS game game_test_support)

# The scene mini-games 81-84 played by touches, each a scene of its own.
tidyburg_test(game_popup_scene_games_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SceneGamesTest.cpp
  LIBS game game_test_support)
