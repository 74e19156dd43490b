# The sub-level screen of the two two-level places, part of the one `game` library.
target_sources(game PRIVATE ${CMAKE_CURRENT_LIST_DIR}/LevelScreen2.cpp)
