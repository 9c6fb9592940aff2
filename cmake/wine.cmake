# Runs the Windows test executables of a cross build under Wine, so that
# ctest works as on the build machine. Wine gets a prefix of its own inside
# the build tree: nothing depends on $HOME, and a fresh machine works.
find_program(TESSARIL_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
find_program(TESSARIL_WINESERVER NAMES wineserver64 wineserver PATHS /usr/lib/wine
             NO_CMAKE_FIND_ROOT_PATH)
if(NOT TESSARIL_WINE OR NOT TESSARIL_WINESERVER)
    message(FATAL_ERROR "The Windows tests run under Wine: install Debian's wine64 package")
endif()

set(TESSARIL_WINE_PREFIX ${CMAKE_BINARY_DIR}/wineprefix)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${CMAKE_BINARY_DIR}/wine-run @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)

# The prefix is made once, by the build, so that the first test does not
# pay for it (wineboot takes a while the first time).
add_custom_command(
    OUTPUT ${TESSARIL_WINE_PREFIX}/tessaril-ready
    COMMAND ${CMAKE_BINARY_DIR}/wine-run --prepare
    COMMENT "Preparing the Wine prefix for the Windows tests"
    VERBATIM)
add_custom_target(tessaril_wine_prefix ALL DEPENDS ${TESSARIL_WINE_PREFIX}/tessaril-ready)

# Discovery lists the tests at ctest time, through Wine, so building needs no Wine.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
