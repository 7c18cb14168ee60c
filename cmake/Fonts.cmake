# Links data/fonts/<face> to a font of a Debian package. No font is copied, so each stays with its licence.
function(add_font face file package)
    find_file(installed ${file} REQUIRED NO_CACHE
        PATHS /usr/share/fonts /usr/share/fonts-droid-fallback
        PATH_SUFFIXES opentype/bebas-neue truetype/roboto/unhinted/RobotoTTF truetype/dejavu truetype)
    cmake_path(GET file EXTENSION extension)
    file(MAKE_DIRECTORY ${ARMAVOX_DATA_DIR}/fonts)
    file(CREATE_LINK ${installed} ${ARMAVOX_DATA_DIR}/fonts/${face}${extension} SYMBOLIC)
    set_property(GLOBAL APPEND PROPERTY ARMAVOX_FONT_PACKAGES ${package})
endfunction()

add_font(title BebasNeue-Bold.otf fonts-bebas-neue)
add_font(body Roboto-Regular.ttf fonts-roboto-unhinted)
add_font(bodyBold Roboto-Bold.ttf fonts-roboto-unhinted)
# For the names that users give their weapons.
add_font(eastAsian DroidSansFallback.ttf fonts-droid-fallback)
add_font(otherScripts DejaVuSans-Bold.ttf fonts-dejavu-core)
