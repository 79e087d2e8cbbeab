cmake_minimum_required(VERSION 3.16)
# What lumo makes of each example, for the windows' files to be compared with; beside it a
# copy with one byte changed, which the comparison must see.
# Called with -DLUMO=... -DEXAMPLES=... -DOUT=... -DWRONG=...
file(REMOVE_RECURSE "${OUT}" "${WRONG}")
file(MAKE_DIRECTORY "${OUT}" "${WRONG}")

function(lumo)
    execute_process(COMMAND "${LUMO}" ${ARGN} RESULT_VARIABLE status ERROR_VARIABLE err)
    if(status)
        message(FATAL_ERROR "lumo ${ARGN}: exit ${status}\n${err}")
    endif()
endfunction()

lumo(zaf "${EXAMPLES}/zaf/lumo.prozaf" -o "${OUT}/zaf.ZAF")
lumo(zaf "${EXAMPLES}/iconfont/lumo.prozaf" -o "${OUT}/iconfont.ZAF")
lumo(hmi "${EXAMPLES}/touch/LMprj.hmi" -o "${OUT}/touch.bin")
# The window stamps the time it generates; the test takes that stamp over.
lumo(kpx --touch "${EXAMPLES}/kpx/13.bin" --var "${EXAMPLES}/kpx/14.bin"
    --time 2026-12-10T12:00:00 -o "${OUT}/kpx.KPX")

# The last byte of each file flipped: no stamp or padding the test might set aside.
file(GLOB written RELATIVE "${OUT}" "${OUT}/*")
foreach(name ${written})
    file(COPY "${OUT}/${name}" DESTINATION "${WRONG}")
    file(READ "${OUT}/${name}" hex HEX)
    string(LENGTH "${hex}" digits)
    math(EXPR at "${digits} / 2 - 1")
    math(EXPR cut "${digits} - 2")
    string(SUBSTRING "${hex}" ${cut} 2 last)
    math(EXPR byte "0x${last} ^ 1")
    math(EXPR octal "${byte} / 64 * 100 + ${byte} / 8 % 8 * 10 + ${byte} % 8")
    execute_process(RESULT_VARIABLE status COMMAND sh -c
        "printf '\\${octal}' | dd of='${WRONG}/${name}' bs=1 seek=${at} conv=notrunc status=none")
    if(status)
        message(FATAL_ERROR "cannot change the last byte of ${WRONG}/${name}")
    endif()
endforeach()
