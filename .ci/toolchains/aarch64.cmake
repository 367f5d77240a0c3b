# Linux on aarch64, built with Debian's cross compiler and run under qemu-user.
set(pelvarin_processor aarch64)
set(pelvarin_triple aarch64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-aarch64 -L /usr/aarch64-linux-gnu)
