# Runs trilife-survey (SURVEY, through EMULATOR when cross-built) and checks what it writes and
# how it exits.
#   cmake -DSURVEY=path/to/trilife-survey -DWORK=folder [-DEMULATOR=wine] -P CheckSurveyCommand.cmake

cmake_minimum_required(VERSION 3.25)

# Standard input comes from the file in the variable `input`, when it is set.
function(run_survey)
  set(from_input)
  if(input)
    set(from_input INPUT_FILE ${input})
  endif()
  execute_process(COMMAND ${EMULATOR} ${SURVEY} ${ARGN} ${from_input}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(code "${code}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(fail)
  message(FATAL_ERROR ${ARGN})
endfunction()

# A short survey: the header, then 2,401 rows of eleven fields, the rule sets in atlas order.
run_survey(--seed 5 --boards 3 --generations 30 --threads 2)
if(NOT (code EQUAL 0))
  fail("a short survey exited with ${code}: ${err}")
endif()
string(REPLACE "\n" ";" lines "${out}")
list(POP_BACK lines last)
if(NOT (last STREQUAL ""))
  fail("the CSV does not end with a line break")
endif()
list(LENGTH lines count)
if(NOT (count EQUAL 2402))
  fail("the CSV has ${count} lines, not a header and 2401 rows")
endif()
list(POP_FRONT lines header)
if(NOT (header STREQUAL "live_lower,live_upper,empty_lower,empty_upper,dies,still,periodic,no_repeat,common_period,median_generation,mean_living"))
  fail("wrong header: ${header}")
endif()
set(number "[0-9]+")
set(index 0)
foreach(line IN LISTS lines)
  math(EXPR ll "${index} / 343")
  math(EXPR lu "${index} / 49 % 7")
  math(EXPR el "${index} / 7 % 7")
  math(EXPR eu "${index} % 7")
  if(NOT (line MATCHES "^${ll},${lu},${el},${eu},(${number}),(${number}),(${number}),(${number}),${number},([0-9]+(\\.5)?)?,(0|1)\\.[0-9][0-9][0-9][0-9]$"))
    fail("row ${index} is malformed: ${line}")
  endif()
  math(EXPR boards "${CMAKE_MATCH_1} + ${CMAKE_MATCH_2} + ${CMAKE_MATCH_3} + ${CMAKE_MATCH_4}")
  if(NOT (boards EQUAL 3))
    fail("row ${index} counts ${boards} boards, not 3: ${line}")
  endif()
  math(EXPR index "${index} + 1")
endforeach()

# A bad option or value: one line, then the usage, on standard error, and exit status 2.
foreach(bad "--bogus" "--boards;0" "--generations;ten" "--seed" "--threads;-1" "--rule;1,2,3"
    "--rule;2,4,2,4;--boards;3" "stray")
  run_survey(${bad})
  if(NOT (code EQUAL 2))
    fail("'${bad}' exited with ${code}, not 2")
  endif()
  if(NOT (out STREQUAL ""))
    fail("'${bad}' wrote to standard output: ${out}")
  endif()
  if(NOT (err MATCHES "^trilife-survey: [^\n]+\nusage: trilife-survey "))
    fail("'${bad}' wrote: ${err}")
  endif()
endforeach()

run_survey(--help)
if(NOT (code EQUAL 0))
  fail("--help exited with ${code}")
endif()
if(NOT (out MATCHES "^usage: trilife-survey "))
  fail("--help wrote: ${out}")
endif()
run_survey(--version)
if(NOT (code EQUAL 0))
  fail("--version exited with ${code}")
endif()
if(NOT (out MATCHES "^trilife-survey [0-9]+\\.[0-9]+\\.[0-9]+\n$"))
  fail("--version wrote: ${out}")
endif()

# One board read as RLE: a ▲ and the two ▼ beside it, which blink under the default rule.
set(input ${WORK}/blinker.rle)
file(WRITE ${input} "x = 56, y = 28\n11$18b2obo!\n")
run_survey(--rule 2,4,2,4)
if(NOT (code EQUAL 0 AND out STREQUAL "period 2 from 1\n"))
  fail("--rule exited with ${code} and wrote: ${out}${err}")
endif()
run_survey(--rule 2,4,2,4 --generations 2)
if(NOT (code EQUAL 0 AND out STREQUAL "no repeat within 2\n"))
  fail("--rule with 2 generations exited with ${code} and wrote: ${out}${err}")
endif()
# Text that is not RLE: the reader's reason and where it stopped, and exit status 1.
file(WRITE ${input} "hello\n")
run_survey(--rule 2,4,2,4)
if(NOT (code EQUAL 1 AND out STREQUAL "" AND err MATCHES "^trilife-survey: line [0-9]+, column [0-9]+: [^\n]+\n$"))
  fail("bad RLE exited with ${code} and wrote: ${out}${err}")
endif()

# The objects of one board: the header and one row for the blinker; a rule with births on zero
# and text that is not RLE give one line and exit status 1.
file(WRITE ${input} "x = 56, y = 28\n11$18b2obo!\n")
run_survey(--objects --rule 2,4,2,4)
if(NOT (code EQUAL 0 AND out MATCHES
    "^code,kind,period,dx,dy,min_cells,max_cells,heat,x,y,by_wall\nxp2_[0-9a-z]+,oscillator,2,0,0,3,3,6\\.000,18,11,0\n$"))
  fail("--objects exited with ${code} and wrote: ${out}${err}")
endif()
run_survey(--objects --rule 2,4,0,2)
if(NOT (code EQUAL 1 AND out STREQUAL "" AND err MATCHES "^trilife-survey: [^\n]+\n$"))
  fail("--objects with births on zero exited with ${code} and wrote: ${out}${err}")
endif()
file(WRITE ${input} "hello\n")
run_survey(--objects --rule 2,4,2,4)
if(NOT (code EQUAL 1 AND out STREQUAL "" AND err MATCHES "^trilife-survey: line [0-9]+, column [0-9]+: [^\n]+\n$"))
  fail("--objects on bad RLE exited with ${code} and wrote: ${out}${err}")
endif()
run_survey(--objects)
if(NOT (code EQUAL 2 AND err MATCHES "^trilife-survey: --objects needs --rule\nusage: "))
  fail("--objects alone exited with ${code} and wrote: ${out}${err}")
endif()

# Standard input that cannot be read says so, and is not taken for text that is not RLE.
set(input ${WORK})  # a folder
run_survey(--rule 2,4,2,4)
if(NOT (code EQUAL 1 AND out STREQUAL "" AND err STREQUAL "trilife-survey: could not read standard input\n"))
  fail("a folder as standard input exited with ${code} and wrote: ${out}${err}")
endif()
unset(input)

# Output that cannot be written fails the command with one line, whatever it was writing. A
# full device is a Linux one; wine and Windows have none.
if(NOT EMULATOR AND EXISTS /dev/full)
  file(WRITE ${WORK}/blinker.rle "x = 56, y = 28\n11$18b2obo!\n")
  foreach(arguments "--version" "--help" "--rule;2,4,2,4" "--boards;1;--generations;5")
    execute_process(COMMAND ${SURVEY} ${arguments} INPUT_FILE ${WORK}/blinker.rle
      OUTPUT_FILE /dev/full RESULT_VARIABLE code ERROR_VARIABLE err)
    if(NOT (code EQUAL 1 AND err STREQUAL "trilife-survey: could not write to standard output\n"))
      fail("'${arguments}' into a full device exited with ${code} and wrote: ${err}")
    endif()
  endforeach()
  # Standard input closed.
  execute_process(COMMAND sh -c "exec 0<&-; \"$0\" --rule 2,4,2,4" ${SURVEY}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT (code EQUAL 1 AND out STREQUAL "" AND err STREQUAL "trilife-survey: could not read standard input\n"))
    fail("a closed standard input exited with ${code} and wrote: ${out}${err}")
  endif()
endif()
