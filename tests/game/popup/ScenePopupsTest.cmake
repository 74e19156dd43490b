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

# The levels of the scene games, played from the splash by the built-in player.
if(TARGET player)
  tidyburg_test(game_popup_scene_levels_test
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/SceneLevelsTest.cpp
      ${TIDYBURG_ROOT}/tests/player/PlayerWorld.cpp
    LIBS player game game_test_support)
endif()

# The contact sheet of the scene games (run on demand by scripts/scene-contact-sheet.sh).
tidyburg_test(game_popup_scene_sheet
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SceneContactSheet.cpp
  LIBS game game_test_support)
