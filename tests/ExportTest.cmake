# Checks that the plug-in library exports exactly one name, MORVIK_Decoder,
# undecorated: the export table of the DLL (objdump -p) or the defined
# dynamic symbols of the shared object (nm -D).
if(LIBRARY MATCHES "\\.dll$")
  execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY} OUTPUT_VARIABLE dump RESULT_VARIABLE status)
  # The names follow "[Ordinal/Name Pointer] Table", one "[ n] name" line each.
  string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table\n(\t[^\n]*\n)*" table "${dump}")
  string(REGEX MATCHALL "\t\\[ *[0-9]+\\] [^\n]+" names "${table}")
  list(TRANSFORM names REPLACE "^\t\\[ *[0-9]+\\] " "")
else()
  execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY} OUTPUT_VARIABLE dump RESULT_VARIABLE status)
  string(REGEX MATCHALL "[^ \n]+\n" names "${dump}")
  list(TRANSFORM names STRIP)
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot read the exports of ${LIBRARY}")
endif()
if(NOT names STREQUAL "MORVIK_Decoder")
  message(FATAL_ERROR "exports of ${LIBRARY} are \"${names}\", expected only MORVIK_Decoder")
endif()
