# The room's dirt layer: set-up and touches, the dustbin stage, the six-tool panel.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DirtView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DirtDustbin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DirtTools.cpp)
