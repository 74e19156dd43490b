# The room's name and the overlay's buttons: no room picture or dirt lies over them.
tidyburg_test(KeepClearTest
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/KeepClearTest.cpp
  LIBS game game_test_support)
