# Regenerates the pictures into a fresh folder and compares them byte for
# byte with the committed ones: the assets must be what the sources say.
# Variables: GENERATOR, SOURCES, ASSETS, WORK.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${GENERATOR} generate --src ${SOURCES} --out ${WORK} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "picturegen failed")
endif()

file(GLOB_RECURSE generated RELATIVE ${WORK} ${WORK}/*)
file(GLOB_RECURSE committed RELATIVE ${ASSETS} ${ASSETS}/jpg/* ${ASSETS}/svg/*)
list(SORT generated)
list(SORT committed)
if(NOT generated STREQUAL committed)
    message(FATAL_ERROR "Different sets of pictures.\nGenerated: ${generated}\nCommitted: ${committed}")
endif()
set(differing)
foreach(name IN LISTS generated)
    file(SHA256 ${WORK}/${name} new)
    file(SHA256 ${ASSETS}/${name} old)
    if(NOT new STREQUAL old)
        list(APPEND differing ${name})
    endif()
endforeach()
if(differing)
    message(FATAL_ERROR "Regenerated pictures differ from the committed ones: ${differing}\n"
                        "Run the target regenerate-pictures and commit the result.")
endif()
