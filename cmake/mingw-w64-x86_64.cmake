# Cross build for Windows x86-64 with Debian's MinGW-w64 (the posix thread
# model: GoogleTest needs std::mutex). Programs link their runtime statically,
# so that they run under wine, or on a Windows machine, without MinGW's DLLs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZEVIDO_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZEVIDO_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZEVIDO_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${ZEVIDO_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ZEVIDO_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# MinGW's GCC 12 warns at -O2 that std::string members of aggregates that are
# initialised may be used uninitialised; the native build keeps the check.
set(CMAKE_CXX_FLAGS_INIT -Wno-maybe-uninitialized)

# MinGW supplies some POSIX headers (unistd.h and others) that Microsoft's
# compiler lacks; the stand-ins in this folder fail our own code on them, as
# a native build with that compiler would (GoogleTest's sources use them
# rightly under MinGW and do not see them).
set(ZEVIDO_POSIX_HEADER_GUARD ${CMAKE_CURRENT_LIST_DIR}/msvc_absent)

# Test discovery and CTest run the programs through wine, in a prefix of the
# build folder's own (root and ordinary users alike, no display needed; the
# user's own prefix is left alone).
find_program(ZEVIDO_WINE wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${CMAKE_BINARY_DIR}/wine WINEDEBUG=-all
    WINEDLLOVERRIDES=mscoree,mshtml= ${ZEVIDO_WINE})
