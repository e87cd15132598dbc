# Runs the host on a records file against the plug-in library and compares
# its standard output, standard error and exit status with the expected ones.
execute_process(
  COMMAND ${EMULATOR} ${HOST} --plugin ${PLUGIN} ${DATA}/host.records
  WORKING_DIRECTORY ${DATA}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
file(READ ${DATA}/host.expected expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "host output differs:\n--- got ---\n${out}--- expected ---\n${expected}")
endif()
if(status EQUAL 0)
  message(FATAL_ERROR "malformed lines must give a non-zero exit status")
endif()
foreach(line 7 8 9 10)
  if(NOT err MATCHES "host.records:${line}:")
    message(FATAL_ERROR "no message for line ${line}:\n${err}")
  endif()
endforeach()
