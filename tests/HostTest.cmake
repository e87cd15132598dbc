# Runs the host on a records file against the plug-in library and compares
# its standard output, standard error and exit status with the expected ones;
# then runs it on the cases of the table below.
cmake_minimum_required(VERSION 3.20)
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

# Scratch folder of the cases: their input files, and copies of the host.
set(work ${CMAKE_CURRENT_BINARY_DIR}/host-test)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work}/folder)
string(ASCII 239 187 191 bom)
file(WRITE ${work}/one.records "4087 1 0x9540 ul 00\n")
file(WRITE ${work}/-x.records "4087 1 0x9540 dl\n")
file(WRITE ${work}/bom.records "${bom}4087 1 0x9540 ul 00\n${bom}4087 1 0x9540 ul 00\n")
file(WRITE ${work}/csd.records "4087 4156 0x9540 dl 1D\n")
file(WRITE ${work}/octets.records
  "4087 1 0x9540 ul 0 CF 0\n4087 1 0x9540 ul 0A0B 0C\n4087 1 0x9540 ul 0A 0B0 C\n4087 1 0x9540 ul 0A 0B 0\n")
file(WRITE ${work}/widths.records
  "4087 0xFFFF 0xFFFF -\n4087 0x10000 0x9540 -\n4087 1 65536 -\n4087 65535 0x00010000 -\n")

set(one_record "=== record 1 (line 1): type 4087, header kind 1, message id 0x9540, ul\nnot decoded\n")
set(csd_text "CN CSD U Frame Received\n  function: (29) Exchange information\n")

# host_case(NAME STATUS n [ARGS ...] [INPUT file] [DIR folder] [PROGRAM ...]
#           [OUT exact-stdout] [OUT_HAS text...] [ERR exact-stderr] [ERR_HAS text...] [ERR_EMPTY])
# Runs the host (or PROGRAM) with ARGS, standard input from INPUT, in DIR
# (default: the scratch folder); @PLUGIN@ in ARGS stands for the plug-in.
# A run that takes more than a minute is ended. The exit status must be n, standard output OUT or hold every OUT_HAS text,
# standard error ERR or hold every ERR_HAS text (or be empty with ERR_EMPTY).
function(host_case name)
  cmake_parse_arguments(PARSE_ARGV 1 case "ERR_EMPTY" "STATUS;INPUT;DIR;OUT;ERR" "ARGS;PROGRAM;OUT_HAS;ERR_HAS")
  list(TRANSFORM case_ARGS REPLACE "@PLUGIN@" "${PLUGIN}")
  if(NOT case_PROGRAM)
    set(case_PROGRAM ${EMULATOR} ${HOST})
  endif()
  if(NOT case_DIR)
    set(case_DIR ${work})
  endif()
  set(input)
  if(case_INPUT)
    set(input INPUT_FILE ${case_INPUT})
  endif()
  execute_process(COMMAND ${case_PROGRAM} ${case_ARGS} ${input} WORKING_DIRECTORY ${case_DIR} TIMEOUT 60
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  set(report "host case '${name}':\n--- stdout ---\n${out}--- stderr ---\n${err}--- status ${status}\n")
  if(NOT status STREQUAL case_STATUS)
    message(FATAL_ERROR "${report}expected exit status ${case_STATUS}")
  endif()
  if(DEFINED case_OUT AND NOT out STREQUAL case_OUT)
    message(FATAL_ERROR "${report}expected stdout:\n${case_OUT}")
  endif()
  if(DEFINED case_ERR AND NOT err STREQUAL case_ERR)
    message(FATAL_ERROR "${report}expected stderr:\n${case_ERR}")
  endif()
  foreach(stream OUT ERR)
    string(TOLOWER ${stream} var)
    foreach(text IN LISTS case_${stream}_HAS)
      string(FIND "${${var}}" "${text}" at)
      if(at EQUAL -1)
        message(FATAL_ERROR "${report}expected in std${var}: ${text}")
      endif()
    endforeach()
  endforeach()
  if(case_ERR_EMPTY AND NOT err STREQUAL "")
    message(FATAL_ERROR "${report}expected nothing on stderr")
  endif()
endfunction()

# Options.
host_case("help" STATUS 0 ARGS --help
  OUT_HAS "usage: trace-decode [--plugin PATH] [--catalogue] [--] [FILE...]"
          "# record-type header-kind message-id direction payload" "--plugin=PATH" "--catalogue" "standard input"
          "Exit status: 0" "1 when a line was malformed" "2 on a usage error" ERR_EMPTY)
# The example of the help and that of the README, pasted as they stand, give
# the text that the README shows.
file(READ ${DATA}/../../README.md readme)
if(NOT readme MATCHES "one per line:\n\n```\n([^`]*)```\n")
  message(FATAL_ERROR "README.md: no example of records after 'one per line:'")
endif()
file(WRITE ${work}/readme-example.records "${CMAKE_MATCH_1}")
if(NOT readme MATCHES " give:\n\n```\n([^`]*)```\n")
  message(FATAL_ERROR "README.md: no example output after 'give:'")
endif()
set(example_text "${CMAKE_MATCH_1}")
execute_process(COMMAND ${EMULATOR} ${HOST} --help OUTPUT_VARIABLE help)
if(NOT help MATCHES "One record per line:\n\n((  [^\n]*\n)+)")
  message(FATAL_ERROR "trace-decode --help: no example of records after 'One record per line:'\n${help}")
endif()
string(REPLACE "\n  " "\n" help_example "\n${CMAKE_MATCH_1}")
string(SUBSTRING "${help_example}" 1 -1 help_example)
file(WRITE ${work}/help-example.records "${help_example}")
foreach(example readme help)
  host_case("the ${example}'s example" STATUS 0 ARGS --plugin @PLUGIN@ INPUT ${work}/${example}-example.records
    OUT "${example_text}" ERR_EMPTY)
endforeach()
host_case("unknown option" STATUS 2 ARGS --plugin @PLUGIN@ --frobnicate one.records OUT ""
  ERR_HAS "unknown option '--frobnicate'" "usage: trace-decode")
host_case("unknown short option" STATUS 2 ARGS -x one.records OUT "" ERR_HAS "unknown option '-x'" "usage:")
host_case("option value missing" STATUS 2 ARGS one.records --plugin OUT ""
  ERR_HAS "option --plugin needs a value" "usage:")
host_case("option value empty" STATUS 2 ARGS --plugin= one.records OUT "" ERR_HAS "option --plugin needs a value")
host_case("plug-in given with =" STATUS 0 ARGS --plugin=@PLUGIN@ one.records OUT "${one_record}" ERR_EMPTY)
# A plug-in that does not load is named as given.
foreach(plugin ${work}/none.so none.so one.records)
  host_case("plug-in ${plugin} not loaded" STATUS 2 ARGS --plugin ${plugin} one.records OUT ""
    ERR_HAS "trace-decode: cannot load the plug-in ${plugin}")
endforeach()
# A library that loads but does not export the plug-in's entry point is a
# plug-in that does not load.
host_case("library without MORVIK_Decoder" STATUS 2 ARGS --plugin ${FAKE_NoExport} one.records OUT ""
  ERR "trace-decode: cannot load the plug-in ${FAKE_NoExport}: it does not export MORVIK_Decoder\n")
# A plug-in that loads but gives no decoder, registers no record type or
# gives no catalogue is told as that, not as memory running out.
host_case("plug-in without a decoder" STATUS 2 ARGS --plugin ${FAKE_NoDecoder} one.records OUT ""
  ERR "trace-decode: the plug-in ${FAKE_NoDecoder} gives no decoder\n")
host_case("plug-in without record types" STATUS 2 ARGS --plugin ${FAKE_NoRecordType} one.records OUT ""
  ERR "trace-decode: the plug-in ${FAKE_NoRecordType} registers no record type\n")
host_case("plug-in without a catalogue, asked for it" STATUS 2 ARGS --plugin ${FAKE_NoCatalogue} --catalogue OUT ""
  ERR "trace-decode: the plug-in ${FAKE_NoCatalogue} gives no catalogue\n")
host_case("plug-in without a catalogue, decoding" STATUS 0 ARGS --plugin ${FAKE_NoCatalogue} one.records
  OUT "=== record 1 (line 1): type 4087, header kind 1, message id 0x9540, ul\nFake record\n" ERR_EMPTY)
# Memory that runs out in the registration, where the C++ runtime sees it, is
# told as that. Natively and without the sanitizers only: the Windows DLL's
# runtime is its own, and the address sanitizer ends a program that asks for
# more than there can be.
if(NOT EMULATOR AND NOT SANITIZE)
  host_case("plug-in registration out of memory" STATUS 2 ARGS --plugin ${FAKE_RegistrationOutOfMemory} one.records
    OUT "" ERR "trace-decode: out of memory loading the plug-in\n")
endif()
# A plug-in named without a folder is the file of that name in the current
# folder, as with any file argument, not a name to search the system for.
get_filename_component(plugin_name ${PLUGIN} NAME)
file(COPY ${PLUGIN} DESTINATION ${work}/cwd)
host_case("plug-in in the current folder" STATUS 0 DIR ${work}/cwd ARGS --plugin ${plugin_name} ${work}/one.records
  OUT "${one_record}" ERR_EMPTY)
host_case("-- ends the options" STATUS 0 ARGS --plugin @PLUGIN@ -- -x.records
  OUT "=== record 1 (line 1): type 4087, header kind 1, message id 0x9540, dl\nnot decoded\n" ERR_EMPTY)
host_case("- is standard input" STATUS 0 ARGS --plugin @PLUGIN@ - INPUT ${work}/one.records
  OUT "${one_record}" ERR_EMPTY)
host_case("no file: standard input" STATUS 0 ARGS --plugin @PLUGIN@ INPUT ${work}/one.records
  OUT "${one_record}" ERR_EMPTY)
# The catalogue and the help read no records: a FILE with them is a usage error.
host_case("catalogue with a file" STATUS 2 ARGS --plugin @PLUGIN@ --catalogue one.records OUT ""
  ERR_HAS "option --catalogue takes no FILE ('one.records' given)" "usage:")
host_case("help with standard input" STATUS 2 ARGS - --help OUT ""
  ERR_HAS "option --help takes no FILE ('-' given)" "usage:")

# Several inputs: each record names its file; records are counted on.
host_case("several inputs" STATUS 0 ARGS --plugin @PLUGIN@ one.records - -- -x.records INPUT ${work}/one.records
  OUT "=== record 1 (one.records, line 1): type 4087, header kind 1, message id 0x9540, ul\nnot decoded\n\
=== record 2 (<stdin>, line 1): type 4087, header kind 1, message id 0x9540, ul\nnot decoded\n\
=== record 3 (-x.records, line 1): type 4087, header kind 1, message id 0x9540, dl\nnot decoded\n" ERR_EMPTY)

# Files that cannot be read, and output that cannot be written.
host_case("missing file" STATUS 1 ARGS --plugin @PLUGIN@ missing.records one.records
  OUT "=== record 1 (one.records, line 1): type 4087, header kind 1, message id 0x9540, ul\nnot decoded\n"
  ERR_HAS "cannot open missing.records: No such file or directory")
host_case("folder as file" STATUS 1 ARGS --plugin @PLUGIN@ folder OUT ""
  ERR_HAS "cannot open folder: Is a directory")
host_case("folder as standard input" STATUS 1 ARGS --plugin @PLUGIN@ INPUT ${work}/folder OUT ""
  ERR_HAS "cannot read <stdin>: ")  # the reason as the system gives it
file(WRITE ${work}/locked.records "4087 1 0x9540 ul 00\n")
file(CHMOD ${work}/locked.records PERMISSIONS OWNER_WRITE)
execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${work}/locked.records RESULT_VARIABLE readable
  OUTPUT_QUIET ERROR_QUIET)
if(NOT readable EQUAL 0)  # a superuser reads it all the same
  host_case("unreadable file" STATUS 1 ARGS --plugin @PLUGIN@ locked.records OUT ""
    ERR_HAS "cannot open locked.records: Permission denied")
endif()
if(EXISTS /dev/full)
  foreach(args "one.records" "--catalogue" "--help")
    host_case("output to a full device: ${args}" STATUS 1
      PROGRAM sh -c "exec \"$@\" >/dev/full" sh ${EMULATOR} ${HOST} ARGS --plugin @PLUGIN@ ${args}
      ERR_HAS "cannot write the output: No space left on device")
  endforeach()
endif()

# Input the host used to read wrongly.
host_case("byte-order marks, of the file and of one joined to it" STATUS 0 ARGS --plugin @PLUGIN@ bom.records
  OUT "${one_record}=== record 2 (line 2): type 4087, header kind 1, message id 0x9540, ul\nnot decoded\n"
  ERR_EMPTY)
host_case("blanks inside octets" STATUS 1 ARGS --plugin @PLUGIN@ octets.records
  OUT "=== record 1 (line 2): type 4087, header kind 1, message id 0x9540, ul\nnot decoded\n"
  ERR_HAS "octets.records:1: a blank splits octet 1 of the payload"
          "octets.records:3: a blank splits octet 3 of the payload"
          "octets.records:4: odd number of hex digits in the payload")
# Old Mac text: lines ended by a lone CR.
file(WRITE ${work}/cr.records "# AMR\r4087 1 0x9540 ul 00 # a comment\r\r4087 1 0x9540 dl 0\r4087 1 0x9540 -\r")
host_case("lines ended by a lone CR" STATUS 1 ARGS --plugin @PLUGIN@ cr.records
  OUT "=== record 1 (line 2): type 4087, header kind 1, message id 0x9540, ul\nnot decoded
=== record 2 (line 5): type 4087, header kind 1, message id 0x9540, -\nnot decoded\n"
  ERR "cr.records:4: odd number of hex digits in the payload\n")
host_case("widths of header kind and message id" STATUS 1 ARGS --plugin @PLUGIN@ widths.records
  OUT "=== record 1 (line 1): type 4087, header kind 65535, message id 0xFFFF, -\nnot decoded\n"
  ERR_HAS "widths.records:2: header kind '0x10000' is wider than 16 bits"
          "widths.records:3: message id '65536' is wider than 16 bits"
          "widths.records:4: message id '0x00010000' is wider than 16 bits")

# Files that are no records text are told once, and the next file is read.
file(COPY ${PLUGIN} DESTINATION ${work}/binary)
host_case("binary file" STATUS 1 ARGS --plugin @PLUGIN@ binary/${plugin_name} one.records
  OUT "=== record 1 (one.records, line 1): type 4087, header kind 1, message id 0x9540, ul\nnot decoded\n"
  ERR "trace-decode: binary/${plugin_name} is binary, not a records file (a NUL byte on line 1); not read further\n")
# A NUL byte near the start of a file with no record line before it tells the
# file binary before any of its lines is read, whatever line ends come before
# it: a PNG image's signature holds a CR LF and a line feed.
host_case("PNG image" STATUS 1 ARGS --plugin @PLUGIN@ ${DATA}/image.png OUT ""
  ERR "trace-decode: ${DATA}/image.png is binary, not a records file (a NUL byte on line 3); not read further\n")
# After records, a NUL byte ends the reading: every line before its line is
# read, records decoded and malformed lines told, and nothing after it.
host_case("a NUL byte on a later line of the first block" STATUS 1 ARGS --plugin @PLUGIN@ ${DATA}/nul-byte.records
  OUT "${one_record}"
  ERR "trace-decode: ${DATA}/nul-byte.records is binary, not a records file (a NUL byte on line 2); not read further\n")
host_case("a NUL byte inside a line after records" STATUS 1 ARGS --plugin @PLUGIN@ ${DATA}/nul-in-record.records
  OUT "${one_record}=== record 2 (line 3): type 4087, header kind 4156, message id 0x9540, dl\n${csd_text}"
  ERR "${DATA}/nul-in-record.records:2: odd number of hex digits in the payload
trace-decode: ${DATA}/nul-in-record.records is binary, not a records file (a NUL byte on line 4); not read further\n")
# A log cut short by a crash, NUL bytes after its last record: its records
# are decoded however far into the file they are, here from line 1 and after
# 1.4 MB of comments.
foreach(first 1 22001)
  math(EXPR second "${first} + 1")
  set(crash_from_${first} "=== record 1 (line ${first}): type 4087, header kind 4156, message id 0x9540, dl
${csd_text}=== record 2 (line ${second}): type 4087, header kind 1, message id 0x9540, ul\nnot decoded\n")
endforeach()
host_case("records, then NUL bytes" STATUS 1 ARGS --plugin @PLUGIN@ ${DATA}/crash.records OUT "${crash_from_1}"
  ERR "trace-decode: ${DATA}/crash.records is binary, not a records file (a NUL byte on line 3); not read further\n")
# join_files(OUT FILE...): writes the FILEs one after the other to OUT in the
# scratch folder.
function(join_files out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${ARGN} OUTPUT_FILE ${work}/${out} RESULT_VARIABLE joined)
  if(NOT joined EQUAL 0)
    message(FATAL_ERROR "cannot write ${work}/${out}")
  endif()
endfunction()
string(REPEAT "# a comment line of 64 octets, many of them before the records.\n" 22000 comments)
file(WRITE ${work}/comments.records "${comments}")
unset(comments)
join_files(late-crash.records ${work}/comments.records ${DATA}/crash.records)
host_case("records after 1.4 MB of comments, then NUL bytes" STATUS 1 ARGS --plugin @PLUGIN@ late-crash.records
  OUT "${crash_from_22001}"
  ERR "trace-decode: late-crash.records is binary, not a records file (a NUL byte on line 22003); not read further\n")
# Past the first block of 1 MiB as well. The record on line 3 straddles the
# blocks' border.
string(REPEAT "#" 1048549 padding)
file(WRITE ${work}/padding.records "4087 1 0x9540 dl 01\n${padding}\n")
unset(padding)
join_files(late-nul.records ${work}/padding.records ${DATA}/nul-byte.records)
host_case("a NUL byte in a later block" STATUS 1 ARGS --plugin @PLUGIN@ late-nul.records
  OUT "=== record 1 (line 1): type 4087, header kind 1, message id 0x9540, dl\nnot decoded
=== record 2 (line 3): type 4087, header kind 1, message id 0x9540, ul\nnot decoded\n"
  ERR "trace-decode: late-nul.records is binary, not a records file (a NUL byte on line 4); not read further\n")
host_case("UTF-16 file" STATUS 1 ARGS --plugin @PLUGIN@ ${DATA}/utf16.records one.records
  OUT "=== record 1 (one.records, line 1): type 4087, header kind 1, message id 0x9540, ul\nnot decoded\n"
  ERR "trace-decode: ${DATA}/utf16.records is UTF-16 text, not a records file; save it as UTF-8 or ASCII\n")

# The first malformed lines of a file are told, the rest counted, so that a
# wrong file does not bury the next file's messages.
set(malformed "")
set(told "")
foreach(n RANGE 1 25)
  string(APPEND malformed "bad line ${n}\n")
  if(n LESS_EQUAL 20)
    string(APPEND told "many.records:${n}: expected record type, header kind, message id and direction\n")
  endif()
endforeach()
file(WRITE ${work}/many.records "${malformed}4087 1 0x9540 ul 00\n")
host_case("malformed lines beyond the first 20 counted" STATUS 1 ARGS --plugin @PLUGIN@ many.records widths.records
  OUT_HAS "=== record 1 (many.records, line 26): type 4087, header kind 1, message id 0x9540, ul\n"
  ERR "${told}many.records: 5 more malformed lines not shown
widths.records:2: header kind '0x10000' is wider than 16 bits
widths.records:3: message id '65536' is wider than 16 bits
widths.records:4: message id '0x00010000' is wider than 16 bits\n")

# A field at fault is quoted with its control and non-ASCII octets escaped,
# and a long one cut short.
string(ASCII 27 escape)
string(ASCII 195 169 e_acute)
string(REPEAT "G" 10000000 long_field)
file(WRITE ${work}/fields.records
  "4087 1 0x9540 ul 0${e_acute}\n4087 1 0x9540 ${escape}[1m 00\n4087 1 ${long_field} ul\n")
unset(long_field)
host_case("fields in messages" STATUS 1 ARGS --plugin @PLUGIN@ fields.records OUT ""
  ERR "fields.records:1: bad payload character '\\xC3'
fields.records:2: unknown direction '\\x1B[1m' (ul, dl or -)
fields.records:3: bad message id 'GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG...'\n")

# Memory running out while a line is read or its record decoded: what was
# decoded before is written, the line named, and the next line read. The
# address space is limited to 80 MB, which a sanitizer build's shadow memory
# alone exceeds; Windows has no such limit.
if(NOT EMULATOR AND NOT SANITIZE)
  set(limited sh -c "ulimit -v 80000 && exec \"$@\"" sh ${HOST})
  string(REPEAT "0000000000" 4000000 digits)
  file(WRITE ${work}/long.records "4087 1 0x9540 ul 00\n4087 1 0x9540 ul ${digits}\n4087 1 0x9540 dl 01\n")
  unset(digits)
  host_case("line too long for memory" STATUS 1 PROGRAM ${limited} ARGS --plugin @PLUGIN@ long.records
    OUT "${one_record}=== record 2 (line 3): type 4087, header kind 1, message id 0x9540, dl\nnot decoded\n"
    ERR "long.records:2: out of memory reading the line\n")
  # A scan-results record of 4 MB, 128 frequencies of 4095 pilots, whose
  # text would take about 90 MB.
  string(REPEAT "01 62 F2 10 00 05 28 14 " 4095 pilots)
  string(REPEAT "2C 01 0F FF ${pilots}" 128 frequencies)
  file(WRITE ${work}/large.records
    "4087 1 0x9540 ul 00\n4087 4156 0x959F dl 00 80 ${frequencies}\n4087 1 0x9540 dl 01\n")
  unset(frequencies)
  host_case("record too large for memory to decode" STATUS 1 PROGRAM ${limited} ARGS --plugin @PLUGIN@ large.records
    OUT "${one_record}=== record 2 (line 2): type 4087, header kind 4156, message id 0x959F, dl
=== record 3 (line 3): type 4087, header kind 1, message id 0x9540, dl\nnot decoded\n"
    ERR "large.records:2: out of memory decoding the record\n")
  # NUL octets without a line end, for as long as they are read: the first
  # block read tells the stream binary.
  if(EXISTS /dev/zero)
    host_case("endless binary data" STATUS 1 PROGRAM ${limited} ARGS --plugin @PLUGIN@ /dev/zero OUT ""
      ERR "trace-decode: /dev/zero is binary, not a records file (a NUL byte on line 1); not read further\n")
  endif()
endif()

# Where the plug-in comes from without --plugin: beside the host's own
# executable, wherever the current folder is.
host_case("plug-in beside the host" STATUS 0 DIR ${work}/folder ARGS ${work}/csd.records
  OUT "=== record 1 (line 1): type 4087, header kind 4156, message id 0x9540, dl\n${csd_text}" ERR_EMPTY)
if(NOT EMULATOR)
  # A host found through PATH, alone in its folder, does not load the
  # plug-in of the current folder; installed with the plug-in in the library
  # folder it was built for (../lib, or one such as ../lib/x86_64-linux-gnu),
  # or reached through a symbolic link, it finds its own.
  get_filename_component(host_name ${HOST} NAME)
  file(COPY ${HOST} DESTINATION ${work}/alone/bin)
  file(COPY ${PLUGIN} DESTINATION ${work}/alone/cwd)
  host_case("not from the current folder" STATUS 2 DIR ${work}/alone/cwd
    PROGRAM env PATH=${work}/alone/bin:$ENV{PATH} ${host_name} ARGS ${work}/csd.records
    OUT "" ERR_HAS "cannot find the plug-in at ${work}/alone/bin/${plugin_name}" "--plugin PATH")
  file(COPY ${HOST} DESTINATION ${work}/prefix/bin)
  get_filename_component(library_dir ${work}/prefix/bin/${PLUGIN_RELDIR} ABSOLUTE)
  file(COPY ${PLUGIN} DESTINATION ${library_dir})
  host_case("installed layout" STATUS 0 DIR ${work}/folder
    PROGRAM env PATH=${work}/prefix/bin:$ENV{PATH} ${host_name} ARGS ${work}/csd.records
    OUT_HAS "${csd_text}" ERR_EMPTY)
  file(MAKE_DIRECTORY ${work}/link)
  file(CREATE_LINK ${work}/prefix/bin/${host_name} ${work}/link/${host_name} SYMBOLIC)
  host_case("through a symbolic link" STATUS 0 DIR ${work}/folder
    PROGRAM ${work}/link/${host_name} ARGS ${work}/csd.records OUT_HAS "${csd_text}" ERR_EMPTY)
endif()
