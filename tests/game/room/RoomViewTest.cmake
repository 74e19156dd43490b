# The room: its level tables and placement on both screen shapes, its task flow, and rooms played
# by touches, driven headless through the dispatcher with the generated pack's pictures.
tidyburg_test(game_room_view_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RoomLayoutsTest.cpp ${CMAKE_CURRENT_LIST_DIR}/RoomViewTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/RoomPlayTest.cpp
  LIBS game game_test_support)
