# The dirt layouts of the rooms, part of the one `game` library.
target_sources(game PRIVATE ${CMAKE_CURRENT_LIST_DIR}/DirtLayouts.cpp)
