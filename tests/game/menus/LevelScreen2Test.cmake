tidyburg_test(LevelScreen2Test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LevelScreen2Test.cpp
  LIBS game game_test_support)
