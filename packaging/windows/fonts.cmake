# Windows has no DejaVu Sans, the font of the words on the flow and page pictures and of the
# flow's label measure: the programs bring Debian's copy (fonts-dejavu-core) in a fonts
# folder of their own, found before the installed fonts. The build's bin gets it too, for
# the programs and tests run from there.
set(LUMO_DEJAVU_FOLDER /usr/share/fonts/truetype/dejavu
    CACHE PATH "Where the build machine keeps DejaVu Sans (Debian's fonts-dejavu-core)")
set(LUMO_DEJAVU_COPYRIGHT /usr/share/doc/fonts-dejavu-core/copyright
    CACHE FILEPATH "DejaVu's licence, shipped beside the fonts")
set(program_fonts ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/fonts)
foreach(name DejaVuSans.ttf DejaVuSans-Bold.ttf)
    if(NOT EXISTS ${LUMO_DEJAVU_FOLDER}/${name})
        message(FATAL_ERROR "${LUMO_DEJAVU_FOLDER}/${name} is missing: install fonts-dejavu-core")
    endif()
    configure_file(${LUMO_DEJAVU_FOLDER}/${name} ${program_fonts}/${name} COPYONLY)
    install(FILES ${program_fonts}/${name} DESTINATION ${LUMO_INSTALL_BINDIR}/fonts)
endforeach()
configure_file(${LUMO_DEJAVU_COPYRIGHT} ${program_fonts}/DejaVu-LICENSE.txt COPYONLY)
install(FILES ${program_fonts}/DejaVu-LICENSE.txt DESTINATION ${LUMO_INSTALL_BINDIR}/fonts)
