# The licences of everything shipped beside the programs, in licences/: each library's
# copyright file as Debian records it, from the source package the toolchain built it from
# (or, once the toolchain's work folder is removed, the build machine's package of the same
# source), the licence texts those files refer to, and README.txt naming each source.
set(licence_readme ${CMAKE_CURRENT_BINARY_DIR}/licences-README.txt)
file(WRITE ${licence_readme}
    "Lumo resource tools ships these libraries beside its programs. Each file here holds a\r\n"
    "library's copyright and licence as Debian records them; the library was built from the\r\n"
    "Debian source package named, whose source is at https://sources.debian.org/src/PACKAGE/VERSION/\r\n\r\n")

# The Debian source package and version of an installed binary package, or empty.
function(lumo_debian_source package result)
    execute_process(COMMAND dpkg-query -W "-f=\${source:Package} \${source:Version}" ${package}
        OUTPUT_VARIABLE source RESULT_VARIABLE status ERROR_QUIET)
    if(status)
        set(source "")
    endif()
    set(${result} "${source}" PARENT_SCOPE)
endfunction()

# lumo_licence(FILE_NAME WHAT [LIBRARY toolchain-name SOURCE debian-source] PACKAGE debian-binary)
function(lumo_licence name what)
    cmake_parse_arguments(ARG "" "LIBRARY;SOURCE;PACKAGE" "" ${ARGN})
    set(candidates "")
    set(origin "")
    foreach(prefix ${LUMO_MINGW_QT_PREFIX} ${LUMO_MINGW_PREFIX})
        if(ARG_LIBRARY AND NOT origin AND EXISTS ${prefix}/built/${ARG_LIBRARY})
            file(STRINGS ${prefix}/built/${ARG_LIBRARY} version LIMIT_COUNT 1)
            string(REPLACE ":" "_" folder_version "${version}")
            list(APPEND candidates ${prefix}/work/${ARG_SOURCE}-${folder_version}/debian/copyright)
            set(origin "${ARG_SOURCE} ${version}")
        endif()
    endforeach()
    list(APPEND candidates /usr/share/doc/${ARG_PACKAGE}/copyright)
    if(NOT origin)
        lumo_debian_source(${ARG_PACKAGE} origin)
    endif()
    foreach(candidate ${candidates})
        if(EXISTS ${candidate})
            install(FILES ${candidate} DESTINATION licences RENAME ${name}.txt)
            file(APPEND ${licence_readme} "${name}.txt: ${what}\r\n    Debian source package ${origin}\r\n")
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "No copyright file for ${what}: none of ${candidates} exists "
        "(install the Debian package ${ARG_PACKAGE})")
endfunction()

lumo_licence(Qt "Qt 5 (Qt5Core, Qt5Gui, Qt5Widgets and the plugins)"
    LIBRARY qtbase SOURCE qtbase-opensource-src PACKAGE libqt5core5a)
lumo_licence(Qt-SVG "Qt 5 SVG (Qt5Svg, the SVG image and icon plugins)"
    LIBRARY qtsvg SOURCE qtsvg-opensource-src PACKAGE libqt5svg5)
lumo_licence(Qt-translations "Qt's Chinese catalogue (translations/qtbase_zh_CN.qm)"
    PACKAGE qttranslations5-l10n)
lumo_licence(OpenCV "OpenCV (libopencv_core, libopencv_imgproc, libopencv_imgcodecs)"
    LIBRARY opencv SOURCE opencv PACKAGE libopencv-core406)
lumo_licence(libjpeg-turbo "libjpeg-turbo (libjpeg-62.dll)"
    LIBRARY libjpeg SOURCE libjpeg-turbo PACKAGE libjpeg62-turbo)
lumo_licence(FreeType "FreeType (libfreetype.dll)"
    LIBRARY freetype SOURCE freetype PACKAGE libfreetype6)
lumo_licence(libpng "libpng (libpng16.dll)" LIBRARY libpng SOURCE libpng1.6 PACKAGE libpng16-16)
lumo_licence(zlib "zlib (libzlib.dll)" LIBRARY zlib SOURCE zlib PACKAGE zlib1g)
lumo_licence(TRE "TRE (libtre-5.dll)" LIBRARY tre SOURCE tre PACKAGE libtre5)
lumo_licence(Graphviz "Graphviz (cgraph, gvc and the dot layout, linked into the programs)"
    LIBRARY graphviz SOURCE graphviz PACKAGE libgvc6)
lumo_licence(GCC-runtime "GCC's runtime (libstdc++-6.dll, libgcc_s_seh-1.dll)"
    PACKAGE gcc-mingw-w64-x86-64-posix-runtime)
lumo_licence(MinGW-w64 "MinGW-w64's POSIX threads (libwinpthread-1.dll)"
    PACKAGE mingw-w64-x86-64-dev)

# The licence texts the copyright files name by their Debian path.
set(texts "")
foreach(text LGPL-2.1 LGPL-3 GPL-2 GPL-3 Apache-2.0 MPL-2.0)
    install(FILES /usr/share/common-licenses/${text} DESTINATION licences RENAME ${text}.txt)
    string(APPEND texts " ${text}.txt")
endforeach()
file(APPEND ${licence_readme} "\r\nThe licence texts these files refer to as /usr/share/common-licenses/NAME:${texts}.\r\n")
install(FILES ${licence_readme} DESTINATION licences RENAME README.txt)
