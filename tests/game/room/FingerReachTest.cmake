# Everything a child must reach, in the rooms and in the scrubbing popups over them, lies well
# inside the screen on 4:3 and wide screens.
tidyburg_test(FingerReachTest
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FingerReachTest.cpp
  LIBS game game_test_support)
