# The scrubbing engine, its check points and the scrubbing codes, driven headless with the
# generated pack's pictures.
tidyburg_test(game_popup_scrubbing_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ScrubbingEngineTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScrubbingGamesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScrubContactSheet.cpp
  LIBS game game_test_support)
