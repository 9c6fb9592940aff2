# Installs the build into a scratch prefix and checks that a desktop finds
# the program, its launcher entry and its icon there.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P check_install.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

foreach(path
        bin/tessaril-editor
        share/applications/tessaril-editor.desktop
        share/mime/packages/tessaril-editor.xml
        share/icons/hicolor/16x16/apps/tessaril-editor.png
        share/icons/hicolor/32x32/apps/tessaril-editor.png
        share/icons/hicolor/128x128/apps/tessaril-editor.png)
    if(NOT EXISTS "${PREFIX}/${path}")
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()

file(STRINGS "${PREFIX}/share/applications/tessaril-editor.desktop" entry)
foreach(line "Exec=tessaril-editor %f" "Icon=tessaril-editor" "Type=Application")
    list(FIND entry "${line}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "the desktop entry lacks '${line}'")
    endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
