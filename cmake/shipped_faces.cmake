# The free faces that the forms and the drawing surface are set in (Debian's
# fonts-liberation and fonts-dejavu-core). Where the system has no such faces, as on
# Windows, they ship beside the program in the folder "fonts".
set(ZL_SHIPPED_FACES "")
foreach(face
        liberation/LiberationSans-Regular.ttf liberation/LiberationSans-Bold.ttf
        liberation/LiberationSans-Italic.ttf liberation/LiberationSans-BoldItalic.ttf
        liberation/LiberationSerif-Regular.ttf liberation/LiberationSerif-Bold.ttf
        liberation/LiberationSerif-Italic.ttf liberation/LiberationSerif-BoldItalic.ttf
        liberation/LiberationSansNarrow-Regular.ttf liberation/LiberationSansNarrow-Bold.ttf
        liberation/LiberationSansNarrow-Italic.ttf liberation/LiberationSansNarrow-BoldItalic.ttf
        dejavu/DejaVuSans.ttf dejavu/DejaVuSans-Bold.ttf)
    set(path /usr/share/fonts/truetype/${face})
    if(NOT EXISTS ${path})
        message(FATAL_ERROR "${path} is missing: install fonts-liberation and fonts-dejavu-core")
    endif()
    list(APPEND ZL_SHIPPED_FACES ${path})
endforeach()
