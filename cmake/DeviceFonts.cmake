# The fonts a phone has of its own, behind those that the game brings: fontconfig is told of these alone. It matches
# every new size of a font among all the fonts that it knows, under all of its rules, and with a desktop's hundreds
# that costs a screen's first frame several milliseconds for each size it has not shown before.
find_program(FC_LIST fc-list REQUIRED)
set(OMBRIX_DEVICE_FONTS "Roboto" "Noto Color Emoji" "Noto Sans CJK JP"
    CACHE STRING "The families of the phone's own fonts, from the packages of tools/scripts/packages.txt")
set(OMBRIX_DEVICE_FONTS_DIR ${OMBRIX_ASSETS_DIR}/device-fonts)

file(REMOVE_RECURSE ${OMBRIX_DEVICE_FONTS_DIR}/files)
file(MAKE_DIRECTORY ${OMBRIX_DEVICE_FONTS_DIR}/files)
foreach(family IN LISTS OMBRIX_DEVICE_FONTS)
    execute_process(COMMAND ${FC_LIST} ${family} file OUTPUT_VARIABLE listed COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "[^\n]+" lines "${listed}")
    if(NOT lines)
        message(FATAL_ERROR "No font of the family ${family} is installed")
    endif()
    foreach(line IN LISTS lines)
        string(REGEX REPLACE ":[ ]*$" "" file "${line}")
        get_filename_component(name ${file} NAME)
        file(CREATE_LINK ${file} ${OMBRIX_DEVICE_FONTS_DIR}/files/${name} SYMBOLIC)
    endforeach()
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/fonts.conf.in ${OMBRIX_DEVICE_FONTS_DIR}/fonts.conf @ONLY)
