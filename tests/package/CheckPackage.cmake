# Makes the package into a folder of its own and checks what a user unpacks: exactly
# Tarmelon.exe, without debug sections, terminal server aware and importing at load time only
# DLLs that Windows never looks for in the program's folder, and README.txt, whose every line
# ends in CR LF.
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

# Known DLLs of Windows (its KnownDLLs list) only. Any other load-time import is looked for first
# beside the program, in the folder it was unpacked to, and runs its start-up before the
# program can restrict the search.
set(allowed gdi32.dll kernel32.dll msvcrt.dll shell32.dll user32.dll)
execute_process(COMMAND ${OBJDUMP} -p ${WORK}/unpacked/Tarmelon.exe OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
if(failed OR NOT imports)
  message(FATAL_ERROR "objdump found no imports in Tarmelon.exe")
endif()
foreach(import IN LISTS imports)
  string(REPLACE "DLL Name: " "" dll "${import}")
  string(TOLOWER "${dll}" dll)
  list(FIND allowed "${dll}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "Tarmelon.exe imports ${dll} at load time, which Windows looks for beside the program")
  endif()
endforeach()
if(NOT headers MATCHES "TERMINAL_SERVICE_AWARE")
  message(FATAL_ERROR "Tarmelon.exe is not linked --tsaware")
endif()
message(STATUS "${ZIP}: ${listing}; imports ${imports}")
