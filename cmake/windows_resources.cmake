# The Windows icon, packed from the icon theme's pictures, and the resource script that puts
# it and the version into the program and its launcher (ZL_WINDOWS_RC, with the target
# zl_windows_icon to depend on).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(ZL_WINDOWS_ICON ${CMAKE_BINARY_DIR}/zorelad.ico)
set(pictures "")
foreach(size 16 32 48 256)
    list(APPEND pictures ${PROJECT_SOURCE_DIR}/data/icons/hicolor/${size}x${size}/apps/io.github.zorelad.Zorelad.png)
endforeach()
add_custom_command(OUTPUT ${ZL_WINDOWS_ICON}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/windows_icon.py ${ZL_WINDOWS_ICON} ${pictures}
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/windows_icon.py ${pictures}
    COMMENT "Packing the Windows icon"
    VERBATIM)
add_custom_target(zl_windows_icon DEPENDS ${ZL_WINDOWS_ICON})
set(ZL_WINDOWS_RC ${CMAKE_BINARY_DIR}/zorelad.rc)
configure_file(${PROJECT_SOURCE_DIR}/app/zorelad.rc.in ${ZL_WINDOWS_RC} @ONLY)
