cmake_minimum_required(VERSION 3.16)
# Builds the three outputs of the examples with lumo and reads them back with lumo dump.
# Called with -DLUMO=... -DEXAMPLES=... -DOUT=... [-DRUNNER=...] (the program that runs lumo:
# Wine for the Windows build).
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")

function(lumo)
    execute_process(COMMAND ${RUNNER} "${LUMO}" ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out
        ERROR_VARIABLE err)
    if(status)
        message(FATAL_ERROR "lumo ${ARGN}: exit ${status}\n${err}")
    endif()
    set(output "${out}" PARENT_SCOPE)
endfunction()

function(expect text)
    foreach(line ${ARGN})
        string(FIND "${text}" "${line}\n" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "missing line '${line}' in:\n${text}")
        endif()
    endforeach()
endfunction()

lumo(zaf "${EXAMPLES}/zaf/lumo.prozaf" -o "${OUT}/icons.ZAF")
lumo(dump "${OUT}/icons.ZAF")
expect("${output}" "format zaf" "header.fonts 3" "font[0].chars 8" "font[2].secury 0x00"
    "font[2].chars 8")
string(REGEX MATCHALL "char\\[0x3[0-7]\\]" characters "${output}")
list(LENGTH characters count)
if(NOT count EQUAL 24)
    message(FATAL_ERROR "expected 24 characters keyed 0x30 ... 0x37, found ${count}")
endif()

# Read back, the example draws the guide's picture of it, pixel for pixel.
lumo(render "${OUT}/icons.ZAF" -o "${OUT}/sheet.png")
file(READ "${OUT}/sheet.png" drawn HEX)
file(READ "${EXAMPLES}/../docs/images/zaf-example-sheet.png" shown HEX)
if(NOT drawn STREQUAL shown)
    message(FATAL_ERROR "docs/images/zaf-example-sheet.png is not lumo render's sheet of "
        "examples/zaf: docs/make-screenshots draws it again")
endif()
lumo(render "${OUT}/icons.ZAF" --font 2 --key 37 -o "${OUT}/one.png")

# The icon-font example made by lumo glyphs: Font Awesome keyed from 0x41, Material Icons
# keyed by its key map.
lumo(zaf "${EXAMPLES}/iconfont/lumo.prozaf" -o "${OUT}/iconfont.ZAF")
lumo(dump "${OUT}/iconfont.ZAF")
expect("${output}" "format zaf" "header.fonts 2" "font[0].chars 16" "font[1].chars 6")
foreach(key 41 50 30 35)
    string(FIND "${output}" "char[0x${key}]" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the icon-font example has no character 0x${key}")
    endif()
endforeach()
lumo(render "${OUT}/iconfont.ZAF" -o "${OUT}/iconfont.png")

lumo(hmi "${EXAMPLES}/touch/LMprj.hmi" -o "${OUT}/HmiConfig.bin")
lumo(dump "${OUT}/HmiConfig.bin")
expect("${output}" "format hmi" "records 5"
    "record[0] page=0 left=40 top=180 right=219 bottom=239 picNum=1 catoonNum=3 commond=0x0101")
file(READ "${OUT}/HmiConfig.bin" built HEX)
file(READ "${EXAMPLES}/kpx/13.bin" shipped HEX)
if(NOT built STREQUAL shipped)
    message(FATAL_ERROR "examples/kpx/13.bin is not the touch example's device file")
endif()

# The touch example's page graph: page 0 leads to 1 and 2, both lead back, page 3 is the
# pressed look of page 0's buttons; nothing is unreachable or missing.
lumo(flow "${EXAMPLES}/touch/LMprj.hmi" -o "${OUT}/flow.dot")
file(READ "${OUT}/flow.dot" flow)
# A semicolon would split the lines into lists.
string(REPLACE ";" "" flow "${flow}")
expect("${flow}" "    p0 [label=\"page 0\\nstart\", penwidth=2]"
    "    p3 [label=\"page 3\\npressed look\"]" "    p0 -> p1 [label=\"0x0101\"]"
    "    p2 -> p0 [label=\"0x0300\"]" "    p0 -> p3 [style=dashed, arrowhead=empty]")
if(flow MATCHES "unreachable|missing")
    message(FATAL_ERROR "the touch example has unreachable or missing pages:\n${flow}")
endif()
lumo(flow "${OUT}/HmiConfig.bin" -o "${OUT}/flow.svg")
lumo(flow "${EXAMPLES}/touch/LMprj.hmi" -o "${OUT}/flow.png")
lumo(render "${OUT}/HmiConfig.bin" --pages "${EXAMPLES}/touch/images" -o "${OUT}/pages")
foreach(file flow.svg flow.png pages/0.png pages/1.png pages/2.png pages/3.png)
    if(NOT EXISTS "${OUT}/${file}")
        message(FATAL_ERROR "lumo flow and lumo render of the touch example gave no ${file}")
    endif()
endforeach()

lumo(kpx --touch "${EXAMPLES}/kpx/13.bin" --var "${EXAMPLES}/kpx/14.bin"
    --time 2026-12-10T12:00:00 -o "${OUT}/start.KPX")
lumo(dump "${OUT}/start.KPX")
expect("${output}" "format kpx" "header.highest_page 2" "page[0].variable_records 2"
    "page[0].touch_records 2" "page[2].touch_records 1")
file(REMOVE_RECURSE "${OUT}")
