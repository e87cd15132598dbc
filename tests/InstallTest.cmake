# Installs the build into a scratch prefix and runs the installed host, from
# another folder, on a records file: it finds the installed plug-in and prints
# what the host of the build prints.
file(REMOVE_RECURSE ${PREFIX})
set(config)
if(CONFIG)
  set(config --config ${CONFIG})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} ${config}
  OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${log}")
endif()
execute_process(COMMAND ${EMULATOR} ${HOST} ${RECORDS} OUTPUT_VARIABLE expected RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR expected STREQUAL "")
  message(FATAL_ERROR "the host of the build does not decode ${RECORDS}")
endif()
execute_process(COMMAND ${EMULATOR} ${PREFIX}/${INSTALLED_HOST} ${RECORDS}
  WORKING_DIRECTORY ${PREFIX}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT out STREQUAL expected)
  message(FATAL_ERROR "the installed host (status ${status}) does not print what the built one does:\n${err}${out}")
endif()
