# Cross build for 64-bit Windows with Debian's MinGW-w64 toolchain (the
# posix thread model, which std::thread and std::mutex need). Everything is
# linked statically so that a test executable runs under Wine, or on a bare
# Windows machine, without any DLL beside it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TESSARIL_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TESSARIL_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TESSARIL_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TESSARIL_MINGW_TRIPLET}-windres)

# Libraries and headers for the target only; programs from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${TESSARIL_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The static zlib (libz.a), not the import library of zlib1.dll.
set(ZLIB_USE_STATIC_LIBS ON)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Test executables run under Wine, through a wrapper that the build
# configures (it keeps Wine quiet and its prefix inside the build tree).
set(TESSARIL_WINE_TESTS ON)

# The static Qt that scripts/qt-windows builds and caches; it prints the
# folder, which reaches here as TESSARIL_QT_WINDOWS (cache or environment).
# Qt's host tools (moc, rcc, uic) are Debian's, of the same version.
if(NOT TESSARIL_QT_WINDOWS AND DEFINED ENV{TESSARIL_QT_WINDOWS})
    set(TESSARIL_QT_WINDOWS "$ENV{TESSARIL_QT_WINDOWS}")
endif()
if(TESSARIL_QT_WINDOWS)
    # A path inside a find root is searched as it is, not moved under it.
    list(PREPEND CMAKE_FIND_ROOT_PATH "${TESSARIL_QT_WINDOWS}")
    list(PREPEND CMAKE_PREFIX_PATH "${TESSARIL_QT_WINDOWS}")
    set(QT_HOST_PATH /usr)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TESSARIL_QT_WINDOWS)
