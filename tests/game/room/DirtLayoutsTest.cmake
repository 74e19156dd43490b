# The dirt layouts of the rooms: the table, room 1 in full, and every piece on screen and in reach.
tidyburg_test(DirtLayoutsTest
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DirtLayoutsTest.cpp
  LIBS game game_test_support)
