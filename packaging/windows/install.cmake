# The Windows install folder: the programs with their icons, and beside them everything they
# load (Qt and its plugins, the other libraries, MinGW's runtime), Qt's Chinese catalogue and
# the licences. scripts/windows/package zips this folder and wraps it in the installer.

# Icons and version resources, made from the template per program.
foreach(entry
        "ZAFTool|lumo-zaftool.ico|Icon fonts (*.ZAF) from numbered pictures for Lumo display modules"
        "TouchTool|lumo-touchtool.ico|Touch areas (HmiConfig.bin) for Lumo display modules"
        "KPXTool|lumo-kpxtool.ico|Start-up configuration files (*.KPX) for Lumo display modules"
        "lumo||Lumo resource files on the command line")
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 LUMO_RC_PROGRAM)
    list(GET parts 1 icon)
    list(GET parts 2 LUMO_RC_DESCRIPTION)
    set(LUMO_RC_ICON "")
    if(icon)
        set(LUMO_RC_ICON "1 ICON \"${CMAKE_CURRENT_SOURCE_DIR}/windows/${icon}\"")
    endif()
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${LUMO_RC_PROGRAM}.rc)
    configure_file(windows/program.rc.in ${rc} @ONLY)
    target_sources(${LUMO_RC_PROGRAM} PRIVATE ${rc})
    if(icon)
        set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS
            ${CMAKE_CURRENT_SOURCE_DIR}/windows/${icon})
    endif()
endforeach()

# Qt finds its plugins and its catalogue beside the programs, not in the prefix it was
# built for.
install(FILES windows/qt.conf DESTINATION .)

set(qt_plugins ${LUMO_MINGW_QT_PREFIX}/plugins)
install(FILES ${qt_plugins}/platforms/qwindows.dll DESTINATION platforms)
# Pictures the windows open (PNG and BMP are built into Qt) and SVG icons.
install(FILES ${qt_plugins}/imageformats/qgif.dll ${qt_plugins}/imageformats/qico.dll
    ${qt_plugins}/imageformats/qjpeg.dll ${qt_plugins}/imageformats/qsvg.dll
    DESTINATION imageformats)
install(FILES ${qt_plugins}/iconengines/qsvgicon.dll DESTINATION iconengines)
# Without it the windows are drawn in Qt's own style instead of the system's.
install(FILES ${qt_plugins}/styles/qwindowsvistastyle.dll DESTINATION styles)

# Qt's dialogs and buttons in Chinese, from the build machine's Debian catalogue of the
# same Qt version.
set(LUMO_QT_TRANSLATIONS /usr/share/qt5/translations
    CACHE PATH "The folder holding Qt 5's qtbase_zh_CN.qm (Debian's qttranslations5-l10n)")
if(NOT EXISTS ${LUMO_QT_TRANSLATIONS}/qtbase_zh_CN.qm)
    message(FATAL_ERROR "${LUMO_QT_TRANSLATIONS}/qtbase_zh_CN.qm is missing: "
        "install qttranslations5-l10n (scripts/windows/install-deps) or set LUMO_QT_TRANSLATIONS")
endif()
install(FILES ${LUMO_QT_TRANSLATIONS}/qtbase_zh_CN.qm DESTINATION translations)

include(${CMAKE_CURRENT_LIST_DIR}/licences.cmake)

# Last: every DLL that an installed program, DLL or plugin imports, found where the build
# found them; --strip strips the copies.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
    OUTPUT_VARIABLE gcc_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
    OUTPUT_VARIABLE thread_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(gcc_runtime ${gcc_runtime} DIRECTORY)
get_filename_component(thread_runtime ${thread_runtime} DIRECTORY)
install(CODE "
    set(LUMO_RUNTIME_FOLDERS \"${LUMO_MINGW_QT_PREFIX}/bin;${LUMO_MINGW_PREFIX}/bin;${gcc_runtime};${thread_runtime}\")
    set(LUMO_OBJDUMP \"${CMAKE_OBJDUMP}\")
    set(LUMO_STRIP \"${CMAKE_STRIP}\")
    include(\"${CMAKE_CURRENT_LIST_DIR}/bundle-runtime.cmake\")
")
