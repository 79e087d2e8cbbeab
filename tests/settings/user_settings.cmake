# Prints the settings of the user running the suite (every file under Lumo in the user's
# configuration folder, with its hash) to PRINT (MODE=save), or fails when they differ from
# that print (MODE=compare).
# CONFIG names the configuration folder where it is not the Linux one (Windows' AppData).
if(DEFINED CONFIG)
    set(config "${CONFIG}")
elseif(DEFINED ENV{XDG_CONFIG_HOME} AND NOT "$ENV{XDG_CONFIG_HOME}" STREQUAL "")
    set(config "$ENV{XDG_CONFIG_HOME}")
else()
    set(config "$ENV{HOME}/.config")
endif()
set(folder "${config}/Lumo")

set(print "settings of ${folder}\n")
file(GLOB_RECURSE files LIST_DIRECTORIES false "${folder}/*")
list(SORT files)
foreach(file IN LISTS files)
    file(SHA256 "${file}" hash)
    string(APPEND print "${file} ${hash}\n")
endforeach()

if(MODE STREQUAL "save")
    file(WRITE "${PRINT}" "${print}")
elseif(MODE STREQUAL "compare")
    file(READ "${PRINT}" before)
    if(NOT before STREQUAL print)
        message(FATAL_ERROR "The test suite changed the user's own settings.\nBefore:\n${before}\nAfter:\n${print}")
    endif()
else()
    message(FATAL_ERROR "MODE must be save or compare")
endif()
