tidyburg_test(HomeScreenTest
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/HomeScreenTest.cpp ${CMAKE_CURRENT_LIST_DIR}/HomeScreenReviewRuleTest.cpp
  LIBS game game_test_support)
