# The scrubbing engine, its check points and the scrubbing codes, driven headless with the
# generated pack's pictures.
tidyburg_test(game_popup_scrubbing_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ScrubbingEngineTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScrubbingGamesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScrubContactSheet.cpp
  LIBS game game_test_support)

# The rooms of the scrubbing codes, played from the splash by the built-in player.
if(TARGET player)
  tidyburg_test(game_popup_scrub_rooms_test
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/ScrubRoomsTest.cpp
      ${TIDYBURG_ROOT}/tests/player/PlayerWorld.cpp
    LIBS player game game_test_support)
endif()
