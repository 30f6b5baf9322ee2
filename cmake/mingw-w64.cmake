# Cross build for 64-bit Windows on Debian: mingw-w64's GCC with posix threads
# (g++-mingw-w64-x86-64-posix), which std::thread and std::mutex need. The Windows
# libraries (Qt, libjpeg-turbo, GoogleTest) are those that scripts/windows-deps builds,
# found in $ZL_WINDOWS_DEPS, by default in the user's cache folder.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZL_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZL_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZL_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ZL_MINGW_TRIPLE}-windres)
set(CMAKE_ASM_NASM_COMPILER nasm)

if(DEFINED ENV{ZL_WINDOWS_DEPS})
    set(ZL_WINDOWS_DEPS $ENV{ZL_WINDOWS_DEPS})
elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(ZL_WINDOWS_DEPS $ENV{XDG_CACHE_HOME}/zorelad/windows-deps)
else()
    set(ZL_WINDOWS_DEPS $ENV{HOME}/.cache/zorelad/windows-deps)
endif()

# The Windows libraries and the mingw sysroot, and nothing of the build machine's own, are
# found for the target; programs (Qt's host tools among them) come from the build machine.
set(CMAKE_FIND_ROOT_PATH ${ZL_WINDOWS_DEPS} /usr/${ZL_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Debian's Qt of the same version gives moc, rcc and uic.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)
