# Building the programs and their tests for 64-bit Windows with Debian's MinGW-w64, against
# the libraries scripts/windows/build-toolchain put into one prefix:
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=packaging/windows/mingw.cmake
#       [-DLUMO_MINGW_PREFIX=/opt/lumo-mingw] [-DLUMO_MINGW_QT_PREFIX=...]
# The build machine runs the tools: moc, rcc and uic from the prefix, lrelease from Debian's
# qttools5-dev-tools.
set(LUMO_MINGW_PREFIX /opt/lumo-mingw CACHE PATH "The prefix holding the Windows libraries")
# Qt for Windows, when it is installed apart from the other libraries.
set(LUMO_MINGW_QT_PREFIX ${LUMO_MINGW_PREFIX} CACHE PATH "The prefix holding Qt for Windows")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LUMO_MINGW_PREFIX LUMO_MINGW_QT_PREFIX)
set(CMAKE_PREFIX_PATH ${LUMO_MINGW_QT_PREFIX} ${LUMO_MINGW_PREFIX})
include(${CMAKE_CURRENT_LIST_DIR}/mingw-libraries.cmake)

# pkg-config (FreeType, Graphviz) reads the prefix's own files, never the build machine's.
set(ENV{PKG_CONFIG_LIBDIR} ${LUMO_MINGW_PREFIX}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# The catalogues are compiled on the build machine; the prefix's Qt has no Linguist tools.
set(Qt5LinguistTools_DIR /usr/lib/x86_64-linux-gnu/cmake/Qt5LinguistTools
    CACHE PATH "The build machine's Qt Linguist tools")

# ctest runs the test programs under Wine, with the DLLs found as an installed copy finds them.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../../tests/windows/run-under-wine)
