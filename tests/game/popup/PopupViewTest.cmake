# The popup frame: as a scene of its own and over a room, its touch rules and ways of closing.
tidyburg_test(game_popup_frame_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PopupViewTest.cpp
  LIBS game game_test_support)
