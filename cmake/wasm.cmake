# The core built for WebAssembly with Debian's Emscripten (the wasm preset),
# its tests run under Node.

# The static zlib that scripts/wasm-zlib builds from Debian's source and
# caches; it prints the folder, which reaches here as TESSARIL_ZLIB_WASM
# (cache or environment). Emscripten's own zlib port would be downloaded,
# which Debian's frozen Emscripten never does.
if(NOT TESSARIL_ZLIB_WASM AND DEFINED ENV{TESSARIL_ZLIB_WASM})
    set(TESSARIL_ZLIB_WASM "$ENV{TESSARIL_ZLIB_WASM}")
endif()
set(TESSARIL_ZLIB_WASM "${TESSARIL_ZLIB_WASM}"
    CACHE PATH "zlib built for WebAssembly: the folder scripts/wasm-zlib prints")
if(NOT EXISTS "${TESSARIL_ZLIB_WASM}/include/zlib.h" OR
   NOT EXISTS "${TESSARIL_ZLIB_WASM}/lib/libz.a")
    message(FATAL_ERROR "The WebAssembly build needs the zlib that scripts/wasm-zlib builds: "
                        "export TESSARIL_ZLIB_WASM=$(scripts/wasm-zlib)")
endif()
# Emscripten's toolchain searches its own sysroot only; a path inside a find
# root is searched as it is.
list(PREPEND CMAKE_FIND_ROOT_PATH "${TESSARIL_ZLIB_WASM}")
set(ZLIB_ROOT "${TESSARIL_ZLIB_WASM}")

# The core reports failures by throwing, and Emscripten's default turns any
# throw into an abort. Everything is compiled with exceptions, GoogleTest
# and the page's bridge included (CMAKE_CXX_FLAGS reaches every directory,
# where COMPILE_OPTIONS can be cleared), so that a throw passes through any
# of them.
string(APPEND CMAKE_CXX_FLAGS " -fexceptions")

# What every program with the core in it links with: the exceptions'
# runtime, and a heap that grows with the states it holds. The page's
# bridge gets these too; it needs nothing more from the core.
set(TESSARIL_WASM_LINK_OPTIONS -fexceptions -sALLOW_MEMORY_GROWTH=1)
add_link_options(${TESSARIL_WASM_LINK_OPTIONS})

# What a test program adds, for Node only (tests/CMakeLists.txt): the real
# files of the machine rather than a file system in memory, with the times
# it sets put right; an exit code when main returns; and the module compiled
# at once rather than fetched, since Node 18 and later have a fetch that
# takes no file path.
set(TESSARIL_WASM_TEST_LINK_OPTIONS
    -sNODERAWFS=1
    "SHELL:--pre-js ${CMAKE_CURRENT_LIST_DIR}/wasm-node-file-times.js"
    -sEXIT_RUNTIME=1
    -sWASM_ASYNC_COMPILATION=0)

# The test programs run under Node: ctest starts each through it, and test
# discovery lists them through it after the build.
if(TESSARIL_BUILD_TESTS AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    message(FATAL_ERROR "The WebAssembly tests run under Node: install Debian's nodejs package")
endif()
