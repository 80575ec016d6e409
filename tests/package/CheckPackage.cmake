# Makes the package into a folder of its own and checks what a user unpacks: exactly
# Tarmelon.exe, without debug sections, and README.txt, whose every line ends in CR LF.
#   cmake -DCPACK=<cpack> -DCONFIG=<CPackConfig.cmake> -DWORK=<folder> -DZIP=<file name>
#         -DOBJDUMP=<objdump> -P CheckPackage.cmake
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CPACK} --config ${CONFIG} -B ${WORK} RESULT_VARIABLE failed OUTPUT_VARIABLE log
                ERROR_VARIABLE log)
if(failed)
  message(FATAL_ERROR "cpack failed:\n${log}")
endif()
if(NOT EXISTS ${WORK}/${ZIP})
  file(GLOB made RELATIVE ${WORK} ${WORK}/*.zip)
  message(FATAL_ERROR "no ${ZIP}; cpack made: ${made}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${WORK}/${ZIP} OUTPUT_VARIABLE listing)
string(STRIP "${listing}" listing)
string(REPLACE "\n" ";" listing "${listing}")
list(SORT listing)
if(NOT listing STREQUAL "README.txt;Tarmelon.exe")
  message(FATAL_ERROR "the zip holds: ${listing}")
endif()

file(MAKE_DIRECTORY ${WORK}/unpacked)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${WORK}/${ZIP} WORKING_DIRECTORY ${WORK}/unpacked)
# Byte by byte, since file(READ) as text drops carriage returns.
file(READ ${WORK}/unpacked/README.txt readme HEX)
string(REGEX MATCHALL ".." bytes "${readme}")
list(JOIN bytes " " bytes)
string(REPLACE "0d 0a" "crlf" bytes "${bytes}")
if(bytes MATCHES "0[da]" OR NOT bytes MATCHES "crlf$")
  message(FATAL_ERROR "README.txt has a line that does not end in CR LF")
endif()

execute_process(COMMAND ${OBJDUMP} -h ${WORK}/unpacked/Tarmelon.exe OUTPUT_VARIABLE sections RESULT_VARIABLE failed)
if(failed OR NOT sections MATCHES "\\.text")
  message(FATAL_ERROR "objdump could not read Tarmelon.exe")
endif()
if(sections MATCHES "\\.debug")
  message(FATAL_ERROR "Tarmelon.exe still has debug sections:\n${sections}")
endif()
message(STATUS "${ZIP}: ${listing}")
