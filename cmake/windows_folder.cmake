# The Windows program folder that the MSI installs and the portable ZIP holds
# (cmake --install, then scripts/windows-package): the program and its launcher, Qt's
# libraries and plugins, the mingw runtime, qt.conf, Qt's Ukrainian texts, the free faces
# the forms are set in, the licences, and the content beside the program, since a program
# started from its folder reads the content from there. There is no windeployqt on a Linux
# machine, so the folder is laid out here.
include(${PROJECT_SOURCE_DIR}/cmake/shipped_faces.cmake)

find_package(Qt6 REQUIRED COMPONENTS Core)
get_target_property(qtCore Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qtBin ${qtCore} DIRECTORY)
get_filename_component(qtPrefix ${qtBin} DIRECTORY)
install(FILES ${qtBin}/Qt6Core.dll ${qtBin}/Qt6Gui.dll ${qtBin}/Qt6Widgets.dll ${qtBin}/Qt6PrintSupport.dll
        DESTINATION .)
install(FILES ${qtPrefix}/plugins/platforms/qwindows.dll DESTINATION plugins/platforms)
install(FILES ${qtPrefix}/plugins/styles/qwindowsvistastyle.dll DESTINATION plugins/styles)
install(FILES /usr/share/qt6/translations/qtbase_uk.qm DESTINATION translations)

# The C++ runtime of the compiler that built the program.
include(${PROJECT_SOURCE_DIR}/cmake/mingw_runtime.cmake)
install(FILES ${ZL_MINGW_RUNTIME} DESTINATION .)

file(WRITE ${CMAKE_BINARY_DIR}/qt.conf "[Paths]\nPrefix = .\nPlugins = plugins\nTranslations = translations\n")
install(FILES ${CMAKE_BINARY_DIR}/qt.conf DESTINATION .)
install(FILES ${ZL_SHIPPED_FACES} DESTINATION fonts)

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)
install(FILES /usr/share/doc/fonts-liberation/copyright DESTINATION licences RENAME fonts-liberation.txt)
install(FILES /usr/share/doc/fonts-dejavu-core/copyright DESTINATION licences RENAME fonts-dejavu.txt)
install(FILES /usr/share/doc/libjpeg62-turbo/copyright DESTINATION licences RENAME libjpeg-turbo.txt)
install(FILES /usr/share/doc/libqt6core6/copyright DESTINATION licences RENAME qt.txt)
install(FILES ${ZL_WINDOWS_ICON} DESTINATION .)
