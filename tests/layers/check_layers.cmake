# The format and document libraries hold byte layouts, pure algorithms and projects as plain
# values: no widget, no scene, no prompt. Fails naming every include that breaks that.
file(GLOB_RECURSE sources
    ${SOURCE_DIR}/drawing/records/*.h ${SOURCE_DIR}/drawing/records/*.cpp
    ${SOURCE_DIR}/zaftool/document/*.h ${SOURCE_DIR}/zaftool/document/*.cpp
    ${SOURCE_DIR}/zaftool/sheets/*.h ${SOURCE_DIR}/zaftool/sheets/*.cpp
    ${SOURCE_DIR}/zaftool/format/*.h ${SOURCE_DIR}/zaftool/format/*.cpp
    ${SOURCE_DIR}/touchtool/format/*.h ${SOURCE_DIR}/touchtool/format/*.cpp
    ${SOURCE_DIR}/kpxtool/format/*.h ${SOURCE_DIR}/kpxtool/format/*.cpp)
if(NOT sources)
    message(FATAL_ERROR "no format sources found below ${SOURCE_DIR}")
endif()
set(forbidden "#include [<\"](QtWidgets|QWidget|QGraphics[A-Za-z]*|QApplication|QDialog|QMessageBox|QFileDialog|QAction|drawscene\\.h|graphics[a-z]*\\.h|prompt\\.h|title\\.h)")
set(found "")
foreach(source ${sources})
    file(STRINGS ${source} lines REGEX "${forbidden}")
    foreach(line ${lines})
        file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
        string(APPEND found "\n  ${name}: ${line}")
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "format or document code includes window or scene headers:${found}")
endif()

# The glyph JPEG code is layered: the encoder at the bottom, the size probe on it, the quality
# search on both, and the conversion of files on top. No layer includes one above it.
set(jpeg_layers jpegencoder jpegsizeprobe qualitysearch bmptojpeg)
set(found "")
set(above ${jpeg_layers})
foreach(layer ${jpeg_layers})
    list(REMOVE_AT above 0)
    if(NOT above)
        break()
    endif()
    string(REPLACE ";" "|" names "${above}")
    foreach(source ${SOURCE_DIR}/zaftool/format/${layer}.h ${SOURCE_DIR}/zaftool/format/${layer}.cpp)
        file(STRINGS ${source} lines REGEX "#include \"(${names})\\.h\"")
        foreach(line ${lines})
            file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
            string(APPEND found "\n  ${name}: ${line}")
        endforeach()
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "glyph JPEG code includes a layer built on it:${found}")
endif()
