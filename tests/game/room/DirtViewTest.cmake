# The dirt layer on a plain layer of a test scene, and inside a room, played by touches.
tidyburg_test(game_room_dirt_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DirtViewTest.cpp
  LIBS game game_test_support)
