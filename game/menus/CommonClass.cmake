# The level-complete overlay, part of the one `game` library.
target_sources(game PRIVATE ${CMAKE_CURRENT_LIST_DIR}/CommonClass.cpp)
