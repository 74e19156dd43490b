# Desktop implementations of the host activity's services (no Java VM on the desktop). Included by
# desktop/CMakeLists.txt and, for their tests, by tests/game/host/CMakeLists.txt.
add_library(desktop_host_services STATIC ${CMAKE_CURRENT_LIST_DIR}/DesktopHostServices.cpp)
tidyburg_target(desktop_host_services)
target_link_libraries(desktop_host_services PUBLIC game_host engine_platform)
