# Run by cmake --install: copies into the install folder every DLL that an installed program,
# DLL or plugin imports and that is not one of Windows' own, looking in
# LUMO_RUNTIME_FOLDERS; imports are read with LUMO_OBJDUMP. Windows finds a program's DLLs
# in the program's own folder, so the copies go to the top, and only those there count.
# An import found nowhere stops the install with its name and who needs it.
cmake_policy(PUSH)
cmake_policy(VERSION 3.16)
set(top "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

# Windows' own libraries, never shipped.
set(system_dlls "^(api-ms-win-.*|ext-ms-.*|advapi32|bcrypt|comctl32|comdlg32|crypt32|d2d1\
|d3d9|d3d11|dbghelp|dwmapi|dwrite|dxgi|gdi32|imm32|iphlpapi|kernel32|mpr|msvcrt|netapi32\
|ntdll|ole32|oleaut32|opengl32|psapi|rpcrt4|secur32|setupapi|shcore|shell32|shlwapi\
|user32|userenv|uxtheme|version|winmm|winspool|ws2_32|wtsapi32)\\.(dll|drv)$")

# Windows matches DLL names without regard to case.
foreach(folder ${LUMO_RUNTIME_FOLDERS})
    file(GLOB found "${folder}/*.dll")
    foreach(dll ${found})
        get_filename_component(name ${dll} NAME)
        string(TOLOWER ${name} key)
        if(NOT DEFINED available_${key})
            set(available_${key} ${dll})
        endif()
    endforeach()
endforeach()

file(GLOB present RELATIVE "${top}" "${top}/*.dll")
string(TOLOWER "${present}" present)
file(GLOB_RECURSE pending "${top}/*.exe" "${top}/*.dll")
set(missing "")
while(pending)
    list(GET pending 0 file)
    list(REMOVE_AT pending 0)
    execute_process(COMMAND ${LUMO_OBJDUMP} -p ${file} OUTPUT_VARIABLE dump RESULT_VARIABLE status)
    if(status)
        message(FATAL_ERROR "${LUMO_OBJDUMP} cannot read ${file}")
    endif()
    string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
    foreach(import ${imports})
        string(REGEX REPLACE "^DLL Name: *" "" name "${import}")
        string(TOLOWER "${name}" key)
        if(key IN_LIST present OR key MATCHES "${system_dlls}")
            continue()
        endif()
        if(NOT DEFINED available_${key})
            get_filename_component(needer ${file} NAME)
            list(APPEND missing "${name} (imported by ${needer})")
            list(APPEND present ${key})
            continue()
        endif()
        file(INSTALL ${available_${key}} DESTINATION "${top}")
        get_filename_component(copy ${available_${key}} NAME)
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(COMMAND ${LUMO_STRIP} "${top}/${copy}")
        endif()
        list(APPEND present ${key})
        list(APPEND pending "${top}/${copy}")
    endforeach()
endwhile()
if(missing)
    string(REPLACE ";" "\n  " missing "${missing}")
    message(FATAL_ERROR "These DLLs are neither Windows' own nor found in ${LUMO_RUNTIME_FOLDERS}:\n  ${missing}")
endif()
cmake_policy(POP)
