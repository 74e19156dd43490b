# The picture and wire puzzles, played by touches in a popup of their own.
tidyburg_test(game_popup_puzzles_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PuzzlesTest.cpp
  LIBS game game_test_support)
# The rooms whose tasks are only taps and puzzles, played by touches to their cleaned key.
tidyburg_test(game_popup_puzzle_rooms_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PuzzleRoomsTest.cpp
  LIBS game game_test_support)
