# Shared part of the Linux cross toolchains: Debian's cross compiler for
# pelvarin_triple, its libraries under /usr/<triple>, and the emulator (if
# any) that CMake and CTest put before every program they run.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${pelvarin_processor})
set(CMAKE_C_COMPILER ${pelvarin_triple}-gcc)
set(CMAKE_CXX_COMPILER ${pelvarin_triple}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${pelvarin_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
