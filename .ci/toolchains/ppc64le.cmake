# Linux on ppc64le, built with Debian's cross compiler and run under qemu-user.
set(pelvarin_processor ppc64le)
set(pelvarin_triple powerpc64le-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-ppc64le -L /usr/powerpc64le-linux-gnu)
