# Cross-compiling with one of Debian's cross compilers (EQSOLVER_CROSS_TRIPLET,
# e.g. aarch64-linux-gnu, for processor EQSOLVER_CROSS_PROCESSOR), against
# that architecture's libraries unpacked into a private folder
# (EQSOLVER_CROSS_SYSROOT), and running what is built under qemu
# (EQSOLVER_CROSS_QEMU) with the cross compiler's C library. The machine's own
# package configuration is not touched. tests/cross/run.sh sets all four.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${EQSOLVER_CROSS_PROCESSOR})
set(triplet ${EQSOLVER_CROSS_TRIPLET})
set(CMAKE_C_COMPILER ${triplet}-gcc)
set(CMAKE_CXX_COMPILER ${triplet}-g++)
# The configure checks' own projects load this file again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES
  EQSOLVER_CROSS_TRIPLET EQSOLVER_CROSS_PROCESSOR EQSOLVER_CROSS_SYSROOT EQSOLVER_CROSS_QEMU)

set(sysroot ${EQSOLVER_CROSS_SYSROOT})
set(CMAKE_FIND_ROOT_PATH ${sysroot} /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config reads the architecture's .pc files: PKG_CONFIG_SYSROOT_DIR and
# PKG_CONFIG_LIBDIR are set by the caller (tests/cross/run.sh).
# gmp.h is architecture-specific, in the multiarch include folder gmp.pc does not name.
set(CMAKE_CXX_FLAGS_INIT "-isystem ${sysroot}/usr/include/${triplet}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-L${sysroot}/usr/lib/${triplet} -Wl,-rpath-link,${sysroot}/usr/lib/${triplet}")
set(CMAKE_CROSSCOMPILING_EMULATOR
  ${EQSOLVER_CROSS_QEMU} -L /usr/${triplet} -E LD_LIBRARY_PATH=${sysroot}/usr/lib/${triplet})
