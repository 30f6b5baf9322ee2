# The C++ runtime DLLs of the mingw compiler that builds the program, in ZL_MINGW_RUNTIME:
# the program folder ships them, and Wine finds them for the test programs.
set(ZL_MINGW_RUNTIME "")
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
        message(FATAL_ERROR "The compiler has no ${runtime}")
    endif()
    get_filename_component(found "${found}" REALPATH)
    list(APPEND ZL_MINGW_RUNTIME ${found})
endforeach()
