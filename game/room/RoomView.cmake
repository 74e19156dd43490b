# The room scene: its layer, the level layouts, touches, task flow and the rows of what each task
# changes, part of the one `game` library.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RoomView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoomLayouts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoomTouch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoomTasks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoomTaskChanges.cpp
)
