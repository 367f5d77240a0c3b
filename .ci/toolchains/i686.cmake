# Linux on i686 (32-bit), built with Debian's cross compiler and run natively
# on the 64-bit kernel: the programs name the cross libraries' loader and
# directory, so that no 32-bit system libraries need be installed.
set(pelvarin_processor i686)
set(pelvarin_triple i686-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-Wl,--dynamic-linker=/usr/i686-linux-gnu/lib/ld-linux.so.2 -Wl,-rpath,/usr/i686-linux-gnu/lib")
