# The popup frame: as a scene of its own and over a room, its touch rules and ways of closing.
tidyburg_test(game_popup_frame_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PopupViewTest.cpp
  LIBS game game_test_support)
# A popup run as a scene of its own fills a wide screen beside the 4:3 middle.
tidyburg_test(game_popup_backdrop_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PopupBackdropTest.cpp
  LIBS game game_test_support)
