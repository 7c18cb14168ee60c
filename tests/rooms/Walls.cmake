# Compiles one-line sources with a room's own include folders: every header of SEEN must be found, and none of
# HIDDEN. Run as `cmake -D COMPILER=... -D STANDARD=... -D INCLUDES=... -D SEEN=... -D HIDDEN=... -D PROBES=... -P`.
file(MAKE_DIRECTORY ${PROBES})
list(TRANSFORM INCLUDES PREPEND -I OUTPUT_VARIABLE flags)

# Sets `output` to what the compiler said, and `compiled` to whether it compiled.
function(probe name source)
    set(file ${PROBES}/${name}.cpp)
    file(WRITE ${file} "${source}")
    execute_process(COMMAND ${COMPILER} -std=c++${STANDARD} -fsyntax-only ${flags} ${file}
        RESULT_VARIABLE result ERROR_VARIABLE error OUTPUT_QUIET)
    set(output "${error}" PARENT_SCOPE)
    if(result EQUAL 0)
        set(compiled TRUE PARENT_SCOPE)
    else()
        set(compiled FALSE PARENT_SCOPE)
    endif()
endfunction()

set(includes "")
foreach(header ${SEEN})
    string(APPEND includes "#include \"${header}\"\n")
endforeach()
probe(seen "${includes}")
if(NOT compiled)
    message(FATAL_ERROR "The room's own headers and those below it do not compile from it:\n${output}")
endif()

foreach(header ${HIDDEN})
    string(MAKE_C_IDENTIFIER ${header} name)
    probe(${name} "#include \"${header}\"\n")
    string(FIND "${output}" "${header}" named)
    if(compiled)
        message(SEND_ERROR "${header} can be included, though its room lies above or beside")
    elseif(named EQUAL -1 OR NOT output MATCHES "No such file|not found")
        message(SEND_ERROR "${header} failed for another reason than not being found:\n${output}")
    endif()
endforeach()
