# libjpeg with libjpeg-turbo's extended colour spaces: the decoder writes Qt's 32-bit
# pixels straight from libjpeg as JCS_EXT_BGRA / JCS_EXT_ARGB, which plain IJG libjpeg and
# its other forks do not have. Any other libjpeg is refused here, at configure time, rather
# than by the compiler deep in the build.
find_package(JPEG REQUIRED)
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_INCLUDES ${JPEG_INCLUDE_DIRS})
check_cxx_source_compiles([[
    #include <cstdio>
    #include <jpeglib.h>
    int main() { return JCS_EXT_BGRA + JCS_EXT_ARGB; }
]] ZL_JPEG_HAS_EXTENDED_COLOUR_SPACES)
unset(CMAKE_REQUIRED_INCLUDES)
if(NOT ZL_JPEG_HAS_EXTENDED_COLOUR_SPACES)
    message(FATAL_ERROR "The JPEG library found (${JPEG_LIBRARIES}) is not libjpeg-turbo: it has no "
                        "JCS_EXT_BGRA. Install libjpeg-turbo's development files "
                        "(Debian: libjpeg62-turbo-dev).")
endif()
