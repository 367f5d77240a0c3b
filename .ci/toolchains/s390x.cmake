# Linux on s390x, built with Debian's cross compiler and run under qemu-user.
set(pelvarin_processor s390x)
set(pelvarin_triple s390x-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-s390x -L /usr/s390x-linux-gnu)
