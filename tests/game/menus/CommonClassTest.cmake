# The level-complete overlay on a plain layer of a test scene.
tidyburg_test(game_menus_overlay_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/CommonClassTest.cpp
  LIBS game game_test_support)
