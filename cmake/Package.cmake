# The download for Windows users, written by `cmake --build --preset win32 --target package`:
# Tarmelon-<version>-win32.zip holding Tarmelon.exe and the user README, with the line ends
# Windows editors expect.
configure_file(${PROJECT_SOURCE_DIR}/app/README.txt ${PROJECT_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)
install(TARGETS Tarmelon RUNTIME DESTINATION .)
install(FILES ${PROJECT_BINARY_DIR}/README.txt DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Tarmelon)
set(CPACK_PACKAGE_VENDOR "Brantic srl")
set(CPACK_PACKAGE_FILE_NAME Tarmelon-${PROJECT_VERSION}-win32)
# The files sit at the top of the zip: unpacking into a folder of the zip's name is the
# Windows shell's own way.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
include(CPack)
