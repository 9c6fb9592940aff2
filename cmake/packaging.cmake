# The packages that players install, made by CPack (scripts/package runs it):
# on Windows a zip with the one static program, its read-me and licences; on
# Debian a .deb whose library dependencies dpkg-shlibdeps works out.
set(CPACK_PACKAGE_NAME tessaril-editor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tessaril Editor")
set(CPACK_PACKAGE_CONTACT
    "Tessaril Editor maintainers <maintainers@users.noreply.c-seed-cb48eaf0.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "party editor for Tessaril save states of SNES emulators")
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR}/packages)
# Only what install() rules name for the program, not GoogleTest's.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};editor;/")

set(TESSARIL_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

if(WIN32)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_FILE_NAME tessaril-editor-${PROJECT_VERSION}-windows-x64)
    # Unzipped, everything sits in one folder named like the zip.
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
    # Which Debian source the Qt inside was built from, for the read-me.
    set(TESSARIL_QT_SOURCE_VERSION ${Qt6_VERSION})
    if(EXISTS ${TESSARIL_QT_WINDOWS}/licences/source-version.txt)
        file(STRINGS ${TESSARIL_QT_WINDOWS}/licences/source-version.txt TESSARIL_QT_SOURCE_VERSION
             LIMIT_COUNT 1)
    endif()
    # Read-me and licences with Windows line ends, for Notepad of old.
    configure_file(${TESSARIL_PACKAGING_DIR}/windows/README.txt
                   ${PROJECT_BINARY_DIR}/packaging/README.txt NEWLINE_STYLE CRLF)
    install(FILES ${PROJECT_BINARY_DIR}/packaging/README.txt DESTINATION . COMPONENT editor)
    if(EXISTS ${PROJECT_SOURCE_DIR}/LICENSE)
        configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}/packaging/LICENSE.txt
                       COPYONLY)
        install(FILES ${PROJECT_BINARY_DIR}/packaging/LICENSE.txt DESTINATION . COMPONENT editor)
    endif()
    # Qt is linked into the program, so its licences go with it.
    if(EXISTS ${TESSARIL_QT_WINDOWS}/licences)
        install(DIRECTORY ${TESSARIL_QT_WINDOWS}/licences/ DESTINATION licences/Qt
                COMPONENT editor)
    endif()
else()
    set(CPACK_GENERATOR DEB)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION utils)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    set(CPACK_PACKAGE_DESCRIPTION "Tessaril Editor opens a save state of the SNES game Tessaril
made by ZSNES, Snes9x or RetroArch, shows the party's names, money and
characters, and saves the edits back, keeping the original beside it. It can
also edit the party while the game runs in RetroArch.")
    # The libraries the program links are found by dpkg-shlibdeps. Qt loads
    # its platform plugin (the X11 one) at run time, where no scan sees it.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
    # The window is laid out for Arial's metrics; Liberation Sans has them.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")

    # Debian wants a copyright file and a compressed changelog in the doc folder.
    set(doc share/doc/tessaril-editor)
    set(out ${PROJECT_BINARY_DIR}/packaging)
    configure_file(${TESSARIL_PACKAGING_DIR}/debian/copyright.in ${out}/copyright @ONLY)
    if(EXISTS ${PROJECT_SOURCE_DIR}/LICENSE)
        file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
        file(APPEND ${out}/copyright "\n${licence}")
    endif()
    install(FILES ${out}/copyright DESTINATION ${doc} COMPONENT editor)
    string(TIMESTAMP TESSARIL_PACKAGE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
    configure_file(${TESSARIL_PACKAGING_DIR}/debian/changelog.in ${out}/changelog @ONLY)
    file(ARCHIVE_CREATE OUTPUT ${out}/changelog.gz PATHS ${out}/changelog
         FORMAT raw COMPRESSION GZip COMPRESSION_LEVEL 9 MTIME 0)
    install(FILES ${out}/changelog.gz DESTINATION ${doc} COMPONENT editor)
    configure_file(${TESSARIL_PACKAGING_DIR}/debian/tessaril-editor.1.in ${out}/tessaril-editor.1
                   @ONLY)
    file(ARCHIVE_CREATE OUTPUT ${out}/tessaril-editor.1.gz PATHS ${out}/tessaril-editor.1
         FORMAT raw COMPRESSION GZip COMPRESSION_LEVEL 9 MTIME 0)
    install(FILES ${out}/tessaril-editor.1.gz DESTINATION share/man/man1 COMPONENT editor)
endif()

include(CPack)
