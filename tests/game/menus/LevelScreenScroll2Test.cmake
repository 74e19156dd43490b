# The city map, driven headless through the dispatcher with the generated pack's pictures.
tidyburg_test(game_menus_city_map_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LevelScreenScroll2Test.cpp
  LIBS game game_test_support)
